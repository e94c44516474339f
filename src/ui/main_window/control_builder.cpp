/*
 * Turns the static control table into live widgets on the main window. Each row becomes a group
 * box, label, clickable label, text box, drop-down list or line, and gets its name, font, pixel
 * geometry and tool tip. Each widget is stored by name so that later rows can find their group box
 * as parent. Rows that name a member hand their widget to the MainWindowControls that the handlers
 * use, and list rows fill the list array by id. A second pass chains the widgets named in the
 * focus order with setTabOrder.
 */
#include "ui/main_window/control_builder.h"

#include "model/option_lists.h"
#include "ui/common/figure_box.h"
#include "ui/common/label_fit.h"
#include "ui/common/twips.h"
#include "ui/common/whole_text_combo_box.h"
#include "ui/common/window_fonts.h"
#include "ui/main_window/clickable_label.h"
#include "ui/main_window/control_table.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>

namespace sorvanta::ui {
namespace {

// Default maps to an invalid QColor, but SetTextColour returns before ever asking for it.
QColor ColourOf(TextColour colour) {
    switch (colour) {
    case TextColour::Blue:
        return {0, 0, 255};
    case TextColour::DarkGrey:
        return {64, 64, 64};
    case TextColour::Default:
        break;
    }
    return {};
}

// Centred wins over right-aligned; otherwise the text is left-aligned, and in both of these cases
// it is vertically centred.
Qt::Alignment AlignmentOf(unsigned look) {
    if (look & kCentred) {
        return Qt::AlignCenter;
    }
    return (look & kRightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Default leaves the palette inherited from the parent untouched.
void SetTextColour(QWidget* widget, QPalette::ColorRole role, TextColour colour) {
    if (colour == TextColour::Default) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, ColourOf(colour));
    widget->setPalette(palette);
}

// Hands the control to its place in `controls` when the row names one.
template <typename T> void Keep(const ControlSpec& row, T* control, MainWindowControls& controls) {
    // The row's slot variant may hold a pointer to a MainWindowControls member. Only a member of
    // type T* is set, so a row whose slot has another type leaves controls unchanged.
    if (const auto* slot = std::get_if<T * MainWindowControls::*>(&row.slot)) {
        controls.*(*slot) = control;
    }
}

QWidget* MakeLabel(const ControlSpec& row, QWidget* parent, MainWindowControls& controls) {
    QLabel* label = nullptr;
    if (row.kind == ControlKind::ClickLabel) {
        // A ClickLabel row keeps the ClickableLabel type in its member, so its Clicked signal
        // stays reachable by the handlers.
        auto* clickable = new ClickableLabel(parent);
        Keep(row, clickable, controls);
        label = clickable;
    } else {
        label = new QLabel(parent);
        Keep(row, label, controls);
    }
    label->setText(row.text.toString());
    // The notes are fixed-size and carry their own line breaks; they read from the top.
    label->setTextFormat(Qt::PlainText);
    // Only labels sized to text take the row's alignment; the fixed-size notes read from the top
    // left.
    label->setAlignment(row.look & kSizedToText ? AlignmentOf(row.look)
                                                : Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, QPalette::WindowText, row.colour);
    return label;
}

QWidget* MakeTextBox(const ControlSpec& row, QWidget* parent, MainWindowControls& controls) {
    // The read-only boxes show figures, which must never be shown cut.
    QLineEdit* box = row.look & kReadOnly ? new FigureBox(parent) : new QLineEdit(parent);
    box->setText(row.text.toString());
    box->setAlignment(AlignmentOf(row.look));
    box->setReadOnly(row.look & kReadOnly);
    // Button-face boxes paint their base in the Button colour, matching the window face rather
    // than an entry field.
    if (row.look & kButtonFace) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        box->setPalette(palette);
    }
    SetTextColour(box, QPalette::Text, row.colour);
    Keep(row, box, controls);
    return box;
}

QWidget* MakeList(const ControlSpec& row, QWidget* parent, MainWindowControls& controls) {
    auto* list = new WholeTextComboBox(parent);
    // A List row's slot holds a ListId. std::get would throw otherwise, and the table's
    // compile-time slot check rules that out.
    const model::ListId id = std::get<model::ListId>(row.slot);
    for (const auto& text : model::GetOptionList(id).texts) {
        list->addItem(QString::fromStdString(text));
    }
    // A list starts with no choice, so that start-up's first selection is a change.
    list->setCurrentIndex(-1);
    // at() throws for an id past the array's end rather than writing out of bounds.
    controls.lists.at(static_cast<std::size_t>(id)) = list;
    return list;
}

QWidget* MakeLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    // Auto-fill makes the borderless frame paint its Window role, set to Dark below, so it shows
    // as a solid rule.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    // Qt paints its own application workspace (the MDI area) in the Dark role.
    palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
    line->setPalette(palette);
    return line;
}

QWidget* MakeControl(const ControlSpec& row, QWidget* parent, MainWindowControls& controls) {
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(row.text.toString(), parent);
    case ControlKind::Label:
    case ControlKind::ClickLabel:
        return MakeLabel(row, parent, controls);
    case ControlKind::TextBox:
        return MakeTextBox(row, parent, controls);
    case ControlKind::List:
        return MakeList(row, parent, controls);
    case ControlKind::Line:
        break;
    }
    // Line rows, and any kind the switch does not list, become a line.
    return MakeLine(parent);
}

} // namespace

MainWindowControls BuildControls(QWidget* window) {
    MainWindowControls controls;
    // The table names group boxes and the focus order by control name; the names resolve
    // here, against what this call has just made.
    QHash<QStringView, QWidget*> made;
    for (const ControlSpec& row : ControlTable()) {
        // An empty parent means the window itself; otherwise the parent is the group box an
        // earlier row made, which the table's checks require to come first.
        QWidget* parent = row.parent.isEmpty() ? window : made.value(row.parent);
        QWidget* control = MakeControl(row, parent, controls);
        control->setObjectName(row.name.toString());
        // Every control's font is sized in pixels, so text keeps step with the pixel geometry set
        // next.
        control->setFont(MakeFont(row.font));
        // Twips become pixels: a frame of 3615×4215 twips is 241×281 pixels.
        control->setGeometry(PxRect(row.left, row.top, row.width, row.height));
        if (!row.toolTip.isEmpty()) {
            control->setToolTip(row.toolTip.toString());
        }
        // Fitting runs after font and geometry are set, because the size hint depends on the font
        // and the kept edge comes from the table's rectangle.
        if (auto* label = qobject_cast<QLabel*>(control); label && (row.look & kSizedToText)) {
            FitLabelToText(label);
        }
        // The keys are views of the table's static strings, so they outlive the hash.
        made.insert(row.name, control);
    }

    QWidget* previous = nullptr;
    // Each name is linked after the one before it, building the Tab chain in the listed order; the
    // first name only starts the chain.
    for (QStringView name : FocusOrder()) {
        QWidget* next = made.value(name);
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
    return controls;
}

} // namespace sorvanta::ui
