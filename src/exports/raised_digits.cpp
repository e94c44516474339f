#include "exports/raised_digits.h"

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QTextCharFormat>
#include <algorithm>
#include <iterator>

namespace sorvanta::exports {
namespace {

constexpr char16_t kRaised[] = u"⁰¹²³⁴⁵⁶⁷⁸⁹";

// The digit a raised digit stands for, or -1.
int DigitOf(QChar c) {
    const auto end = std::end(kRaised) - 1; // without the closing null
    const auto at = std::find(std::begin(kRaised), end, c.unicode());
    return at == end ? -1 : int(at - std::begin(kRaised));
}

} // namespace

RaisedDigits LowerMissingRaisedDigits(const QString& text, const QFont& font) {
    RaisedDigits lowered{text, {}};
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return DigitOf(c) >= 0; })) {
        return lowered;
    }
    // The face the font draws with first; the others are its fallbacks.
    const QRawFont face = QRawFont::fromFont(font);
    qsizetype at = 0;
    while (at < text.size()) {
        if (DigitOf(text[at]) < 0) {
            ++at;
            continue;
        }
        // A run of raised digits is set one way, so that "10¹²" does not mix two kinds.
        qsizetype end = at;
        bool missing = false;
        for (; end < text.size() && DigitOf(text[end]) >= 0; ++end) {
            missing = missing || !face.supportsCharacter(text[end]);
        }
        if (missing) {
            for (qsizetype i = at; i < end; ++i) {
                lowered.text[i] = QChar(u'0' + DigitOf(text[i]));
            }
            QTextLayout::FormatRange range;
            range.start = int(at);
            range.length = int(end - at);
            range.format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            lowered.raised << range;
        }
        at = end;
    }
    return lowered;
}

void DrawLine(QPainter& painter, QPointF baseline, const QString& text) {
    const RaisedDigits lowered = LowerMissingRaisedDigits(text, painter.font());
    if (lowered.raised.isEmpty()) {
        painter.drawText(baseline, text);
        return;
    }
    QTextLayout layout(lowered.text, painter.font(), painter.device());
    layout.setFormats(lowered.raised);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(lowered.text.size()));
    layout.endLayout();
    layout.draw(&painter, baseline - QPointF(0, line.ascent()));
}

} // namespace sorvanta::exports
