// The installer's note (方案说明…) holds what every text of a plan may hold, over several lines:
// pasted controls become spaces, a noncharacter or a direction override is refused, and its
// limit counts characters, so that an emoji or a CJK Extension B character is kept whole at
// it. A note the settings file holds otherwise never reaches an export.
#include "plan_fixture.h"
#include "ui/plan_window/installer_note_dialog.h"
#include "ui/plan_window/plan_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;

namespace {

struct Site {
    explicit Site(const QString& note) {
        desktop.installerNote = note;
        window = std::make_unique<PlanWindow>(desktop.Services());
        window->Show(InputsFor(StartUpChoices()));
    }
    FakeDesktop desktop;
    std::unique_ptr<PlanWindow> window;
};

// U+20000, a character of CJK Extension B: two UTF-16 units, four bytes of UTF-8.
const QString kExtensionB = u"\U00020000"_s;
const QString kEmoji = u"😀"_s;

} // namespace

class InstallerNoteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the settings hold, and what the exports are given.
    void noteFromTheSettings_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<QString>("exported");
        QTest::addRow("two lines")
            << u"质保三年。\n含安装调试。"_s << u"质保三年。\n含安装调试。"_s;
        QTest::addRow("BEL") << u"质保\a三年"_s << QString();
        QTest::addRow("ESC") << u"\x1b[31m质保三年"_s << QString();
        QTest::addRow("U+202E") << u"\u202E年三保质"_s << QString();
        QTest::addRow("U+FFFF") << u"质保三年\uFFFF"_s << QString();
        QTest::addRow("U+20000 at the limit")
            << kExtensionB.repeated(2000) << kExtensionB.repeated(2000);
        QTest::addRow("emoji at the limit") << kEmoji.repeated(2000) << kEmoji.repeated(2000);
        QTest::addRow("a character over") << u"字"_s.repeated(2001) << QString();
    }

    void noteFromTheSettings() {
        QFETCH(QString, settings);
        QFETCH(QString, exported);
        Site site(settings);
        QCOMPARE(site.window->Report().installerNote, exported);
    }

    // A paste into the note's box: what the box then holds and the settings keep, and what the
    // line under it says.
    void pastedNote_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("said");
        QTest::addRow("two lines")
            << u"质保三年。\n含安装调试。"_s << u"质保三年。\n含安装调试。"_s << u"12/2000字"_s;
        QTest::addRow("BEL becomes a space") << u"质保\a三年"_s << u"质保 三年"_s << u"5/2000字"_s;
        QTest::addRow("ESC becomes a space") << u"\x1b[31m红"_s << u" [31m红"_s << u"6/2000字"_s;
        QTest::addRow("a tab becomes a space")
            << u"型号\t单价"_s << u"型号 单价"_s << u"5/2000字"_s;
        QTest::addRow("U+202E refused")
            << u"\u202E年三保质"_s << QString()
            << u"输入的文字含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069），未被接受"_s;
        QTest::addRow("U+FFFF refused")
            << u"质保三年\uFFFF"_s << QString()
            << u"输入的文字含有不能写入文件的非字符（如U+FFFE、U+FFFF），未被接受"_s;
        QTest::addRow("U+20000 kept whole at the limit")
            << kExtensionB.repeated(2000) << kExtensionB.repeated(2000) << u"2000/2000字"_s;
        QTest::addRow("emoji kept whole at the limit")
            << kEmoji.repeated(2000) << kEmoji.repeated(2000) << u"2000/2000字"_s;
        // One character ahead of them, so that the 2,000th UTF-16 unit is half an emoji.
        QTest::addRow("emoji over the limit: none cut")
            << u"注"_s + kEmoji.repeated(2000) << u"注"_s + kEmoji.repeated(1999)
            << u"说明最多2000个字符，超出的部分未保留"_s;
        QTest::addRow("a direction override past the limit")
            << u"\u202E"_s + u"字"_s.repeated(2001) << QString()
            << u"输入的文字含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069），未被接受"_s;
    }

    void pastedNote() {
        QFETCH(QString, pasted);
        QFETCH(QString, held);
        QFETCH(QString, said);
        Site site{QString()};
        QVERIFY(QTest::qWaitForWindowActive(site.window.get()));
        QTest::mouseClick(Find<QPushButton>(*site.window, u"Button_InstallerNote"_s),
                          Qt::LeftButton);
        auto* dialog = site.window->findChild<InstallerNoteDialog*>(u"Dialog_InstallerNote"_s);
        QVERIFY(dialog != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto* text = Find<QPlainTextEdit>(*dialog, u"Text_InstallerNote"_s);
        text->insertPlainText(pasted);
        QCOMPARE(text->toPlainText(), held);
        QCOMPARE(Find<QLabel>(*dialog, u"Label_InstallerNoteCount"_s)->text(), said);
        const QPointer<InstallerNoteDialog> open(dialog);
        QTest::mouseClick(Find<QPushButton>(*dialog, u"Button_InstallerNoteOk"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(open.isNull() || !open->isVisible(), 5000);
        QCOMPARE(site.desktop.installerNote, held);
        QCOMPARE(site.window->Report().installerNote, held);
    }
};

QTEST_MAIN(InstallerNoteTest)
#include "installer_note_test.moc"
