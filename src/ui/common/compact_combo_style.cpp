/*
 * Gives closed, non-editable combo boxes a fixed-width arrow column and a thin frame. It does this
 * by overriding only the arrow and edit-field rectangles of the application's current style; every
 * other query falls through to that style. Shared() makes one instance on first call and parents
 * it to the application object, and the lists pass that instance to setStyle.
 */
#include "ui/common/compact_combo_style.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOptionComboBox>

namespace sorvanta::ui {

// Proxies a fresh style created from the current application style's name, so the proxy takes
// whatever style was in force at the first call to Shared().
CompactComboStyle::CompactComboStyle() : QProxyStyle(QApplication::style()->name()) {}

CompactComboStyle* CompactComboStyle::Shared() {
    // Widgets do not own the style they are given; the application object frees this one
    // after every window has gone.
    static QPointer<CompactComboStyle> shared;
    // The QPointer clears itself if the instance is deleted, so a later call makes a new one
    // rather than returning a dangling pointer.
    if (shared.isNull()) {
        shared = new CompactComboStyle();
        shared->setParent(qApp);
    }
    return shared.data();
}

QRect CompactComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                        SubControl part, const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    // Editable boxes, other controls and any other sub-control keep the base style's geometry.
    if (control != CC_ComboBox || combo == nullptr || combo->editable ||
        (part != SC_ComboBoxArrow && part != SC_ComboBoxEditField)) {
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
    const QRect box = option->rect;
    // The arrow column is the box's last kArrowWidth pixels inside the right frame. For a box at x
    // 0 and 100 wide, right() is 99, so the column starts at 99 − 2 − 12 + 1 = 86 and covers 86 to
    // 97.
    const QRect arrow(box.right() - kFrameWidth - kArrowWidth + 1, box.top(), kArrowWidth,
                      box.height());
    if (part == SC_ComboBoxArrow) {
        // visualRect mirrors the rectangle for right-to-left layouts, putting the arrow on the
        // left.
        return visualRect(option->direction, box, arrow);
    }
    // The field runs from inside the left frame up to the arrow's left edge. In the example above
    // that is x 2 to 85, 84 pixels wide, with the frame taken off top and bottom.
    const QRect field(box.left() + kFrameWidth, box.top() + kFrameWidth,
                      arrow.left() - box.left() - kFrameWidth, box.height() - 2 * kFrameWidth);
    return visualRect(option->direction, box, field);
}

} // namespace sorvanta::ui
