/*
 * Checks MessageBoxPrompt against a real QMessageBox: the question's title, text, icon, buttons
 * and default button, and which ways of closing the box count as confirming. runPrompt asks once
 * and finds the box as the active modal widget. It hands the box to each test's lambda, which
 * reads it or answers it, then runs the event loop until the callback sets the answer. OK, by
 * click or by Enter as the default, gives true; Cancel, Escape and the close box give false.
 */
#include "update/message_box_prompt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using sorvanta::update::MessageBoxPrompt;

using Answer = std::function<void(QMessageBox&)>;
// Registering the std::function type lets it be a QTest data column, so each row carries its own
// way of answering.
Q_DECLARE_METATYPE(Answer)

class MessageBoxPromptTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheQuestionAsGiven();
    void onlyOkConfirms_data();
    void onlyOkConfirms();

private:
    // Asks with the real box and hands it to `inside` once it is up; returns the answer, or
    // nothing when none came within 10 s.
    static std::optional<bool> runPrompt(const std::function<void(QMessageBox&)>& inside);
};

std::optional<bool>
MessageBoxPromptTest::runPrompt(const std::function<void(QMessageBox&)>& inside) {
    MessageBoxPrompt prompt;
    std::optional<bool> answer;
    // The callback writes into answer by reference; it must not fire before the lambda below runs,
    // and the check after it catches that.
    prompt.Ask(
        u"温馨提示"_s,
        u"检测到新版本[ v18.12.19 ]！是否立即更新？\r\n[确定]立即下载新版本，[取消]下次再提醒。"_s,
        [&answer](bool confirmed) { answer = confirmed; });
    // Ask returns at once; the box is up and waits for the user.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // An answer already set would mean the box closed without any user action.
    if (box == nullptr || !box->isVisible() || answer.has_value()) {
        qWarning("the message box did not come up, or answered by itself");
        return std::nullopt;
    }
    inside(*box);
    (void)QTest::qWaitFor([&answer] { return answer.has_value(); }, 10000);
    return answer;
}

void MessageBoxPromptTest::showsTheQuestionAsGiven() {
    QString title;
    QString text;
    // Starts as Warning rather than the expected NoIcon, so the comparison fails if the lambda
    // never ran.
    QMessageBox::Icon icon = QMessageBox::Warning;
    QMessageBox::StandardButtons buttons;
    QString okText;
    QString cancelText;
    bool okIsDefault = false;
    bool modal = false;
    const std::optional<bool> answer = runPrompt([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
        okText = box.button(QMessageBox::Ok)->text();
        cancelText = box.button(QMessageBox::Cancel)->text();
        okIsDefault = box.defaultButton() == box.button(QMessageBox::Ok);
        modal = box.isModal();
        // Clicking Cancel ends the modal box so runPrompt can return, and the answer must then be
        // false.
        box.button(QMessageBox::Cancel)->click();
    });

    QCOMPARE(answer, std::optional(false));
    QCOMPARE(title, u"温馨提示"_s);
    QCOMPARE(
        text,
        u"检测到新版本[ v18.12.19 ]！是否立即更新？\r\n[确定]立即下载新版本，[取消]下次再提醒。"_s);
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(okText, u"确定"_s);
    QCOMPARE(cancelText, u"取消"_s);
    QVERIFY(okIsDefault);
    QVERIFY(modal);
}

void MessageBoxPromptTest::onlyOkConfirms_data() {
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("confirmed");

    QTest::addRow("click OK") << Answer([](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
    }) << true;
    // Return presses the default button, which the test above shows is OK.
    QTest::addRow("Enter takes the default")
        << Answer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }) << true;
    QTest::addRow("click Cancel") << Answer([](QMessageBox& box) {
        QTest::mouseClick(box.button(QMessageBox::Cancel), Qt::LeftButton);
    }) << false;
    QTest::addRow("Esc") << Answer([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); })
                         << false;
    // Closing without any button click counts as not confirmed.
    QTest::addRow("close box") << Answer([](QMessageBox& box) { box.close(); }) << false;
}

void MessageBoxPromptTest::onlyOkConfirms() {
    QFETCH(Answer, answer);
    QFETCH(bool, confirmed);
    QCOMPARE(runPrompt(answer), std::optional(confirmed));
}

QTEST_MAIN(MessageBoxPromptTest)
#include "message_box_prompt_test.moc"
