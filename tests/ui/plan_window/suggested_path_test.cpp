// Where the plan's files are suggested: the folder chosen last while it exists, else the
// documents folder; named after the customer and the date.
#include "ui/plan_window/suggested_path.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace sorvanta::ui;
using namespace Qt::StringLiterals;

class SuggestedPathTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void suggested_data() {
        QTest::addColumn<QString>("last"); // "", "existing" or "gone"
        QTest::addColumn<QString>("customer");
        QTest::addColumn<QString>("folder"); // "documents" or "last"
        QTest::addColumn<QString>("name");
        QTest::addRow("first time")
            << u""_s << u""_s << u"documents"_s << u"Sorvanta方案-20261213.pdf"_s;
        QTest::addRow("customer") << u""_s << u"某某物流园"_s << u"documents"_s
                                  << u"某某物流园-20261213.pdf"_s;
        QTest::addRow("folder chosen last")
            << u"existing"_s << u"某某物流园"_s << u"last"_s << u"某某物流园-20261213.pdf"_s;
        QTest::addRow("folder chosen last is gone")
            << u"gone"_s << u""_s << u"documents"_s << u"Sorvanta方案-20261213.pdf"_s;
        // Nothing in the customer's name can climb folders or break a file name.
        QTest::addRow("slashes and dots")
            << u""_s << u"../A/B:C*?"_s << u"documents"_s << u"ABC-20261213.pdf"_s;
        // A name that would show reversed in the file dialog ("fdp.exe" read as "exe.pdf").
        QTest::addRow("direction controls") << u""_s << u"客户\u202Eexe.pdf\u202C\u2066甲\u2069"_s
                                            << u"documents"_s << u"客户exe.pdf甲-20261213.pdf"_s;
        // Sixty characters at most, counted as characters: an emoji is never cut in half.
        QTest::addRow("long, beyond the basic plane")
            << u""_s << u"a"_s + QString(u"😀"_s).repeated(70) << u"documents"_s
            << u"a"_s + QString(u"😀"_s).repeated(59) + u"-20261213.pdf"_s;
        QTest::addRow("blanks only")
            << u""_s << u"   "_s << u"documents"_s << u"Sorvanta方案-20261213.pdf"_s;
    }

    void suggested() {
        QFETCH(QString, last);
        QFETCH(QString, customer);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QTemporaryDir documents;
        QTemporaryDir chosen;
        QString remembered;
        if (last == u"existing"_s) {
            remembered = chosen.path();
        } else if (last == u"gone"_s) {
            remembered = chosen.path() + u"/gone"_s;
        }
        PlanServices services;
        services.today = [] { return QDate(2026, 12, 13); };
        services.documentsFolder = [&] { return documents.path(); };
        services.lastFolder = [&] { return remembered; };
        const QString expected =
            QDir(folder == u"last"_s ? chosen.path() : documents.path()).filePath(name);
        QCOMPARE(SuggestedFilePath(services, customer, u"pdf"_s), expected);
    }

    void theFolderChosenIsRemembered() {
        QString remembered;
        PlanServices services;
        services.rememberFolder = [&](const QString& folder) { remembered = folder; };
        RememberFolderOf(services, u"/srv/plans/site.csv"_s);
        QCOMPARE(remembered, u"/srv/plans"_s);
    }
};

QTEST_GUILESS_MAIN(SuggestedPathTest)
#include "suggested_path_test.moc"
