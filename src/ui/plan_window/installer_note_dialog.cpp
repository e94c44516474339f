/*
 * Shows a dialog for editing the installer's note: a prompt, a plain text box, a line under it and
 * OK and Cancel buttons. Every change to the box runs Check, which rewrites what was typed into a
 * text the note may hold and stores it in held_; Note() returns held_, not the box's own text. A
 * control character becomes a space and too long a text is cut to its first characters. A text
 * with any other problem goes back to the one last held. The line under the box shows either the
 * count or why the edit was changed.
 */
#include "ui/plan_window/installer_note_dialog.h"

#include "project/field_problem_text.h"
#include "report/marks.h"

#include <QColor>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

InstallerNoteDialog::InstallerNoteDialog(const QString& note, QWidget* parent) : QDialog(parent) {
    setObjectName(u"Dialog_InstallerNote"_s);
    setWindowTitle(u"方案说明"_s);
    // The dialog takes the font and palette of the window it opens over.
    setAttribute(Qt::WA_WindowPropagation);

    auto* prompt = new QLabel(u"导出的PDF末尾附上的说明（保存在本机设置中，所有方案共用）："_s);
    prompt->setWordWrap(true);
    text_ = new QPlainTextEdit;
    text_->setObjectName(u"Text_InstallerNote"_s);
    // Tab moves on to the buttons: a note is a few paragraphs, not a table.
    text_->setTabChangesFocus(true);
    text_->setPlainText(note);
    prompt->setBuddy(text_);
    count_ = new QLabel;
    count_->setObjectName(u"Label_InstallerNoteCount"_s);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    ok_->setText(u"确定"_s);
    ok_->setObjectName(u"Button_InstallerNoteOk"_s);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    cancel_->setText(u"取消"_s);
    cancel_->setObjectName(u"Button_InstallerNoteCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(prompt);
    column->addWidget(text_, 1);
    column->addWidget(count_);
    column->addWidget(buttons);
    connect(text_, &QPlainTextEdit::textChanged, this, &InstallerNoteDialog::Check);
    // Running once before any edit puts the given note in held_, so that accepting it unchanged
    // returns the note rather than an empty text.
    Check();
    text_->setFocus(Qt::OtherFocusReason);
}

QString InstallerNoteDialog::Note() const {
    return held_;
}

void InstallerNoteDialog::Check() {
    const QString typed = text_->toPlainText();
    QString text = typed;
    for (QChar& c : text) {
        if (c != u'\n' && model::IsControlCharacter(c.unicode())) {
            c = u' ';
        }
    }
    // Through UTF-8 and back, a lone surrogate becomes a replacement character, as in any file.
    std::string utf8 = text.toStdString();
    const std::size_t most = model::kInstallerNoteMostCharacters;
    QString refusal;
    // A position of -1 below puts the cursor at the end of the replaced text.
    int cursor = text_->textCursor().position();
    const auto check = [&] { return model::CheckFieldText(utf8, most, model::TextLines::Several); };
    model::FieldProblem problem = check();
    if (problem == model::FieldProblem::TooLong) {
        utf8 = model::FirstCharacters(utf8, most);
        refusal = u"说明最多%1个字符，超出的部分未保留"_s.arg(kInstallerNoteMostCharacters);
        cursor = -1;
        // The kept part is checked again, since it may still hold a character the note refuses.
        problem = check();
    }
    if (problem != model::FieldProblem::None) {
        // Any other problem puts back the text last held, so one bad paste leaves the whole note
        // as it was.
        utf8 = held_.toStdString();
        refusal = u"输入的文字"_s + project::FieldProblemText(problem, most) + u"，未被接受"_s;
        cursor = -1;
    }
    text = QString::fromStdString(utf8);
    if (text != typed) {
        // Without the blocker, setPlainText would raise textChanged and run Check again inside
        // itself.
        const QSignalBlocker quiet(text_);
        text_->setPlainText(text);
        // A control become a space leaves the text as long: the cursor stays where it was.
        QTextCursor at = text_->textCursor();
        // A cursor of 10 in a text cut to 8 characters lands at 8; a cursor of -1 lands at 8 too.
        at.setPosition(cursor < 0 ? int(text.size()) : std::min(cursor, int(text.size())));
        text_->setTextCursor(at);
    }
    held_ = text;
    if (!refusal.isEmpty()) {
        count_->setText(refusal);
        count_->setStyleSheet(u"color: %1;"_s.arg(QColor(report::kWarningRgb).name()));
        return;
    }
    // The count is in code points, as the limit is, so an emoji counts as one character.
    count_->setText(u"%1/%2字"_s.arg(text.toUcs4().size()).arg(kInstallerNoteMostCharacters));
    count_->setStyleSheet(QString());
}

} // namespace sorvanta::ui
