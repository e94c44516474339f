/*
 * Marks a line edit as refused and unmarks it, keeping the mark's state and the box's own tool tip
 * in dynamic properties on the box itself.
 */
#include "ui/main_window/refused_mark.h"

#include "ui/main_window/window_texts.h"

#include <QLineEdit>
#include <QVariant>

namespace sorvanta::ui {
namespace {

constexpr char kMarkedProperty[] = "sorvantaRefused";
constexpr char kOwnTipProperty[] = "sorvantaOwnToolTip";

} // namespace

void MarkRefused(QLineEdit* box, bool refused) {
    // The early return keeps a second mark from saving the refused tip as the box's own tip.
    if (refused == IsMarkedRefused(box)) {
        return;
    }
    box->setProperty(kMarkedProperty, refused);
    if (refused) {
        // Saved before it is replaced, so that unmarking can put it back.
        box->setProperty(kOwnTipProperty, box->toolTip());
        box->setToolTip(texts::kRefusedNumberTip.toString());
        box->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #d93025; }"));
    } else {
        box->setToolTip(box->property(kOwnTipProperty).toString());
        box->setStyleSheet(QString());
    }
}

bool IsMarkedRefused(const QLineEdit* box) {
    // A box never marked has no such property; the invalid value reads as false.
    return box->property(kMarkedProperty).toBool();
}

} // namespace sorvanta::ui
