#include "ui/plan_window/installer_note_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

InstallerNoteDialog::InstallerNoteDialog(const QString& note, QWidget* parent) : QDialog(parent) {
    setObjectName(u"Dialog_InstallerNote"_s);
    setWindowTitle(u"方案说明"_s);
    setAttribute(Qt::WA_WindowPropagation);

    auto* prompt = new QLabel(u"导出的PDF末尾附上的说明（保存在本机设置中，所有方案共用）："_s);
    prompt->setWordWrap(true);
    text_ = new QPlainTextEdit;
    text_->setObjectName(u"Text_InstallerNote"_s);
    // Tab moves on to the buttons: a note is a few paragraphs, not a table.
    text_->setTabChangesFocus(true);
    text_->setPlainText(note.left(kInstallerNoteMostCharacters));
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
    connect(text_, &QPlainTextEdit::textChanged, this, &InstallerNoteDialog::Limit);
    Limit();
    text_->setFocus(Qt::OtherFocusReason);
}

QString InstallerNoteDialog::Note() const {
    return text_->toPlainText().left(kInstallerNoteMostCharacters);
}

void InstallerNoteDialog::Limit() {
    const QString text = text_->toPlainText();
    if (text.size() > kInstallerNoteMostCharacters) {
        const QSignalBlocker quiet(text_);
        text_->setPlainText(text.left(kInstallerNoteMostCharacters));
        text_->moveCursor(QTextCursor::End);
        count_->setText(u"说明最多%1个字符，超出的部分未保留"_s.arg(kInstallerNoteMostCharacters));
        count_->setStyleSheet(u"color: #b00000;"_s);
        return;
    }
    count_->setText(u"%1/%2字"_s.arg(text.size()).arg(kInstallerNoteMostCharacters));
    count_->setStyleSheet(QString());
}

} // namespace sorvanta::ui
