#pragma once

#include "exports/plan_report.h"

#include <QFont>
#include <QList>
#include <QPointF>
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

    PdfTable(const PlanTable& table, const QFont& font, QPaintDevice* device, double width, Fit fit,
             double smallestPointSize);

    double Width() const { return width_; }
    double HeaderHeight() const { return headerHeight_; }
    qsizetype RowCount() const { return rows_.size(); }
    double RowHeight(qsizetype row) const { return rows_.at(row).height; }
    const QFont& Font() const { return font_; }

    // Each draws with its top left corner at `at`: the heading row in its box, a row with
    // the rule under it.
    void DrawHeader(QPainter& painter, QPointF at) const;
    void DrawRow(QPainter& painter, qsizetype row, QPointF at) const;
    // The rules between the columns and at both sides, over a stretch of rows on one page.
    void DrawColumnRules(QPainter& painter, QPointF at, double height) const;

private:
    struct Row {
        QList<QStringList> cells; // each cell's lines
        double height = 0;
        bool strong = false; // the total row or the marked row: bold and shaded
        bool total = false;  // ruled off from the rows above it
    };

    void Measure(const PlanTable& table, double width, Fit fit, double smallestPointSize);
    QFont FontOf(bool strong) const;
    double Padding() const;
    double LineHeight(bool strong) const;
    void DrawLines(QPainter& painter, const QStringList& lines, const QFont& font, double left,
                   double top, double width, bool centred) const;

    QFont font_;
    QPaintDevice* device_;
    QList<QStringList> headings_; // each broken before its unit
    QList<Row> rows_;
    QList<double> columns_; // widths
    double width_ = 0;
    double headerHeight_ = 0;
};

} // namespace sorvanta::exports
