#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>

// Walks a window's Tab chain as a user does, naming where the focus lands.
namespace sorvanta::ui::testing {

inline QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

// Presses Tab (or Shift+Tab) `presses` times where the focus is, and names where it lands
// each time; an empty name where no control has it.
inline QStringList Walk(QWidget& window, qsizetype presses, bool forward) {
    QStringList names;
    for (qsizetype i = 0; i < presses; ++i) {
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, forward ? Qt::Key_Tab : Qt::Key_Backtab);
        names << FocusName();
    }
    return names;
}

} // namespace sorvanta::ui::testing
