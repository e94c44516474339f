// A Qt generic plugin that writes the hash seed of the program it is loaded into, so that a
// test can see which seed the real program runs with. Loaded into the program, unchanged,
// through the environment:
//
//   QT_PLUGIN_PATH=<dir holding generic/>  QT_QPA_GENERIC_PLUGINS=seedprobe:<file>
//
// The application object loads it as it starts, after everything `main` did before it; the
// seed goes to <file> in decimal.
#include <QFile>
#include <QGenericPlugin>
#include <QHashSeed>

class SeedProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "seed_probe.json")

public:
    QObject* create(const QString& key, const QString& file) override {
        if (key != QStringLiteral("seedprobe")) {
            return nullptr;
        }
        QFile out(file);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QByteArray::number(quint64(QHashSeed::globalSeed())));
        }
        // Something to keep, as the application asks of a plugin it loads.
        return new QObject;
    }
};

#include "seed_probe.moc"
