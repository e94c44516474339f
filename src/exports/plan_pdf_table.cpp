/*
 * Lays out a report table in ruled columns for a PDF page and paints it. The constructor does all
 * of the measuring once. It takes each column's widest and narrowest setting at the font's own
 * size, then shrinks the font in half-point steps, down to a given least size, until the narrowest
 * settings fit. It then shares the width among the columns and breaks headings and cells into
 * lines, which fixes each row's height. The drawing methods then rely on that state (the possibly
 * smaller font_, columns_, rows_, headerHeight_, topPadding_): a caller paints the header, whole
 * rows or slices of a tall row, and the column rules.
 */
#include "exports/plan_pdf_table.h"

#include "exports/raised_digits.h"
#include "report/marks.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <numeric>

namespace sorvanta::exports {
namespace {

const QColor kRuleColour(0x59, 0x59, 0x59);
const QColor kHeadingShade(0xE4, 0xE9, 0xF0);
const QColor kStrongShade(0xF2, 0xF2, 0xF2);
const QColor kShortColour(report::kWarningRgb); // as the window marks them

// Paddings and rules in ems and points of the table's font.
constexpr double kSidePaddingEm = 0.4;
constexpr double kTopPaddingEm = 0.25;
constexpr double kRulePt = 0.5;
constexpr double kTotalRulePt = 1.2;
// Shrinking the font goes in steps of this many points.
constexpr double kShrinkStepPt = 0.5;
// Cells narrower than this many ems are never broken: figures and short choices.
constexpr double kUnbrokenEm = 3;

// Each heading on two lines when it carries a unit, "每路码流" over "(Mbit/s)", so that the
// column need not be as wide as both.
QStringList HeadingLines(const QString& heading) {
    // A heading with no '(' (-1), or with '(' first (0), stays whole. "每路码流(Mbit/s)" splits into
    // "每路码流" and "(Mbit/s)".
    const qsizetype unit = heading.indexOf(u'(');
    if (unit <= 0) {
        return {heading};
    }
    return {heading.left(unit), heading.mid(unit)};
}

// Code points from U+2E80 up, where the CJK ranges start, count as wide; a word holding one may
// break after any character.
bool IsWide(QChar c) {
    return c.unicode() >= 0x2E80;
}

// The narrowest a cell can be set: its widest word, where Chinese breaks after any
// character.
double LeastWidth(const QString& cell, const QFontMetricsF& metrics) {
    double least = 0;
    for (const QStringView word : QStringView(cell).split(u' ', Qt::SkipEmptyParts)) {
        if (std::any_of(word.begin(), word.end(), IsWide)) {
            // Such a word can be broken between any two characters, so it asks only for the width
            // of two wide characters, not its whole advance.
            least = std::max(least, metrics.horizontalAdvance(QStringLiteral("中中")));
        } else {
            least = std::max(least, metrics.horizontalAdvance(word.toString()));
        }
    }
    return least;
}

double Sum(const QList<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

// The columns' widths in a table at most `width` wide, from each one's widest and narrowest
// setting.
QList<double> ShareWidth(const QList<double>& wide, const QList<double>& narrow, double width,
                         PdfTable::Fit fit) {
    // There are three cases. If every column fits at its widest, the widths are kept, or stretched
    // in proportion under Fit::Full. If even the narrowest settings overflow, those are scaled
    // down to exactly `width`. Otherwise the columns are shared as below.
    const qsizetype count = wide.size();
    QList<double> widths = wide;
    if (Sum(wide) <= width) {
        if (fit == PdfTable::Fit::Full) {
            for (double& column : widths) {
                column *= width / Sum(wide);
            }
        }
        return widths;
    }
    if (Sum(narrow) > width) {
        for (qsizetype column = 0; column < count; ++column) {
            widths[column] = narrow[column] * width / Sum(narrow);
        }
        return widths;
    }
    // A column whose widest setting fits in a fair share keeps it, so that figures and short
    // choices stay on one line; the columns left (long names) share the rest, each at least
    // its narrowest.
    QList<bool> open(count, true);
    qsizetype openCount = count;
    double room = width;
    double openNarrow = Sum(narrow);
    // Worked example: width 100, wide {20,60,80}, narrow {15,30,40}. The share is 33.3, and column
    // 0 fits it while 80 ≥ 70 stays for the rest, so it keeps 20. The next share, 40, fixes
    // neither other column, so the loop stops. Fixing a column can raise the share, so the passes
    // repeat until none changes. The share is set once per pass.
    for (bool fixed = true; fixed && openCount > 0;) {
        fixed = false;
        const double share = room / double(openCount);
        for (qsizetype column = 0; column < count; ++column) {
            if (open[column] && wide[column] <= share &&
                room - wide[column] >= openNarrow - narrow[column]) {
                open[column] = false;
                --openCount;
                room -= wide[column];
                openNarrow -= narrow[column];
                fixed = true;
            }
        }
    }
    double openGap = 0;
    for (qsizetype column = 0; column < count; ++column) {
        if (open[column]) {
            openGap += wide[column] - narrow[column];
        }
    }
    for (qsizetype column = 0; column < count; ++column) {
        if (open[column]) {
            const double part =
                openGap > 0 ? (wide[column] - narrow[column]) / openGap : 1.0 / double(openCount);
            widths[column] = narrow[column] + (room - openNarrow) * part;
        }
    }
    return widths;
}

// Points are 1/72 inch, so at 300 dpi 10 pt becomes 10·300/72 ≈ 41.7 device units.
double PointsToDevice(double points, const QPaintDevice* device) {
    return points * device->logicalDpiY() / 72.0;
}

} // namespace

QStringList BreakText(const QString& text, const QFont& font, QPaintDevice* device, double width) {
    QString flowing = text;
    // A line separator forces a break inside the layout without ending the paragraph.
    flowing.replace(u'\n', QChar::LineSeparator);
    const RaisedDigits lowered = LowerMissingRaisedDigits(flowing, font);
    QTextLayout layout(lowered.text, font, device);
    layout.setFormats(lowered.raised);
    QTextOption option;
    // Lines break at words; a word wider than `width` breaks anywhere, so no line runs past the
    // cell.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Each line's span is cut from `flowing`, not from the lowered text, and trimmed so that
        // the spaces and separators at breaks don't show.
        lines << flowing.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

PdfTable::PdfTable(const report::TextTable& table, const QFont& font, QPaintDevice* device,
                   double width, Fit fit, double smallestPointSize)
    : font_(font), device_(device) {
    // Measuring may leave font_ smaller than the font passed in.
    Measure(table, width, fit, smallestPointSize);
}

// Headings and strong rows are bold, always at the current, possibly shrunk, size.
QFont PdfTable::FontOf(bool strong) const {
    QFont font = font_;
    font.setBold(strong);
    return font;
}

double PdfTable::Padding() const {
    // This is one side's padding only; the callers double it for both sides.
    return PointsToDevice(font_.pointSizeF() * kSidePaddingEm, device_);
}

double PdfTable::LineHeight(bool strong) const {
    return QFontMetricsF(FontOf(strong), device_).height();
}

void PdfTable::Measure(const report::TextTable& table, double width, Fit fit,
                       double smallestPointSize) {
    // The column count is the larger of the headings and the longest row, and missing cells read
    // as empty strings through value().
    qsizetype columnCount = table.headings.size();
    for (const QStringList& row : table.rows) {
        columnCount = std::max(columnCount, row.size());
    }
    for (qsizetype column = 0; column < columnCount; ++column) {
        headings_ << (column < table.headings.size() ? HeadingLines(table.headings[column])
                                                     : QStringList());
    }
    rows_.resize(table.rows.size());
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        rows_[row].total = table.lastRowIsTotal && row == table.rows.size() - 1;
        // A row is strong when it is the total row or the marked one. Strong rows are measured and
        // drawn bold and shaded.
        rows_[row].strong = rows_[row].total || row == table.markedRow;
    }

    // Every width once, at the font's own size; a smaller size scales them.
    const QFontMetricsF plain(FontOf(false), device_);
    const QFontMetricsF bold(FontOf(true), device_);
    QList<double> natural(columnCount, 0);
    QList<double> least(columnCount, 0);
    for (qsizetype column = 0; column < columnCount; ++column) {
        for (const QString& line : headings_[column]) {
            natural[column] = std::max(natural[column], bold.horizontalAdvance(line));
        }
        // Each heading line counts whole toward the column's narrowest setting.
        least[column] = natural[column];
    }
    QList<QList<double>> advances(table.rows.size());
    // Example: 10 pt at 72 dpi gives 30 units. A cell no wider than that needs its whole advance
    // as its narrowest setting, so it is never broken.
    const double unbroken = kUnbrokenEm * PointsToDevice(font_.pointSizeF(), device_);
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        const QFontMetricsF& metrics = rows_[row].strong ? bold : plain;
        const QStringList& cells = table.rows[row];
        for (qsizetype column = 0; column < columnCount; ++column) {
            const QString cell = cells.value(column);
            const double advance = metrics.horizontalAdvance(cell);
            advances[row] << advance;
            natural[column] = std::max(natural[column], advance);
            least[column] =
                std::max(least[column], advance <= unbroken ? advance : LeastWidth(cell, metrics));
        }
    }

    const double basePadding = 2 * Padding();
    const double sumLeast = Sum(least);
    const double basePoints = font_.pointSizeF();
    double scale = 1;
    // Ems scale with the font, so padding shrinks by the same factor. Example: with base 10 pt and
    // least 8 pt, the scale goes 0.95, 0.9, 0.85, 0.8 and stops at 8 pt even if the table still
    // overflows.
    while ((sumLeast + basePadding * double(columnCount)) * scale > width &&
           basePoints * scale - kShrinkStepPt >= smallestPointSize) {
        scale -= kShrinkStepPt / basePoints;
    }
    font_.setPointSizeF(basePoints * scale);

    const double padding = 2 * Padding();
    QList<double> wide(columnCount);
    QList<double> narrow(columnCount);
    for (qsizetype column = 0; column < columnCount; ++column) {
        // The widths are scaled from those measured once at the base size, not measured again.
        wide[column] = natural[column] * scale + padding;
        narrow[column] = least[column] * scale + padding;
    }
    columns_ = ShareWidth(wide, narrow, width, fit);
    // This can be narrower than `width` when the columns fit and Fit isn't Full.
    width_ = std::accumulate(columns_.begin(), columns_.end(), 0.0);

    // It is doubled to cover the space above and below the text. Every row height and row piece
    // adds it once.
    topPadding_ = 2 * PointsToDevice(font_.pointSizeF() * kTopPaddingEm, device_);
    const QFont boldFont = FontOf(true);
    qsizetype headingLines = 0;
    for (qsizetype column = 0; column < columnCount; ++column) {
        QStringList lines;
        for (const QString& line : headings_[column]) {
            // A heading line wider than its column's room after sharing breaks into more lines,
            // and the tallest heading sets the header height.
            lines << BreakText(line, boldFont, device_, columns_[column] - padding);
        }
        headings_[column] = lines;
        headingLines = std::max(headingLines, lines.size());
    }
    // A table without headings starts with its first row.
    headerHeight_ = headingLines > 0 ? double(headingLines) * LineHeight(true) + topPadding_ : 0;

    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        Row& set = rows_[row];
        const QFont rowFont = FontOf(set.strong);
        for (qsizetype column = 0; column < columnCount; ++column) {
            const QString cell = table.rows[row].value(column);
            const double room = columns_[column] - padding;
            // A cell that fits with room to spare is not laid out again.
            if (advances[row][column] * scale <= room * 0.98) {
                set.cells << QStringList{cell};
            } else {
                set.cells << BreakText(cell, rowFont, device_, room);
            }
            // The cell with the most lines sets the row's line count, and so its height.
            set.lines = std::max(set.lines, set.cells.last().size());
        }
        set.height = PieceHeight(row, set.lines);
    }
}

// Example: 3 lines of 12 units plus a topPadding_ of 5 gives 41. This serves for a whole row and
// for a slice of one.
double PdfTable::PieceHeight(qsizetype row, qsizetype lines) const {
    return double(lines) * LineHeight(rows_.at(row).strong) + topPadding_;
}

// This is the inverse of PieceHeight. Example: height 40, topPadding_ 5, line height 12 gives
// floor(2.9) = 2, clamped to 0 up to the row's own line count.
qsizetype PdfTable::LinesWithin(qsizetype row, double height) const {
    const qsizetype lines =
        qsizetype(std::floor((height - topPadding_) / LineHeight(rows_.at(row).strong)));
    return std::clamp<qsizetype>(lines, 0, rows_.at(row).lines);
}

void PdfTable::DrawLines(QPainter& painter, const QStringList& lines, const QFont& font,
                         double left, double top, double width, bool centred) const {
    const QFontMetricsF metrics(font, device_);
    const double padding = Padding();
    // The first baseline sits one ascent below `top`, and each further line sits one font height
    // lower.
    double baseline = top + metrics.ascent();
    painter.setFont(font);
    for (const QString& line : lines) {
        const double x =
            centred ? left + (width - metrics.horizontalAdvance(line)) / 2 : left + padding;
        DrawLine(painter, QPointF(x, baseline), line);
        baseline += metrics.height();
    }
}

void PdfTable::CellPen(QPainter& painter, qsizetype row, qsizetype column) const {
    // short_ is keyed by (column, row). Those cells get the warning colour, and the others get the
    // rule pen, whose colour the text also takes.
    const bool isShort = short_.contains(QPoint(int(column), int(row)));
    painter.setPen(isShort ? QPen(kShortColour)
                           : QPen(kRuleColour, PointsToDevice(kRulePt, device_)));
}

void PdfTable::DrawHeader(QPainter& painter, QPointF at) const {
    const QRectF box(at, QSizeF(width_, headerHeight_));
    // The shading appears only when the table has headings, but the rules above and below are
    // drawn either way. Vertical rules come from DrawColumnRules.
    if (headerHeight_ > 0) {
        painter.fillRect(box, kHeadingShade);
    }
    const QFont font = FontOf(true);
    const double lineHeight = LineHeight(true);
    double left = at.x();
    for (qsizetype column = 0; column < columns_.size(); ++column) {
        const QStringList& lines = headings_[column];
        // Each column's heading lines are centred vertically within the header height.
        const double top = at.y() + (headerHeight_ - double(lines.size()) * lineHeight) / 2;
        DrawLines(painter, lines, font, left, top, columns_[column], true);
        left += columns_[column];
    }
    painter.setPen(QPen(kRuleColour, PointsToDevice(kRulePt, device_)));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.bottomLeft(), box.bottomRight());
}

void PdfTable::DrawRowBox(QPainter& painter, const Row& set, const QRectF& box,
                          bool ruledAbove) const {
    if (set.strong) {
        painter.fillRect(box, kStrongShade);
    }
    // Without a heading row, the first column holds the labels: shaded as headings are.
    if (headerHeight_ == 0 && !columns_.isEmpty()) {
        painter.fillRect(QRectF(box.topLeft(), QSizeF(columns_.first(), box.height())),
                         kHeadingShade);
    }
    painter.setPen(QPen(kRuleColour, PointsToDevice(kRulePt, device_)));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    // A total row gets its heavier rule on top only on the piece that starts the row, so a
    // continued piece doesn't draw it again.
    if (set.total && ruledAbove) {
        painter.setPen(QPen(kRuleColour, PointsToDevice(kTotalRulePt, device_)));
        painter.drawLine(box.topLeft(), box.topRight());
    }
}

// A whole row at its measured height. Each cell is centred vertically, the first column
// left-aligned and the others centred.
void PdfTable::DrawRow(QPainter& painter, qsizetype row, QPointF at) const {
    const Row& set = rows_.at(row);
    DrawRowBox(painter, set, QRectF(at, QSizeF(width_, set.height)), true);
    const QFont font = FontOf(set.strong);
    const double lineHeight = LineHeight(set.strong);
    double left = at.x();
    for (qsizetype column = 0; column < columns_.size(); ++column) {
        const QStringList& lines = set.cells[column];
        const double top = at.y() + (set.height - double(lines.size()) * lineHeight) / 2;
        CellPen(painter, row, column);
        DrawLines(painter, lines, font, left, top, columns_[column], column > 0);
        left += columns_[column];
    }
}

// A slice of a tall row: lines first to first+count of every cell. Shorter cells yield fewer or no
// lines. The text is top-aligned at half the top padding instead of centred, so the slices join up
// across pages.
void PdfTable::DrawRowPiece(QPainter& painter, qsizetype row, qsizetype first, qsizetype count,
                            QPointF at) const {
    const Row& set = rows_.at(row);
    DrawRowBox(painter, set, QRectF(at, QSizeF(width_, PieceHeight(row, count))), first == 0);
    const QFont font = FontOf(set.strong);
    double left = at.x();
    for (qsizetype column = 0; column < columns_.size(); ++column) {
        CellPen(painter, row, column);
        DrawLines(painter, set.cells[column].mid(first, count), font, left,
                  at.y() + topPadding_ / 2, columns_[column], column > 0);
        left += columns_[column];
    }
}

// This draws columns_.size()+1 vertical rules, at the left edge and after each column, over
// `height`. That lets a caller rule the header and rows on one page in a single call.
void PdfTable::DrawColumnRules(QPainter& painter, QPointF at, double height) const {
    painter.setPen(QPen(kRuleColour, PointsToDevice(kRulePt, device_)));
    double x = at.x();
    painter.drawLine(QPointF(x, at.y()), QPointF(x, at.y() + height));
    for (const double column : columns_) {
        x += column;
        painter.drawLine(QPointF(x, at.y()), QPointF(x, at.y() + height));
    }
}

} // namespace sorvanta::exports
