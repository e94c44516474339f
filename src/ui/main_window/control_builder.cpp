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

QWidget* MakeLabel(const ControlSpec& row, QWidget* parent) {
    auto* label =
        row.kind == ControlKind::ClickLabel ? new ClickableLabel(parent) : new QLabel(parent);
    label->setText(row.text.toString());
    // The notes are fixed-size and carry their own line breaks; they read from the top.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(row.look & kSizedToText ? AlignmentOf(row.look)
                                                : Qt::AlignLeft | Qt::AlignTop);
    SetTextColour(label, QPalette::WindowText, row.colour);
    return label;
}

QWidget* MakeTextBox(const ControlSpec& row, QWidget* parent) {
    auto* box = new QLineEdit(row.text.toString(), parent);
    box->setAlignment(AlignmentOf(row.look));
    box->setReadOnly(row.look & kReadOnly);
    if (row.look & kButtonFace) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        box->setPalette(palette);
    }
    SetTextColour(box, QPalette::Text, row.colour);
    return box;
}

QWidget* MakeList(const ControlSpec& row, QWidget* parent) {
    auto* list = new QComboBox(parent);
    for (const auto& option : model::OptionLists()) {
        if (QString::fromUtf8(option.objectName.data(),
                              static_cast<qsizetype>(option.objectName.size())) == row.name) {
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

QWidget* MakeControl(const ControlSpec& row, QWidget* parent) {
    switch (row.kind) {
    case ControlKind::Frame:
        return new QGroupBox(row.text.toString(), parent);
    case ControlKind::Label:
    case ControlKind::ClickLabel:
        return MakeLabel(row, parent);
    case ControlKind::TextBox:
        return MakeTextBox(row, parent);
    case ControlKind::List:
        return MakeList(row, parent);
    case ControlKind::Line:
        break;
    }
    return MakeLine(parent);
}

} // namespace

void BuildControls(QWidget* window) {
    for (const ControlSpec& row : ControlTable()) {
        QWidget* parent =
            row.parent.isEmpty() ? window : window->findChild<QWidget*>(row.parent.toString());
        QWidget* control = MakeControl(row, parent);
        control->setObjectName(row.name.toString());
        control->setFont(MakeFont(row.font));
        control->setGeometry(Px(row.left), Px(row.top), Px(row.width), Px(row.height));
        if (!row.toolTip.isEmpty()) {
            control->setToolTip(row.toolTip.toString());
        }
        if (auto* label = qobject_cast<QLabel*>(control); label && (row.look & kSizedToText)) {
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
