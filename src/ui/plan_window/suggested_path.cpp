#include "ui/plan_window/suggested_path.h"

#include "model/field_text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QString StartFolder(const PlanServices& services) {
    const QString last = services.lastFolder ? services.lastFolder() : QString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : services.documentsFolder();
}

} // namespace

QString SuggestedFilePath(const PlanServices& services, const QString& customer,
                          const QString& suffix) {
    // No character that a file system or a desktop refuses in a name, nor a leading dot, nor
    // a direction control, which would make the name read otherwise than it is.
    QString name = QString::fromStdString(model::WithoutBidiControls(customer.toStdString()));
    name.remove(QRegularExpression(u"[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]"_s));
    name = name.trimmed();
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    if (name.isEmpty()) {
        name = u"Sorvanta方案"_s;
    }
    // At most 60 characters, never half of one.
    const QList<uint> characters = name.toUcs4();
    if (characters.size() > 60) {
        name = QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), 60);
    }
    return QDir(StartFolder(services))
        .filePath(name + u'-' + services.today().toString(u"yyyyMMdd"_s) + u'.' + suffix);
}

void RememberFolderOf(const PlanServices& services, const QString& path) {
    if (services.rememberFolder) {
        services.rememberFolder(QFileInfo(path).absolutePath());
    }
}

} // namespace sorvanta::ui
