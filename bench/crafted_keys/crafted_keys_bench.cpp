// The time a project file and a CSV heading row take to read when their keys are made to
// collide in a hash, against random keys of the same size: the project with 260 KB and
// 650 KB of keys at its top level, the heading row with 50,000 names.
//
//   bench_crafted_keys [program]
//
// The keys are crafted against Qt's fixed seed (QHashSeed::setDeterministicGlobalSeed), which
// anyone can compute: each hashes into the same 128 buckets of every table of up to 2^17
// buckets, so that a hash keyed by them is one chain. Each file is read twice, with this
// run's own seed, as the program seeds its hashes, and with the fixed seed, as if it fixed
// it. Given the program, it also times `program --export text` of each project: the whole
// program, whatever it seeds its hashes with. The crafted keys take a few seconds to find.
#include "exports/group_import.h"
#include "project/project_reader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHashFunctions>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>

namespace {

using namespace sorvanta;
using namespace Qt::StringLiterals;

constexpr int kKeyLength = 9;
// Bits 7 to 16 of the hash pick the group of 128 buckets in tables of up to 2^17 buckets.
constexpr size_t kBucketGroupBits = size_t(0x3FF) << 7;

QString NumberedKey(quint64 number) {
    QString key = QString::number(number, 36).rightJustified(kKeyLength - 1, u'0');
    return u'k' + key;
}

// Keys that all hash, with the fixed seed, into the first 128 buckets: numbered keys tried in
// turn, counted up in place.
QStringList CraftedKeys(qsizetype count) {
    QHashSeed::setDeterministicGlobalSeed();
    const size_t seed = QHashSeed::globalSeed();
    QString key = NumberedKey(0);
    QChar* digits = key.data();
    QStringList keys;
    while (keys.size() < count) {
        if ((qHash(QStringView(key), seed) & kBucketGroupBits) == 0) {
            keys << key;
            digits = key.data();
        }
        for (int at = kKeyLength - 1; at > 0; --at) {
            QChar& digit = digits[at];
            if (digit == u'z') {
                digit = u'0';
                continue;
            }
            digit = digit == u'9' ? u'a' : QChar(char16_t(digit.unicode() + 1));
            break;
        }
    }
    QHashSeed::resetRandomGlobalSeed();
    return keys;
}

// Keys of the same length, none twice.
QStringList RandomKeys(qsizetype count) {
    constexpr quint64 kNumbers = 2821109907456ull; // 36^8
    std::set<quint64> numbers;
    while (qsizetype(numbers.size()) < count) {
        numbers.insert(QRandomGenerator::global()->generate64() % kNumbers);
    }
    QStringList keys;
    for (const quint64 number : numbers) {
        keys << NumberedKey(number);
    }
    return keys;
}

// The sample project with as many of the keys as make `bytes` of them at its top level.
QByteArray ProjectWithKeys(const QByteArray& sample, const QStringList& keys, qsizetype bytes) {
    QByteArray file = "{";
    for (const QString& key : keys) {
        if (file.size() >= bytes) {
            break;
        }
        file += '"' + key.toLatin1() + "\":0,\n";
    }
    return file + sample.mid(sample.indexOf('{') + 1);
}

QByteArray HeadingRow(const QStringList& keys) {
    return "名称,数量," + keys.join(u',').toUtf8() + "\r\n大厅,8\r\n";
}

double Milliseconds(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The best of three for what takes less than a second, so that other work on the machine
// moves the figures less; what takes longer is run once.
double BestMilliseconds(const std::function<void()>& work) {
    double best = Milliseconds(work);
    for (int run = 1; run < 3 && best < 1000; ++run) {
        best = std::min(best, Milliseconds(work));
    }
    return best;
}

void Row(const char* what, double random, double crafted) {
    std::printf("%-52s %10.1f ms %10.1f ms %8.2fx\n", what, random, crafted, crafted / random);
    std::fflush(stdout);
}

double TimeProgram(const QString& program, const QString& project, const QString& folder) {
    return BestMilliseconds([&] {
        QProcess run;
        run.start(program, {u"--export"_s, u"text"_s, project, folder + u"/out.txt"_s});
        run.waitForFinished(-1);
    });
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QFile sampleFile(QStringLiteral(SORVANTA_SAMPLE_PROJECT));
    if (!sampleFile.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", SORVANTA_SAMPLE_PROJECT);
        return 1;
    }
    const QByteArray sample = sampleFile.readAll();
    const qsizetype most = 50000;
    QElapsedTimer crafting;
    crafting.start();
    const QStringList crafted = CraftedKeys(most);
    std::printf("%lld crafted keys found in %.1f s\n\n", qlonglong(crafted.size()),
                double(crafting.elapsed()) / 1000);
    const QStringList random = RandomKeys(most);

    struct Case {
        const char* name;
        QByteArray random;
        QByteArray crafted;
        bool project;
    };
    const QList<Case> cases = {
        {"project, 260 KB of keys", ProjectWithKeys(sample, random, 260 * 1000),
         ProjectWithKeys(sample, crafted, 260 * 1000), true},
        {"project, 650 KB of keys", ProjectWithKeys(sample, random, 650 * 1000),
         ProjectWithKeys(sample, crafted, 650 * 1000), true},
        {"CSV heading row of 50,000 names", HeadingRow(random), HeadingRow(crafted), false},
    };
    const auto read = [](const Case& c, const QByteArray& bytes) {
        return BestMilliseconds([&] {
            if (c.project) {
                (void)project::ReadProject(bytes);
            } else {
                (void)exports::ImportGroupsCsv(bytes);
            }
        });
    };
    std::printf("%-52s %13s %13s %9s\n", "", "random keys", "crafted keys", "ratio");
    for (const Case& c : cases) {
        const double randomTime = read(c, c.random);
        const double craftedTime = read(c, c.crafted);
        Row((QByteArray(c.name) + ", this run's seed").constData(), randomTime, craftedTime);
    }
    QHashSeed::setDeterministicGlobalSeed();
    for (const Case& c : cases) {
        const double randomTime = read(c, c.random);
        const double craftedTime = read(c, c.crafted);
        Row((QByteArray(c.name) + ", the fixed seed").constData(), randomTime, craftedTime);
    }
    QHashSeed::resetRandomGlobalSeed();

    if (argc > 1) {
        const QString program = QString::fromLocal8Bit(argv[1]);
        QTemporaryDir folder;
        for (const Case& c : cases) {
            if (!c.project) {
                continue;
            }
            QFile randomFile(folder.filePath(u"random.sorvanta"_s));
            QFile craftedFile(folder.filePath(u"crafted.sorvanta"_s));
            if (!randomFile.open(QIODevice::WriteOnly) || !craftedFile.open(QIODevice::WriteOnly) ||
                randomFile.write(c.random) != c.random.size() ||
                craftedFile.write(c.crafted) != c.crafted.size()) {
                std::fprintf(stderr, "cannot write the projects\n");
                return 1;
            }
            randomFile.close();
            craftedFile.close();
            Row((QByteArray(c.name) + ", the program").constData(),
                TimeProgram(program, randomFile.fileName(), folder.path()),
                TimeProgram(program, craftedFile.fileName(), folder.path()));
        }
    }
    return 0;
}
