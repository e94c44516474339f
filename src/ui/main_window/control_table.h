#pragma once

#include "model/option_lists.h"
#include "ui/common/twips.h"
#include "ui/common/window_fonts.h"
#include "ui/main_window/main_window_controls.h"

#include <QStringView>
#include <span>
#include <variant>

namespace sorvanta::ui {

// Outer widths include a 45-twip frame a side that the window manager draws, so the
// client area is 90 twips narrower than each of them.
inline constexpr int kFrameTwips = 45;
inline constexpr int kNarrowOuterWidth = 7650;
inline constexpr int kWideOuterWidth = 11400;
inline constexpr int kClientHeight = 4815;

constexpr int ClientWidthPx(int outerWidth) {
    return Px(outerWidth - 2 * kFrameTwips);
}

// Where the date line's right edge sits in either panel state. The gap to the outer edge
// differs by 15 twips between the two on purpose; the published window does the same.
inline constexpr int kNarrowTimeRight = 7410;
inline constexpr int kWideTimeRight = 11145;

enum class ControlKind {
    Frame,      // group box
    Label,      // plain label
    ClickLabel, // label with a click handler
    TextBox,    // one-line text box
    List,       // pick-only drop-down list
    Line,       // one-pixel separator
};

// Look settings; they combine.
enum Look : unsigned {
    kPlain = 0,
    kRightAligned = 1u << 0,
    kCentred = 1u << 1,
    kSizedToText = 1u << 2, // the label's size follows its text
    kReadOnly = 1u << 3,    // takes the focus but refuses typing
    kButtonFace = 1u << 4,  // background in the 3-D face colour
};

enum class TextColour {
    Default,
    Blue,     // 0, 0, 255
    DarkGrey, // 64, 64, 64
};

// Where the builder hands a control over: a list names the option list it shows; a
// control that a handler uses names its place in MainWindowControls.
using ControlSlot =
    std::variant<std::monostate, model::ListId, QLineEdit * MainWindowControls::*,
                 ClickableLabel * MainWindowControls::*, QLabel * MainWindowControls::*>;

// One control of the main window. Positions are in twips, relative to the parent group
// box, or to the client area when the parent is empty.
struct ControlSpec {
    QStringView name;
    QStringView parent;
    ControlKind kind;
    int left;
    int top;
    int width;
    int height;
    QStringView text;
    FontSpec font;
    unsigned look;
    TextColour colour;
    QStringView toolTip;
    ControlSlot slot;
};

// Every control in creation order: a group box always comes before what it holds.
std::span<const ControlSpec> ControlTable();

// The controls that take the focus, in tab order. Tab passes over those that the window's
// width hides.
std::span<const QStringView> FocusOrder();

} // namespace sorvanta::ui
