#pragma once

#include <QFont>
#include <QStringList>

namespace sorvanta::ui {

enum class FontFace {
    Song,  // 宋体 (SimSun)
    YaHei, // 微软雅黑 (Microsoft YaHei)
};

// A face at a size in points, as the windows are designed.
struct FontSpec {
    FontFace face;
    double points;
};

inline constexpr FontSpec kWindowFont{FontFace::Song, 9};
inline constexpr FontSpec kSong10_5{FontFace::Song, 10.5};
inline constexpr FontSpec kSong15_75{FontFace::Song, 15.75};
inline constexpr FontSpec kYaHei10_5{FontFace::YaHei, 10.5};
inline constexpr FontSpec kYaHei12{FontFace::YaHei, 12};
inline constexpr FontSpec kYaHei18{FontFace::YaHei, 18};
inline constexpr FontSpec kYaHei21_75{FontFace::YaHei, 21.75};
inline constexpr FontSpec kYaHei36{FontFace::YaHei, 36};

// The size in logical pixels that the design's points take at 96 dots per inch.
constexpr int FontPixelSize(double points) {
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

// The face the windows are designed for first, then installed faces of the same style, so
// that Chinese renders where the designed face is missing.
QStringList FontFamilies(FontFace face);

// The font in pixels, never in points: the layout is in 96-dpi pixels, and text sized the
// same way keeps step with it whatever logical dpi the desktop reports.
QFont MakeFont(FontSpec wanted);

} // namespace sorvanta::ui
