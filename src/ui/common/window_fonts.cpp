/*
 * Builds the windows' fonts from a face and a point size. Each font gets a list of family names
 * tried in order, a style hint for the fallback, and a pixel size converted at 96 dpi.
 */
#include "ui/common/window_fonts.h"

namespace sorvanta::ui {

QStringList FontFamilies(FontFace face) {
    // Any value other than YaHei falls out of the switch into the Song list.
    switch (face) {
    case FontFace::YaHei:
        // The Chinese name comes first, then its Latin name, then families that other systems
        // install.
        return {QStringLiteral("微软雅黑"),
                QStringLiteral("Microsoft YaHei"),
                QStringLiteral("Noto Sans CJK SC"),
                QStringLiteral("Source Han Sans SC"),
                QStringLiteral("WenQuanYi Micro Hei"),
                QStringLiteral("Droid Sans Fallback")};
    case FontFace::Song:
        break;
    }
    return {QStringLiteral("宋体"),
            QStringLiteral("SimSun"),
            QStringLiteral("AR PL UMing CN"),
            QStringLiteral("Noto Serif CJK SC"),
            QStringLiteral("Source Han Serif SC"),
            QStringLiteral("Noto Sans CJK SC")};
}

QFont MakeFont(FontSpec wanted) {
    QFont font;
    font.setFamilies(FontFamilies(wanted.face));
    // The style hint steers font matching towards a serif or sans face when none of the listed
    // families is found.
    font.setStyleHint(wanted.face == FontFace::Song ? QFont::Serif : QFont::SansSerif);
    // FontPixelSize rounds points × 4/3: 9 points gives 12 pixels, 10.5 gives 14, and 15.75 gives
    // 21.
    font.setPixelSize(FontPixelSize(wanted.points));
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace sorvanta::ui
