// `sorvanta --export`: the command line read as the help says, and the real program's files
// equal to the plan window's exports of the same project on the same day, with no display;
// a project or a path that cannot be used gives the window's message and status 1.
#include "app/command_line.h"
#include "exports/group_import.h"
#include "exports/plan_xlsx.h"
#include "exports/xlsx_reader.h"
#include "ui/plan_window/plan_fixture.h"
#include "ui/plan_window/plan_window.h"
#include "ui/plan_window/project_actions.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

using namespace sorvanta;
using namespace Qt::StringLiterals;
using Action = sorvanta::app::CommandLine::Action;

namespace {

// An unreadable or missing file gives empty bytes, so it compares equal only to another empty
// result.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A PDF's bytes with its creation time, the one thing two writings of a plan differ in, made
// the same.
QByteArray WithoutCreationTime(QByteArray pdf) {
    // Matches the 14 digits and the Z of the creation time; they are replaced with zeros so that
    // two writings compare byte for byte.
    static const QRegularExpression time(u"/CreationDate \\(D:[0-9]{14}Z\\)"_s);
    return QString::fromLatin1(pdf)
        .replace(time, u"/CreationDate (D:00000000000000Z)"_s)
        .toLatin1();
}

// The status stays -1 when the program had to be killed, so any check for 0 or 1 then fails.
struct Run {
    int status = -1;
    QString error;
};

// The program with no display at all, and with the variables given added to its environment.
Run RunProgram(const QStringList& arguments, const QString& folder = QString(),
               const QList<std::pair<QString, QString>>& variables = {}) {
    QProcess program;
    program.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With every display variable removed, the program cannot reach a window system, so an export
    // that passes here needs none.
    environment.remove(u"DISPLAY"_s);
    environment.remove(u"WAYLAND_DISPLAY"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    // Inserted after the removals, so a caller may set any of them again.
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    program.setProcessEnvironment(environment);
    // The macro SORVANTA_PROGRAM names the executable that is started.
    program.start(QStringLiteral(SORVANTA_PROGRAM), arguments);
    // After 60 s the program is killed and reaped, so no process outlives the test, and the
    // default Run is returned.
    if (!program.waitForFinished(60000)) {
        program.kill();
        program.waitForFinished();
        return {};
    }
    // Standard error is kept because every message the tests check is written there.
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardError())};
}

} // namespace

// Needed so that QTest::addColumn<Action> and QFETCH can carry the enum.
Q_DECLARE_METATYPE(sorvanta::app::CommandLine::Action)

class ExportCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandLine_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("project");
        QTest::addRow("nothing") << QStringList() << Action::Window << QString();
        QTest::addRow("a project")
            << QStringList{u"a.sorvanta"_s} << Action::Window << u"a.sorvanta"_s;
        // "--" ends the options, so a name beginning with a dash is taken as the project.
        QTest::addRow("a project named like an option")
            << QStringList{u"--"_s, u"-a.sorvanta"_s} << Action::Window << u"-a.sorvanta"_s;
        QTest::addRow("help") << QStringList{u"--help"_s} << Action::Help << QString();
        QTest::addRow("version") << QStringList{u"--version"_s} << Action::Version << QString();
        QTest::addRow("export") << QStringList{u"--export"_s, u"csv"_s, u"a.sorvanta"_s, u"a.csv"_s}
                                << Action::Export << u"a.sorvanta"_s;
        QTest::addRow("export, the workbook")
            << QStringList{u"--export"_s, u"xlsx"_s, u"a.sorvanta"_s, u"a.xlsx"_s} << Action::Export
            << u"a.sorvanta"_s;
        QTest::addRow("export, another kind")
            << QStringList{u"--export"_s, u"xls"_s, u"a.sorvanta"_s, u"a.xls"_s} << Action::Refused
            << QString();
        // An export needs exactly a kind, a project and an output; a missing one is refused rather
        // than guessed.
        QTest::addRow("export, no output") << QStringList{u"--export"_s, u"pdf"_s, u"a.sorvanta"_s}
                                           << Action::Refused << QString();
        QTest::addRow("export, dashes before the output")
            << QStringList{u"--export"_s, u"csv"_s, u"a.sorvanta"_s, u"--"_s, u"-a.csv"_s}
            << Action::Export << u"a.sorvanta"_s;
        QTest::addRow("export, dashes before the project")
            << QStringList{u"--export"_s, u"csv"_s, u"--"_s, u"-a.sorvanta"_s, u"a.csv"_s}
            << Action::Export << u"-a.sorvanta"_s;
        QTest::addRow("export, an empty output")
            << QStringList{u"--export"_s, u"csv"_s, u"a.sorvanta"_s, QString()} << Action::Refused
            << QString();
        QTest::addRow("export, an empty project")
            << QStringList{u"--export"_s, u"csv"_s, QString(), u"a.csv"_s} << Action::Refused
            << QString();
        QTest::addRow("an unknown option")
            << QStringList{u"--open"_s} << Action::Refused << QString();
        QTest::addRow("two projects")
            << QStringList{u"a.sorvanta"_s, u"b.sorvanta"_s} << Action::Refused << QString();
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, project);
        const app::CommandLine line = app::ParseCommandLine(arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.project, project);
        // A problem text is present exactly when the line is refused, and never otherwise.
        QCOMPARE(line.problem.isEmpty(), action != Action::Refused);
        if (action == Action::Export) {
            // In every Export row the output is the last argument, even after "--".
            QCOMPARE(line.out, arguments.last());
        }
    }

    // The kinds the command line takes, named alike in its refusal and in its help.
    void kindsAreNamed() {
        const app::CommandLine line =
            app::ParseCommandLine({u"--export"_s, u"xls"_s, u"a.sorvanta"_s, u"a.xls"_s});
        // The refusal names the same four kinds, in the same order, as the help line below.
        QCOMPARE(line.problem, u"不支持的导出格式“xls”：应为 pdf、csv、text 或 xlsx"_s);
        const QString help = app::HelpText();
        // The leading spaces and line breaks are part of the match, so the help's layout is
        // checked too.
        QVERIFY2(
            help.contains(u"\n      sorvanta --export pdf|csv|text|xlsx 方案文件 输出文件\n"_s),
            qPrintable(help));
        QVERIFY2(help.contains(u"把方案导出为 PDF、CSV、文本（与“复制”相同）\n"
                               u"              或 Excel 工作簿（xlsx，数字为数值单元格），\n"_s),
                 qPrintable(help));
    }

    // However the output names the project, the project is never replaced by its export.
    void outputIsTheProject_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("out"); // how the output names site/site.sorvanta
        QTest::addRow("the same path") << u"pdf"_s << u"site/site.sorvanta"_s;
        QTest::addRow("through the current folder") << u"csv"_s << u"./site/site.sorvanta"_s;
        QTest::addRow("through a parent folder") << u"text"_s << u"site/../site/site.sorvanta"_s;
        // The two link rows name the project through another path entirely, so the check cannot
        // rest on comparing path text alone.
        QTest::addRow("a symbolic link") << u"xlsx"_s << u"link.sorvanta"_s;
        QTest::addRow("a second hard link") << u"csv"_s << u"hard.sorvanta"_s;
    }

    void outputIsTheProject() {
        QFETCH(QString, kind);
        QFETCH(QString, out);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir(u"site"_s));
        const QString project = folder.filePath(u"site/site.sorvanta"_s);
        // The project is copied so that the sample itself is never at risk and the links can be
        // made beside it.
        QVERIFY(QFile::copy(QFINDTESTDATA("../project/three_group_site.sorvanta"), project));
        const QByteArray before = Bytes(project);
        QVERIFY(QFile::link(project, folder.filePath(u"link.sorvanta"_s)));
        // POSIX link makes the hard link, returning 0 on success; it is the reason for unistd.h.
        QVERIFY(::link(QFile::encodeName(project).constData(),
                       QFile::encodeName(folder.filePath(u"hard.sorvanta"_s)).constData()) == 0);
        // The working folder is the temporary one, so the relative outputs resolve inside it.
        const Run run = RunProgram({u"--export"_s, kind, project, out}, folder.path());
        QCOMPARE(run.status, 1);
        QVERIFY2(run.error.contains(u"输出文件就是方案文件本身"_s), qPrintable(run.error));
        // The project's bytes are unchanged, so nothing was written over it before the refusal.
        QCOMPARE(Bytes(project), before);
    }

    // Each run of the program seeds its hashes anew, never with Qt's fixed seed, so that no
    // file can be made whose keys fall into one chain of a hash; the same plan is still the
    // same PDF in every run.
    void hashSeedOfEachRunItsOwn() {
        // Asking for the deterministic seed and reading it back gives Qt's fixed value in this
        // process; the random seed is then restored.
        QHashSeed::setDeterministicGlobalSeed();
        const quint64 fixed = quint64(QHashSeed::globalSeed());
        QHashSeed::resetRandomGlobalSeed();
        QTemporaryDir folder;
        const QString project = QFINDTESTDATA("../project/three_group_site.sorvanta");
        QList<quint64> seeds;
        QList<QByteArray> pdfs;
        for (int round = 0; round < 2; ++round) {
            const QString seedFile = folder.filePath(u"seed%1"_s.arg(round));
            const QString out = folder.filePath(u"plan%1.pdf"_s.arg(round));
            const Run run =
                RunProgram({u"--export"_s, u"pdf"_s, project, out}, QString(),
                           {{u"QT_PLUGIN_PATH"_s, QStringLiteral(SORVANTA_SEED_PLUGINS)},
                            {u"QT_QPA_GENERIC_PLUGINS"_s, u"seedprobe:"_s + seedFile}});
            QVERIFY2(run.status == 0, qPrintable(run.error));
            bool read = false;
            seeds << Bytes(seedFile).toULongLong(&read);
            // The parse fails on a missing or empty file, which means the plugin never ran.
            QVERIFY2(read, "the program did not load the seed probe");
            QVERIFY2(seeds.last() != fixed, qPrintable(QString::number(seeds.last())));
            pdfs << WithoutCreationTime(Bytes(out));
        }
        // The two runs must draw different seeds, while the PDFs below must still match.
        QVERIFY(seeds.at(0) != seeds.at(1));
        QVERIFY(!pdfs.at(0).isEmpty());
        QCOMPARE(pdfs.at(1), pdfs.at(0));
    }

    // Each export of the three-group site, by the window and by the command line. The window
    // here runs in the test's process, whose hash seed is not the program's.
    void sameFilesAsTheWindow() {
        QTemporaryDir folder;
        const QString project = QFINDTESTDATA("../project/three_group_site.sorvanta");
        plan_test::FakeDesktop desktop;
        // The fake desktop's day is today, as the program's own run will be.
        desktop.today = QDate::currentDate();
        desktop.documents = folder.path();
        ui::PlanWindow window(desktop.Services());
        window.Update(plan_test::InputsFor(plan_test::StartUpChoices()));
        QVERIFY(window.Project().OpenPath(project));

        // The window saves to whatever path the fake desktop answers, so it is set before each
        // click.
        desktop.answer = folder.filePath(u"window.csv"_s);
        QTest::mouseClick(plan_test::Find<QAbstractButton>(window, u"Button_Csv"_s),
                          Qt::LeftButton);
        desktop.answer = folder.filePath(u"window.pdf"_s);
        QTest::mouseClick(plan_test::Find<QAbstractButton>(window, u"Button_Pdf"_s),
                          Qt::LeftButton);
        // Copy goes to the fake clipboard, which is compared below with the text export.
        QTest::mouseClick(plan_test::Find<QAbstractButton>(window, u"Button_Copy"_s),
                          Qt::LeftButton);
        // An empty warning list shows that each window export succeeded.
        QVERIFY2(desktop.warnings.isEmpty(), qPrintable(desktop.warnings.value(0)));

        for (const QString& kind : {u"csv"_s, u"pdf"_s, u"text"_s, u"xlsx"_s}) {
            const QString out = folder.filePath(u"command."_s + kind);
            const Run run = RunProgram({u"--export"_s, kind, project, out});
            QVERIFY2(run.status == 0, qPrintable(kind + u": "_s + run.error));
            // A successful export writes nothing to standard error.
            QVERIFY2(run.error.isEmpty(), qPrintable(run.error));
        }
        QCOMPARE(Bytes(folder.filePath(u"command.csv"_s)), Bytes(folder.filePath(u"window.csv"_s)));
        // The exported CSV gives the project's groups back.
        const exports::ImportResult groups =
            exports::ImportGroupsCsvFile(folder.filePath(u"command.csv"_s));
        QCOMPARE(groups.error, QString());
        QCOMPARE(groups.groups.size(), std::size_t(3));
        // The CSV read back must hold the three groups that the window's plan holds, proving the
        // export loses nothing.
        QVERIFY(groups.groups == window.PlanDocument().Plan().groups);
        QCOMPARE(WithoutCreationTime(Bytes(folder.filePath(u"command.pdf"_s))),
                 WithoutCreationTime(Bytes(folder.filePath(u"window.pdf"_s))));
        QCOMPARE(Bytes(folder.filePath(u"command.text"_s)), desktop.clipboard.toUtf8());
        // The workbook is dated by the plan's day, so that the same plan gives the same bytes:
        // those of the window's plan, and a workbook a spreadsheet reads.
        QString error;
        // Rebuilt with the fake desktop's day, which is the day the command ran, so the bytes can
        // be compared directly.
        const QByteArray workbook = exports::PlanXlsx(window.PlanDocument(), desktop.today, &error);
        QVERIFY2(!workbook.isEmpty(), qPrintable(error));
        QCOMPARE(Bytes(folder.filePath(u"command.xlsx"_s)), workbook);
        QJsonObject book;
        QVERIFY(plan_test::ReadXlsx(folder.filePath(u"command.xlsx"_s), &book));
        // The workbook read back must have five sheets, and row 0, column 1 of the named sheet
        // must hold the plan's customer.
        QCOMPARE(book.value(u"sheets"_s).toArray().size(), 5);
        QCOMPARE(plan_test::CellAt(plan_test::SheetNamed(book, u"采购清单"_s), 0, 1)
                     .value(u"value"_s)
                     .toString(),
                 QString::fromStdString(window.PlanDocument().Plan().fields.customer));
    }

    void failuresSayWhy_data() {
        QTest::addColumn<QString>("kind");
        // An empty project means the sample project; a given one is a name under the folder.
        QTest::addColumn<QString>("project"); // under the folder, or the sample
        QTest::addColumn<QString>("out");     // under the folder
        QTest::addColumn<QStringList>("said");
        QTest::addRow("no such project") << u"csv"_s << u"missing.sorvanta"_s << u"a.csv"_s
                                         << QStringList{u"无法打开方案文件："_s, u"文件不存在"_s};
        QTest::addRow("not a project") << u"csv"_s << u"list.sorvanta"_s << u"a.csv"_s
                                       << QStringList{u"这不是Sorvanta方案文件"_s};
        QTest::addRow("output below a plain file")
            << u"csv"_s << QString() << u"list.sorvanta/a.csv"_s
            << QStringList{u"无法保存CSV文件："_s, u"是文件，不是文件夹"_s};
        QTest::addRow("workbook below a plain file")
            << u"xlsx"_s << QString() << u"list.sorvanta/a.xlsx"_s
            << QStringList{u"无法保存Excel文件："_s, u"是文件，不是文件夹"_s};
    }

    void failuresSayWhy() {
        QFETCH(QString, kind);
        QFETCH(QString, project);
        QFETCH(QString, out);
        QFETCH(QStringList, said);
        QTemporaryDir folder;
        QFile list(folder.filePath(u"list.sorvanta"_s));
        QVERIFY(list.open(QIODevice::WriteOnly));
        // list.sorvanta holds a JSON array, which is no project, and it is a plain file, so no
        // folder can be made below it.
        list.write("[]");
        list.close();
        const QString projectPath = project.isEmpty()
                                        ? QFINDTESTDATA("../project/three_group_site.sorvanta")
                                        : folder.filePath(project);
        const Run run = RunProgram({u"--export"_s, kind, projectPath, folder.filePath(out)});
        // Status 1 and every expected part of the message on standard error.
        QCOMPARE(run.status, 1);
        for (const QString& part : said) {
            QVERIFY2(run.error.contains(part), qPrintable(run.error));
        }
        // Afterwards the folder holds only list.sorvanta, so a failed export leaves no partial
        // output behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{u"list.sorvanta"_s});
    }
};

// Supplies main, which makes the application object and then runs each test slot over its _data
// rows.
QTEST_MAIN(ExportCommandTest)
#include "export_command_test.moc"
