#include "exports/plan_pdf.h"

#include "exports/picture_reader.h"
#include "exports/plan_export.h"
#include "exports/plan_pdf_table.h"
#include "exports/raised_digits.h"
#include "project/file_writer.h"
#include "report/marks.h"
#include "report/recorder_tables.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <optional>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

// Landscape: the groups' columns then read at 9 points with no heading broken
// more than once, where an upright page would need 7 points and wrapped choices.
constexpr QPageLayout::Orientation kOrientation = QPageLayout::Landscape;
constexpr double kSideMarginMm = 15;
constexpr double kTopMarginMm = 12;
constexpr double kBottomMarginMm = 9;

constexpr double kTitlePt = 18;
constexpr double kSectionPt = 11.5;
constexpr double kBodyPt = 10;
constexpr double kTablePt = 9;
constexpr double kSmallestTablePt = 6.5;
constexpr double kMarginalPt = 8; // the running head and the page numbers
// The logo takes at most this part of the head's width.
constexpr double kLogoWidthParts = 6;
// The space above a section's heading, and between the heading and what it heads, in
// lines of the body text.
constexpr double kSectionGapLines = 0.9;
constexpr double kHeadingGapLines = 0.35;
// Between two tables set beside each other.
constexpr double kSideBySideGapPt = 28;
// A row set in pieces starts on a page only where this many of its lines fit, rather than
// leave one or two lines alone at the page's foot.
constexpr qsizetype kLeastLinesOfPiece = 3;

const QColor kText(0x1A, 0x1A, 0x1A);
const QColor kHeadingColour(0x1F, 0x38, 0x64);
const QColor kQuiet(0x59, 0x59, 0x59);
const QColor kShort(report::kWarningRgb); // days short of the asked ones, as the window marks them

// TrueType faces only: the PDF writer embeds those as text, while it draws the outlines of
// other faces as shapes that no reader can search or copy.
QFont PlanFont(double points, bool bold = false) {
    QFont font;
    font.setFamilies({u"微软雅黑"_s, u"Microsoft YaHei"_s, u"宋体"_s, u"SimSun"_s,
                      u"WenQuanYi Micro Hei"_s, u"AR PL UMing CN"_s});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The totals as a table of two columns without headings: each label beside its figure
// and unit.
report::TextTable TotalsTable(const QList<report::PlanFigure>& totals) {
    report::TextTable table;
    for (const report::PlanFigure& figure : totals) {
        table.rows << QStringList{
            figure.label, figure.unit.isEmpty() ? figure.value : figure.value + u' ' + figure.unit};
    }
    return table;
}

// The cells of a table as the window shows it whose days fall short, or whose disks write more
// than they are rated for: (column, row) each.
QList<QPoint> ShortCells(const report::Table& table) {
    QList<QPoint> cells;
    const QList<qsizetype> rows = report::RowsIn(table, report::kWindow);
    const QList<qsizetype> columns = report::ColumnsIn(table, report::kWindow);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        for (qsizetype column = 0; column < columns.size(); ++column) {
            const report::Cell cell = table.rows.at(rows.at(row)).cells.value(columns.at(column));
            if (cell.isShort || cell.isOver) {
                cells << QPoint(int(column), int(row));
            }
        }
    }
    return cells;
}

// The layouts' table with the chosen layout's row alone, and without the mark of the one the
// plan recommends; no rows where none is chosen.
report::Table ChosenLayout(const report::Table& layouts) {
    report::Table chosen;
    const qsizetype recommended = layouts.ColumnOf(report::layout_column::kRecommended);
    for (qsizetype column = 0; column < layouts.columns.size(); ++column) {
        if (column != recommended) {
            chosen.columns << layouts.columns.at(column);
        }
    }
    if (layouts.markedRow >= 0 && layouts.markedRow < layouts.rows.size()) {
        report::Row row = layouts.rows.at(layouts.markedRow);
        if (recommended >= 0 && recommended < row.cells.size()) {
            row.cells.removeAt(recommended);
        }
        chosen.rows << row;
    }
    return chosen;
}

// Lays the plan out on pages and, given a painter, draws them. Run once without a painter to
// learn the number of pages for the foot of each, then once with one.
class PlanPages {
public:
    PlanPages(QPdfWriter& writer, const report::PlanReport& document)
        : writer_(writer), document_(document), logo_(ReadPicture(document.logo).image),
          groups_(report::ShownTable(document.groups, document.separator), PlanFont(kTablePt),
                  &writer, writer.width(), PdfTable::Fit::Full, kSmallestTablePt),
          totals_(TotalsTable(document.totals), PlanFont(kTablePt), &writer, writer.width(),
                  PdfTable::Fit::Natural, kSmallestTablePt),
          chosen_(report::ShownTable(ChosenLayout(document.layouts), document.separator),
                  PlanFont(kTablePt), &writer, writer.width(), PdfTable::Fit::Natural,
                  kSmallestTablePt),
          layouts_(MarkedLayouts(report::ShownTable(document.layouts, document.separator)),
                   PlanFont(kTablePt), &writer, writer.width(), PdfTable::Fit::Natural,
                   kSmallestTablePt),
          order_(report::ShownTable(document.order, document.separator), PlanFont(kTablePt),
                 &writer, writer.width(), PdfTable::Fit::Natural, kSmallestTablePt),
          recorders_(report::ShownTable(document.recorders, document.separator), PlanFont(kTablePt),
                     &writer, writer.width(), PdfTable::Fit::Full, kSmallestTablePt) {
        groups_.MarkShort(ShortCells(document.groups));
        recorders_.MarkShort(ShortCells(document.recorders));
        layouts_.MarkShort(ShortCells(document.layouts));
        chosen_.MarkShort(ShortCells(ChosenLayout(document.layouts)));
        // Set only when asked for: a large site's sheet runs to tens of thousands of rows.
        if (document.settingsAppendix && !document.settings.rows.isEmpty()) {
            settings_.emplace(report::ShownTable(document.settings, document.separator),
                              PlanFont(kTablePt), &writer, writer.width(), PdfTable::Fit::Full,
                              kSmallestTablePt);
            settings_->MarkShort(ShortCells(document.settings));
        }
    }

    int Set(QPainter* painter, int pageCount) {
        painter_ = painter;
        pageCount_ = pageCount;
        page_ = 0;
        StartPage();
        Title();
        // What to buy first: it is what the customer signs for.
        if (order_.RowCount() > 0) {
            const QFont warning = PlanFont(kBodyPt, true);
            const double shortage =
                document_.shortage.isEmpty() ? 0 : ParagraphHeight(document_.shortage, warning);
            Section(kOrderPart, shortage + TableHeight(order_));
            if (!document_.shortage.isEmpty()) {
                Paragraph(document_.shortage, warning, kShort);
            }
            Table(order_, true);
        }
        if (groups_.RowCount() > 0) {
            Section(kGroupsPart, Opening(groups_));
            Table(groups_, false);
        }
        if (recorders_.RowCount() > 0) {
            Section(kRecordersPart, Opening(recorders_));
            Table(recorders_, false);
        }
        // The customer signs for the layout chosen; the others are for whoever asks why.
        if (chosen_.RowCount() > 0) {
            SideBySide(kTotalsPart, totals_, kLayoutsPart, chosen_);
        } else {
            Section(kTotalsPart, TableHeight(totals_));
            Table(totals_, true);
        }
        const QFont body = PlanFont(kBodyPt);
        if (!document_.recorder.isEmpty()) {
            Section(kRecorderPart, 2 * LineHeight(body));
            for (const QString& line : document_.recorder) {
                Paragraph(line, body, kText);
            }
        }
        if (!document_.assumptions.isEmpty()) {
            Section(kBasisPart, 2 * LineHeight(body));
            Paragraph(document_.assumptions.join(QString()), body, kText);
        }
        if (!document_.installerNote.trimmed().isEmpty()) {
            Section(kNotesPart, 2 * LineHeight(body));
            for (const QString& line : document_.installerNote.trimmed().split(u'\n')) {
                Paragraph(line, body, kText);
            }
        }
        Signatures();
        if (document_.comparisonAppendix && layouts_.RowCount() > 0) {
            Appendix();
        }
        if (settings_) {
            SettingsAppendix();
        }
        return page_;
    }

private:
    double Pt(double points) const { return points * writer_.resolution() / 72.0; }

    double LineHeight(const QFont& font) const { return QFontMetricsF(font, &writer_).height(); }

    double Width() const { return writer_.width(); }

    // The lowest any block reaches.
    double Bottom() const { return writer_.height() - LineHeight(PlanFont(kMarginalPt)); }

    static double TableHeight(const PdfTable& table) {
        double height = table.HeaderHeight();
        for (qsizetype row = 0; row < table.RowCount(); ++row) {
            height += table.RowHeight(row);
        }
        return height;
    }

    void Text(QPointF baseline, const QString& text, const QFont& font, const QColor& colour) {
        if (painter_ != nullptr) {
            painter_->setFont(font);
            painter_->setPen(colour);
            DrawLine(*painter_, baseline, text);
        }
    }

    void Rule(double y, double widthPt, const QColor& colour) {
        if (painter_ != nullptr) {
            painter_->setPen(QPen(colour, Pt(widthPt)));
            painter_->drawLine(QPointF(0, y), QPointF(Width(), y));
        }
    }

    // On every page a line with who made the plan and for whom, its number and the page's,
    // so that a loose page still says whose plan it is and where it belongs.
    void StartPage() {
        ++page_;
        y_ = 0;
        const QFont font = PlanFont(kMarginalPt);
        const QFontMetricsF metrics(font, &writer_);
        QStringList left;
        for (const QString& part : {document_.company, document_.customer, document_.site}) {
            if (!part.isEmpty()) {
                left << part;
            }
        }
        if (left.isEmpty()) {
            left << document_.title;
        }
        QString right = u"第 %1 页 / 共 %2 页"_s.arg(page_).arg(pageCount_);
        if (!document_.planNumber.isEmpty()) {
            right = u"方案编号 "_s + document_.planNumber + u"　"_s + right;
        }
        // The company's logo first, its text beside it: as tall as two lines of the head at
        // most, and as wide as a sixth of it, so that a long, flat logo shrinks rather than
        // push whose plan it is off the line.
        double indent = 0;
        double height = metrics.height();
        if (!logo_.isNull()) {
            const QSizeF box(Width() / kLogoWidthParts, 2 * metrics.height());
            const QSizeF size = QSizeF(logo_.size()).scaled(box, Qt::KeepAspectRatio);
            height = std::max(height, size.height());
            if (painter_ != nullptr) {
                painter_->drawImage(QRectF(QPointF(0, (height - size.height()) / 2), size), logo_);
            }
            indent = size.width() + Pt(6);
        }
        const double baseline = height - metrics.descent();
        const QString head = metrics.elidedText(
            left.join(u"　"_s), Qt::ElideRight,
            Width() - indent - metrics.horizontalAdvance(right) - Pt(kMarginalPt * 2));
        Text(QPointF(indent, baseline), head, font, kQuiet);
        Text(QPointF(Width() - metrics.horizontalAdvance(right), baseline), right, font, kQuiet);
        y_ = height + Pt(2);
        Rule(y_, 0.4, kQuiet);
        y_ += Pt(8);
        pageTop_ = y_;
    }

    // Where the plan's maker, its checker and the customer sign, each with the date: kept
    // together on one page.
    void Signatures() {
        const QFont body = PlanFont(kBodyPt);
        const QFontMetricsF metrics(body, &writer_);
        const double line = metrics.height() * 1.25;
        const double height = HeadingHeight() + 3 * line + Pt(12);
        y_ += kSectionGapLines * LineHeight(body);
        EnsureRoom(height);
        Heading(kSignaturesPart, 0);
        y_ += HeadingHeight() + Pt(4);
        const double third = Width() / 3;
        const std::array<QString, 3> roles = {u"编制"_s, u"审核"_s, u"客户确认"_s};
        for (std::size_t i = 0; i < roles.size(); ++i) {
            const double x = double(i) * third;
            const double ruleFrom = x + metrics.horizontalAdvance(u"签名："_s);
            const double ruleTo = x + third - Pt(18);
            Text(QPointF(x, y_ + metrics.ascent()), roles[i], PlanFont(kBodyPt, true), kText);
            Text(QPointF(x, y_ + line + metrics.ascent()), u"签名："_s, body, kText);
            Text(QPointF(x, y_ + 2 * line + metrics.ascent()), u"日期："_s, body, kText);
            if (painter_ != nullptr) {
                painter_->setPen(QPen(kText, Pt(0.5)));
                for (int row = 1; row <= 2; ++row) {
                    const double under = y_ + row * line + metrics.ascent() + Pt(2);
                    painter_->drawLine(QPointF(ruleFrom, under), QPointF(ruleTo, under));
                }
            }
        }
        y_ += 3 * line;
    }

    // The layouts compared, on a page of its own after the signatures, with the rule a layout
    // is recommended by and what it says of the chosen one.
    void Appendix() {
        NewPage();
        Heading(kAppendixPart, 0);
        y_ += HeadingHeight();
        Table(layouts_, true);
        const QFont body = PlanFont(kBodyPt);
        if (!document_.adviceRule.isEmpty()) {
            y_ += Pt(4);
            Paragraph(document_.adviceRule, body, kText);
        }
        if (!document_.adviceNote.isEmpty()) {
            Paragraph(document_.adviceNote, PlanFont(kBodyPt, true), kShort);
        }
    }

    // What the installer sets each recorder to, from a page of its own after the rest: the
    // customer's part of the plan ends with the signatures.
    void SettingsAppendix() {
        NewPage();
        Heading(kSettingsAppendixPart, 0);
        y_ += HeadingHeight();
        Table(*settings_, false);
    }

    void NewPage() {
        if (painter_ != nullptr) {
            writer_.newPage();
        }
        StartPage();
    }

    void EnsureRoom(double height) {
        if (y_ + height > Bottom() && y_ > Pt(40)) {
            NewPage();
        }
    }

    // The title, and the hand-over fields two to a line under it.
    void Title() {
        const QFont title = PlanFont(kTitlePt, true);
        const QFontMetricsF titleMetrics(title, &writer_);
        // Under the page's head.
        Text(QPointF((Width() - titleMetrics.horizontalAdvance(document_.title)) / 2,
                     y_ + titleMetrics.ascent()),
             document_.title, title, kText);
        y_ += titleMetrics.height() + Pt(10);

        const QFont body = PlanFont(kBodyPt);
        const QFontMetricsF metrics(body, &writer_);
        const double half = Width() / 2;
        for (qsizetype i = 0; i < document_.header.size(); i += 2) {
            double lowest = y_;
            for (qsizetype j = i; j < std::min(i + 2, document_.header.size()); ++j) {
                const report::PlanFigure& field = document_.header[j];
                double top = y_;
                for (const QString& line :
                     BreakText(field.label + u'：' + field.value, body, &writer_, half - Pt(12))) {
                    Text(QPointF(double(j - i) * half, top + metrics.ascent()), line, body, kText);
                    top += metrics.height() * 1.2;
                }
                lowest = std::max(lowest, top);
            }
            y_ = lowest;
        }
        y_ += Pt(4);
        Rule(y_, 0.8, kHeadingColour);
        y_ += Pt(4);
    }

    double HeadingHeight() const {
        return LineHeight(PlanFont(kSectionPt, true)) +
               kHeadingGapLines * LineHeight(PlanFont(kBodyPt));
    }

    void Heading(QStringView heading, double x) {
        const QFont font = PlanFont(kSectionPt, true);
        Text(QPointF(x, y_ + QFontMetricsF(font, &writer_).ascent()), heading.toString(), font,
             kHeadingColour);
    }

    // A part's heading, on the page of the first `following` of what it heads.
    void Section(QStringView heading, double following) {
        y_ += kSectionGapLines * LineHeight(PlanFont(kBodyPt));
        EnsureRoom(HeadingHeight() + following);
        Heading(heading, 0);
        y_ += HeadingHeight();
    }

    // Two small tables under their headings beside each other where the page is wide enough
    // for both, else one under the other.
    void SideBySide(QStringView leftHeading, const PdfTable& left, QStringView rightHeading,
                    const PdfTable& right) {
        const double gap = Pt(kSideBySideGapPt);
        if (left.Width() + gap + right.Width() > Width()) {
            Section(leftHeading, TableHeight(left));
            Table(left, true);
            Section(rightHeading, TableHeight(right));
            Table(right, true);
            return;
        }
        y_ += kSectionGapLines * LineHeight(PlanFont(kBodyPt));
        EnsureRoom(HeadingHeight() + std::max(TableHeight(left), TableHeight(right)));
        Heading(leftHeading, 0);
        Heading(rightHeading, left.Width() + gap);
        y_ += HeadingHeight();
        const double top = y_;
        Table(left, true);
        const double leftBottom = y_;
        y_ = top;
        Table(right, true, left.Width() + gap);
        y_ = std::max(y_, leftBottom);
    }

    // A table from here down, its heading row again at the top of each further page; a table
    // kept whole starts on a new page when this one has no room for all of it.
    void Table(const PdfTable& table, bool whole, double x = 0) {
        if (whole) {
            EnsureRoom(TableHeight(table));
        }
        double top = y_;
        const auto header = [&] {
            if (painter_ != nullptr) {
                table.DrawHeader(*painter_, QPointF(x, y_));
            }
            y_ += table.HeaderHeight();
        };
        const auto rules = [&] {
            if (painter_ != nullptr) {
                table.DrawColumnRules(*painter_, QPointF(x, top), y_ - top);
            }
        };
        const auto turn = [&] {
            rules();
            NewPage();
            top = y_;
            header();
        };
        header();
        for (qsizetype row = 0; row < table.RowCount(); ++row) {
            const bool breaks = Breaks(table, row);
            if (y_ + table.RowHeight(row) > Bottom() &&
                (!breaks || table.LinesWithin(row, Bottom() - y_) < kLeastLinesOfPiece)) {
                turn();
            }
            if (!breaks) {
                if (painter_ != nullptr) {
                    table.DrawRow(*painter_, row, QPointF(x, y_));
                }
                y_ += table.RowHeight(row);
                continue;
            }
            // The row's lines from where the last page left off, as many as this page holds;
            // at least one, so that a page always moves the row on.
            for (qsizetype first = 0; first < table.RowLines(row);) {
                if (first > 0) {
                    turn();
                }
                const qsizetype count = std::clamp<qsizetype>(table.LinesWithin(row, Bottom() - y_),
                                                              1, table.RowLines(row) - first);
                if (painter_ != nullptr) {
                    table.DrawRowPiece(*painter_, row, first, count, QPointF(x, y_));
                }
                y_ += table.PieceHeight(row, count);
                first += count;
            }
        }
        rules();
    }

    // Whether a row is taller than a page holds under the table's heading row, and so is set
    // in pieces over as many pages as it takes.
    bool Breaks(const PdfTable& table, qsizetype row) const {
        return pageTop_ + table.HeaderHeight() + table.RowHeight(row) > Bottom();
    }

    // The room a table's heading row and its first row ask for under the heading of their
    // part: the first row whole, or the first lines of one that is set in pieces anyway.
    double Opening(const PdfTable& table) const {
        return table.HeaderHeight() +
               (Breaks(table, 0) ? table.PieceHeight(0, kLeastLinesOfPiece) : table.RowHeight(0));
    }

    double ParagraphHeight(const QString& text, const QFont& font) const {
        return double(BreakText(text, font, &writer_, Width()).size()) *
               QFontMetricsF(font, &writer_).height() * 1.25;
    }

    void Paragraph(const QString& text, const QFont& font, const QColor& colour) {
        const QFontMetricsF metrics(font, &writer_);
        const double step = metrics.height() * 1.25;
        for (const QString& line : BreakText(text, font, &writer_, Width())) {
            EnsureRoom(step);
            Text(QPointF(0, y_ + metrics.ascent()), line, font, colour);
            y_ += step;
        }
    }

    QPdfWriter& writer_;
    const report::PlanReport& document_;
    QImage logo_;
    PdfTable groups_;
    PdfTable totals_;
    PdfTable chosen_;
    PdfTable layouts_;
    PdfTable order_;
    PdfTable recorders_;
    std::optional<PdfTable> settings_;
    QPainter* painter_ = nullptr;
    int page_ = 0;
    int pageCount_ = 0;
    double y_ = 0;
    double pageTop_ = 0; // where a page's text starts, under its head
};

} // namespace

QByteArray PlanPdf(const report::PlanReport& document, QString* error) {
    // Made whole in memory first, then written as one file, so that a full disk is seen
    // however the PDF writer passes its bytes on.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), kOrientation,
                        QMarginsF(kSideMarginMm, kTopMarginMm, kSideMarginMm, kBottomMarginMm),
                        QPageLayout::Millimeter));
        writer.setTitle(document.title);
        writer.setCreator(u"Sorvanta"_s);
        PlanPages pages(writer, document);
        const int pageCount = pages.Set(nullptr, 0);
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error != nullptr) {
                *error = u"无法生成PDF"_s;
            }
            return {};
        }
        painter.setRenderHint(QPainter::Antialiasing);
        pages.Set(&painter, pageCount);
        painter.end();
    }
    return buffer.data();
}

bool WritePlanPdf(const QString& path, const report::PlanReport& document, QString* error) {
    const QByteArray bytes = PlanPdf(document, error);
    return !bytes.isEmpty() && project::WriteFileWhole(path, bytes, error);
}

} // namespace sorvanta::exports
