#pragma once

#include <QProxyStyle>

namespace sorvanta::ui {

// The application's style with a narrower drop-down arrow and a thinner frame in closed
// pick-only lists. The lists are drawn to fixed widths; the style's own arrow column (19
// pixels in Fusion, more at a higher logical dpi) takes a fifth of the narrower ones and
// leaves too little room for their texts. Here the arrow keeps a fixed 12-pixel column, room
// for its full-size glyph, whatever the dpi.
class CompactComboStyle : public QProxyStyle {
    Q_OBJECT

public:
    static constexpr int kArrowWidth = 12;
    static constexpr int kFrameWidth = 2;

    // The one instance the lists share; it lives as long as the application object.
    static CompactComboStyle* Shared();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;

private:
    CompactComboStyle();
};

} // namespace sorvanta::ui
