#include "update/message_box_prompt.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace sorvanta::update {

using namespace Qt::StringLiterals;

bool MessageBoxPrompt::confirm(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok | QMessageBox::Cancel);
    box.setTextFormat(Qt::PlainText);
    // The question's own text names the buttons "[确定]" and "[取消]", whatever the system
    // language would call them.
    box.button(QMessageBox::Ok)->setText(u"确定"_s);
    box.button(QMessageBox::Cancel)->setText(u"取消"_s);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

} // namespace sorvanta::update
