#pragma once

#include "report/plan_report.h"

#include <QFont>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace sorvanta::exports {

// A text broken into lines at most `width` wide, as the PDF sets it: between words and
// between Chinese characters, inside a word only when the word alone is wider.
QStringList BreakText(const QString& text, const QFont& font, QPaintDevice* device, double width);

// A plan's table set for a PDF page, in the device's units: ruled, its heading row shaded
// and each heading broken before its unit, the total row and the marked row bold and
// shaded. The columns share the width by their contents; when even their narrowest setting
// is too wide, the font shrinks in steps down to `smallestPointSize`, and cells wrap. A
// table without headings has no heading row.
class PdfTable {
public:
    enum class Fit {
        Full,    // spread over the whole width
        Natural, // as wide as the contents, at most the width
    };

    PdfTable(const report::TextTable& table, const QFont& font, QPaintDevice* device, double width,
             Fit fit, double smallestPointSize);

    double Width() const { return width_; }
    double HeaderHeight() const { return headerHeight_; }
    qsizetype RowCount() const { return rows_.size(); }
    double RowHeight(qsizetype row) const { return rows_.at(row).height; }
    // A row taller than a page is set in pieces, a stretch of its lines each: the lines of
    // its tallest cell, and the height of a piece of so many.
    qsizetype RowLines(qsizetype row) const { return rows_.at(row).lines; }
    double PieceHeight(qsizetype row, qsizetype lines) const;
    // The most of a row's lines a piece at most `height` tall holds; none when not even one.
    qsizetype LinesWithin(qsizetype row, double height) const;
    const QFont& Font() const { return font_; }
    // Cells whose days fall short of the asked ones, drawn in red: (column, row) each.
    void MarkShort(const QList<QPoint>& cells) { short_ = cells; }

    // Each draws with its top left corner at `at`: the heading row in its box, a row with
    // the rule under it.
    void DrawHeader(QPainter& painter, QPointF at) const;
    void DrawRow(QPainter& painter, qsizetype row, QPointF at) const;
    // A piece of a row, its lines `first` to `first + count - 1` of every cell, each cell from
    // the piece's top; a cell with fewer lines leaves the rest of the piece empty.
    void DrawRowPiece(QPainter& painter, qsizetype row, qsizetype first, qsizetype count,
                      QPointF at) const;
    // The rules between the columns and at both sides, over a stretch of rows on one page.
    void DrawColumnRules(QPainter& painter, QPointF at, double height) const;

private:
    struct Row {
        QList<QStringList> cells; // each cell's lines
        qsizetype lines = 1;      // of the tallest cell
        double height = 0;
        bool strong = false; // the total row or the marked row: bold and shaded
        bool total = false;  // ruled off from the rows above it
    };

    void Measure(const report::TextTable& table, double width, Fit fit, double smallestPointSize);
    QFont FontOf(bool strong) const;
    double Padding() const;
    double LineHeight(bool strong) const;
    // The row's shading and rules, in a box of its own height or a piece's.
    void DrawRowBox(QPainter& painter, const Row& set, const QRectF& box, bool ruledAbove) const;
    void DrawLines(QPainter& painter, const QStringList& lines, const QFont& font, double left,
                   double top, double width, bool centred) const;
    // The pen of a cell's text: red for days short of the asked ones.
    void CellPen(QPainter& painter, qsizetype row, qsizetype column) const;

    QFont font_;
    QPaintDevice* device_;
    QList<QStringList> headings_; // each broken before its unit
    QList<Row> rows_;
    QList<double> columns_; // widths
    QList<QPoint> short_;
    double width_ = 0;
    double headerHeight_ = 0;
    double topPadding_ = 0; // above and below a row's lines together
};

} // namespace sorvanta::exports
