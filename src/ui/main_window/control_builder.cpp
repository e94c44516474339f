#include "ui/main_window/control_builder.h"

#include "model/option_lists.h"
#include "ui/main_window/clickable_label.h"
#include "ui/main_window/control_table.h"
#include "ui/main_window/label_fit.h"
#include "ui/main_window/window_fonts.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>

namespace sorvanta::ui {
namespace {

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

Qt::Alignment AlignmentOf(unsigned look) {
    if (look & kCentred) {
        return Qt::AlignCenter;
    }
    return (look & kRightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, TextColour colour) {
    if (colour == TextColour::Default) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(role, ColourOf(colour));
    widget->setPalette(palette);
}

QWidget* MakeLabel(const ControlSpec& spec, QWidget* parent) {
    auto* label =
        spec.kind == ControlKind::ClickLabel ? new ClickableLabel(parent) : new QLabel(parent);
    label->setText(spec.text.toString());
    // The notes are fixed-size and carry their own line breaks; they read from the top.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(spec.look & kSizedToText ? AlignmentOf(spec.look)
                                                 : Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, QPalette::WindowText, spec.colour);
    return label;
}

QWidget* MakeTextBox(const ControlSpec& spec, QWidget* parent) {
    auto* box = new QLineEdit(spec.text.toString(), parent);
    box->setAlignment(AlignmentOf(spec.look));
    box->setReadOnly(spec.look & kReadOnly);
    if (spec.look & kButtonFace) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        box->setPalette(palette);
    }
    SetTextColour(box, QPalette::Text, spec.colour);
    return box;
}

QWidget* MakeList(const ControlSpec& spec, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const auto& option : model::OptionLists()) {
        if (QString::fromUtf8(option.objectName.data(),
                              static_cast<qsizetype>(option.objectName.size())) == spec.name) {
            for (const auto& text : option.texts) {
                list->addItem(QString::fromStdString(text));
            }
        }
    }
    // A list starts with no choice, so that start-up's first selection is a change.
    list->setCurrentIndex(-1);
    return list;
}

QWidget* MakeLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::NoFrame);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    // Qt paints its own application workspace (the MDI area) in the Dark role.
    palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
    line->setPalette(palette);
    return line;
}

QWidget* MakeControl(const ControlSpec& spec, QWidget* parent) {
    switch (spec.kind) {
    case ControlKind::Frame:
        return new QGroupBox(spec.text.toString(), parent);
    case ControlKind::Label:
    case ControlKind::ClickLabel:
        return MakeLabel(spec, parent);
    case ControlKind::TextBox:
        return MakeTextBox(spec, parent);
    case ControlKind::List:
        return MakeList(spec, parent);
    case ControlKind::Line:
        break;
    }
    return MakeLine(parent);
}

} // namespace

void BuildControls(QWidget* window) {
    for (const ControlSpec& spec : ControlTable()) {
        QWidget* parent =
            spec.parent.isEmpty() ? window : window->findChild<QWidget*>(spec.parent.toString());
        QWidget* control = MakeControl(spec, parent);
        control->setObjectName(spec.name.toString());
        control->setFont(MakeFont(spec.font));
        control->setGeometry(Px(spec.left), Px(spec.top), Px(spec.width), Px(spec.height));
        if (!spec.toolTip.isEmpty()) {
            control->setToolTip(spec.toolTip.toString());
        }
        if (auto* label = qobject_cast<QLabel*>(control); label && (spec.look & kSizedToText)) {
            FitLabelToText(label);
        }
    }

    QWidget* previous = nullptr;
    for (QStringView name : FocusOrder()) {
        auto* next = window->findChild<QWidget*>(name.toString());
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, next);
        }
        previous = next;
    }
}

} // namespace sorvanta::ui
