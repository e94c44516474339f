/*
 * Lays a plan out as one A4 page of PDF text. Flatten turns the plan document into plain lines, a
 * layout table and notes. Extent measures these at a font size through ColumnStarts, and
 * WritePlanPdf shrinks the font until that measure fits the page. It then draws the lines, a blank
 * step, the table at those column starts, a blank step and the notes. The page goes through a
 * QSaveFile that is committed only after the painter has ended.
 */
#include "ui/plan_window/plan_pdf.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// TrueType faces only: the PDF writer embeds those as text, while it draws the outlines of
// other faces as shapes that no reader can search or copy.
QFont PlanFont() {
    QFont font;
    // Qt tries the families in order, so the first one installed is used.
    font.setFamilies({u"微软雅黑"_s, u"Microsoft YaHei"_s, u"宋体"_s, u"SimSun"_s,
                      u"WenQuanYi Micro Hei"_s, u"AR PL UMing CN"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(11);
    return font;
}

// The plan as three runs of text drawn one below the other; only the table's cells are aligned in
// columns.
struct Flat {
    QStringList lines;
    QList<QStringList> table;
    QStringList notes;
};

constexpr double kMarginMm = 20;
constexpr double kLineSpacing = 1.5;
// The gap between table columns, counted in line heights of the font.
constexpr double kColumnGapEm = 2;

// Where each table column starts, from the widest cell of the column before it.
QList<double> ColumnStarts(const QList<QStringList>& table, const QFontMetricsF& metrics) {
    QList<double> widths;
    for (const QStringList& row : table) {
        // Rows may differ in length: the widths grow to the longest row, and each new column
        // starts at zero.
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (qsizetype column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], metrics.horizontalAdvance(row[column]));
        }
    }
    QList<double> starts;
    double x = 0;
    for (const double width : widths) {
        starts << x;
        x += width + kColumnGapEm * metrics.height();
    }
    // The trailing gap is taken back, so the last entry is where the table ends. With widths 30
    // and 50 and a line height of 10, the gap is 20: starts 0 and 50, edge 100. An empty table
    // gives -20, which leaves the width to the lines.
    starts << x - kColumnGapEm * metrics.height(); // the table's right edge
    return starts;
}

// The document's size in a font: widest line and total height.
QSizeF Extent(const Flat& document, const QFontMetricsF& metrics) {
    double widest = ColumnStarts(document.table, metrics).last();
    for (const QStringList& lines : {document.lines, document.notes}) {
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
    }
    // The two extra steps are the blank lines drawn before and after the table. For example, 5
    // lines, 4 rows and 3 notes take 14 steps of 1.5 line heights.
    const auto lineCount =
        document.lines.size() + 1 + document.table.size() + 1 + document.notes.size();
    return {widest, metrics.height() * kLineSpacing * double(lineCount)};
}

// Until the paged layout: the document as lines, the layout table and notes.
Flat Flatten(const PlanDocument& document) {
    Flat flat;
    flat.lines << document.title;
    for (const PlanFigure& figure : document.header) {
        // Header figures read as label：value with a full-width colon, and group rows join their
        // cells with two spaces.
        flat.lines << figure.label + u'：' + figure.value;
    }
    for (const QStringList& row : document.groups.rows) {
        flat.lines << row.join(u"  "_s);
    }
    for (const PlanFigure& figure : document.totals) {
        flat.lines << figure.label + u'：' + figure.value + u' ' + figure.unit;
    }
    // The headings go in as the first row, so they share the column starts of the rows under them.
    flat.table << document.layouts.headings;
    flat.table << document.layouts.rows;
    flat.notes << document.recorder << document.assumptions << document.disclaimer;
    return flat;
}

} // namespace

bool WritePlanPdf(const QString& path, const PlanDocument& plan, QString* error) {
    const Flat document = Flatten(plan);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(plan.title);
        writer.setCreator(u"Sorvanta"_s);
        QPainter painter;
        if (!painter.begin(&writer)) {
            *error = u"无法生成PDF"_s;
            // Nothing written so far is kept under the target's name.
            file.cancelWriting();
            return false;
        }
        // One page: should a face run wider than the page, the text gets smaller until it fits.
        QFont font = PlanFont();
        // Each try measures in the writer's own units, so the extent compares directly with the
        // page's printable width and height. If all ten tries fail, the font has been shrunk ten
        // times, to 11 pt × 0.85^10 (about 2.2 pt), and it is drawn at that size without another
        // check.
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QSizeF extent = Extent(document, QFontMetricsF(font, &writer));
            if (extent.width() <= writer.width() && extent.height() <= writer.height()) {
                break;
            }
            font.setPointSizeF(font.pointSizeF() * 0.85);
        }
        painter.setFont(font);
        const QFontMetricsF metrics(font, &writer);
        const double step = metrics.height() * kLineSpacing;
        // Text is drawn at its baseline, so starting at the ascent puts the top of the first line
        // at the top margin.
        double y = metrics.ascent();
        for (const QString& line : document.lines) {
            painter.drawText(QPointF(0, y), line);
            y += step;
        }
        y += step;
        const QList<double> starts = ColumnStarts(document.table, metrics);
        for (const QStringList& row : document.table) {
            for (qsizetype column = 0; column < row.size(); ++column) {
                painter.drawText(QPointF(starts[column], y), row[column]);
            }
            y += step;
        }
        y += step;
        for (const QString& note : document.notes) {
            painter.drawText(QPointF(0, y), note);
            y += step;
        }
        // The painter ends and the writer leaves scope before the commit, so the finished PDF is
        // what gets renamed into place.
        painter.end();
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace sorvanta::ui
