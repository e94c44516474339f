#include "update/message_box_prompt.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace sorvanta::update {

using namespace Qt::StringLiterals;

MessageBoxPrompt::MessageBoxPrompt() = default;

MessageBoxPrompt::~MessageBoxPrompt() = default;

void MessageBoxPrompt::Ask(const QString& title, const QString& text, Answer answered) {
    box_ = std::make_unique<QMessageBox>(QMessageBox::NoIcon, title, text,
                                         QMessageBox::Ok | QMessageBox::Cancel);
    QMessageBox* box = box_.get();
    box->setTextFormat(Qt::PlainText);
    // The question's own text names the buttons "[确定]" and "[取消]", whatever the system
    // language would call them.
    box->button(QMessageBox::Ok)->setText(u"确定"_s);
    box->button(QMessageBox::Cancel)->setText(u"取消"_s);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Cancel);
    box->setWindowModality(Qt::ApplicationModal);
    // The box comes up before the main window; answering it must not count as closing the
    // program's last window.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(box, &QDialog::finished, box, [box, answered = std::move(answered)] {
        const bool confirmed = box->clickedButton() == box->button(QMessageBox::Ok);
        if (answered) {
            answered(confirmed);
        }
    });
    box->show();
}

} // namespace sorvanta::update
