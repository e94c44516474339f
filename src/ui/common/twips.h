#pragma once

#include <QRect>

namespace sorvanta::ui {

// Windows are drawn in twips, 15 to a logical pixel (1440 to the inch at 96 dots per inch).
// Qt's own high-DPI scaling maps logical pixels to the screen, so every window scales as one.
inline constexpr int kTwipsPerPixel = 15;

constexpr int Px(int twips) {
    return twips / kTwipsPerPixel;
}

constexpr QRect PxRect(int left, int top, int width, int height) {
    return {Px(left), Px(top), Px(width), Px(height)};
}

} // namespace sorvanta::ui
