#include "exports/xlsx_sheet.h"

#include "report/model_text.h"

#include <algorithm>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

// Excel measures a column in the width of a digit; a Chinese character takes two.
bool IsWide(uint c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int TextWidth(const QString& text) {
    int width = 0;
    for (const uint c : text.toUcs4()) {
        width += IsWide(c) ? 2 : 1;
    }
    return width;
}

// The figure a cell holds: as the window rounds it, a figure the user typed whole so that it
// reads back as typed, money to the fen.
double FigureOf(const report::Cell& cell, bool money) {
    const double value = cell.typed ? cell.value : report::ShownValue(cell);
    return money ? ShownInXlsx(value, XlsxShape::TwoDecimals) : value;
}

} // namespace

// XML 1.0 forbids U+FFFE, U+FFFF and lone surrogates, and the library writes them as they
// come: one of them in a cell makes the whole workbook unreadable. A plan's fields never hold
// them; a text that still does shows the replacement character there instead. (The library
// escapes the C0 controls itself.)
QByteArray XlsxText(const QString& text) {
    QString out = text;
    for (qsizetype at = 0; at < out.size(); ++at) {
        const QChar c = out[at];
        if (c.isHighSurrogate() && at + 1 < out.size() && out[at + 1].isLowSurrogate()) {
            ++at;
        } else if (c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF) {
            out[at] = QChar::ReplacementCharacter;
        }
    }
    return out.toUtf8();
}

XlsxSheet::XlsxSheet(lxw_workbook* book, const QString& name, XlsxFormats* formats,
                     lxw_error* failure)
    : formats_(formats), failure_(failure) {
    sheet_ = workbook_add_worksheet(book, name.toUtf8().constData());
    if (sheet_ == nullptr && *failure_ == LXW_NO_ERROR) {
        *failure_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    if (sheet_ != nullptr) {
        // Printed as the PDF is: A4 across, each sheet one page wide, so that a quote printed
        // from the spreadsheet keeps its columns together.
        worksheet_set_paper(sheet_, 9);
        worksheet_set_landscape(sheet_);
        worksheet_fit_to_pages(sheet_, 1, 0);
    }
}

void XlsxSheet::Note(int row, int column, const QString& text, bool bold, bool isShort) {
    if (sheet_ != nullptr && !text.isEmpty()) {
        Check(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column),
                                     XlsxText(text).constData(), formats_->Plain(bold, isShort)));
    }
}

void XlsxSheet::Text(int row, int column, const QString& text, bool bold, bool isShort) {
    Note(row, column, text, bold, isShort);
    Widen(column, TextWidth(text));
}

void XlsxSheet::Number(int row, int column, const Figure& figure) {
    if (sheet_ != nullptr) {
        Check(worksheet_write_number(
            sheet_, lxw_row_t(row), lxw_col_t(column), figure.value,
            formats_->Figure(figure.shape, figure.bold, figure.isShort, figure.isOver)));
    }
    Widen(column, TextWidth(ShownTextInXlsx(figure.value, figure.shape)) +
                      (figure.isShort ? 5 : 0) + (figure.isOver ? 9 : 0));
}

void XlsxSheet::Formula(int row, int column, const QString& formula, const Figure& figure) {
    if (sheet_ != nullptr) {
        Check(worksheet_write_formula_num(
            sheet_, lxw_row_t(row), lxw_col_t(column), (u'=' + formula).toUtf8().constData(),
            formats_->Figure(figure.shape, figure.bold, figure.isShort, figure.isOver),
            figure.value));
    }
    Widen(column, TextWidth(ShownTextInXlsx(figure.value, figure.shape)) +
                      (figure.isShort ? 5 : 0) + (figure.isOver ? 9 : 0));
}

void XlsxSheet::Date(int row, int column, QDate date) {
    if (sheet_ == nullptr || !date.isValid()) {
        return;
    }
    // A date, unlike a text, does not run over into the next cell: its column fits it.
    Widen(column, TextWidth(date.toString(u"yyyy-MM-dd"_s)));
    lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
    Check(worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(column), &when,
                                   formats_->Date()));
}

void XlsxSheet::Headings(int row, const QStringList& headings) {
    for (int column = 0; column < headings.size(); ++column) {
        Text(row, column, headings.at(column), true);
    }
    if (sheet_ != nullptr) {
        worksheet_freeze_panes(sheet_, lxw_row_t(row + 1), 0);
    }
}

// A cell of the plan's tables: a number cell rounded as the window shows it, a text, the
// window's dash where there is no figure.
void XlsxSheet::Put(int row, int column, const report::Cell& cell, bool bold, bool money) {
    switch (cell.kind) {
    case report::Cell::Kind::Blank:
        return;
    case report::Cell::Kind::NoFigure:
        Text(row, column, report::Dash(), bold);
        return;
    case report::Cell::Kind::Text:
        Text(row, column, cell.text, bold, cell.isShort);
        return;
    case report::Cell::Kind::Number:
        break;
    }
    const XlsxShape shape = money ? XlsxShape::TwoDecimals : ShapeOf(cell);
    Number(row, column, {FigureOf(cell, money), shape, bold, cell.isShort, cell.isOver});
}

int XlsxSheet::Put(const XlsxPlace& place, const XlsxTableWork& work,
                   const QStringList& moreHeadings) {
    const report::Table& table = place.Table();
    const QList<qsizetype>& columns = place.Columns();
    QStringList headings;
    for (const qsizetype column : columns) {
        headings << table.columns.at(column).heading;
    }
    Headings(place.Top(), headings + moreHeadings);
    for (const qsizetype at : place.Rows()) {
        const report::Row& from = table.rows.at(at);
        const int row = place.SheetRow(at);
        const bool bold = from.total || from.money != report::MoneySum::None;
        for (int column = 0; column < columns.size(); ++column) {
            const report::Cell& cell = from.cells.value(columns.at(column));
            const bool money = work.money.contains(columns.at(column));
            const QString formula =
                work.formula && cell.IsNumber() ? work.formula(at, columns.at(column)) : QString();
            if (!formula.isEmpty()) {
                const XlsxShape shape = money ? XlsxShape::TwoDecimals : ShapeOf(cell);
                Formula(row, column, formula,
                        {FigureOf(cell, money), shape, bold, cell.isShort, cell.isOver});
            } else if (from.total && cell.IsNumber()) {
                SumAbove(place, row, column, columns.at(column), cell);
            } else {
                Put(row, column, cell, bold, money);
            }
        }
    }
    return place.Top() + 1 + int(place.Rows().size());
}

void XlsxSheet::FitColumns() {
    if (sheet_ == nullptr) {
        return;
    }
    for (std::size_t column = 0; column < widths_.size(); ++column) {
        const double width = std::min(widths_[column] + 2, 80);
        Check(worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr));
    }
}

// The sum of the figures of the rows above `row`, as Excel adds what it shows; nothing where
// there are no rows to add.
void XlsxSheet::SumAbove(const XlsxPlace& place, int row, int column, qsizetype from,
                         const report::Cell& total) {
    const int first = place.Top() + 1;
    if (row == first) {
        return;
    }
    const report::Table& table = place.Table();
    double sum = 0;
    for (const qsizetype at : place.Rows()) {
        const report::Cell& cell = table.rows.at(at).cells.value(from);
        if (!table.rows.at(at).total && cell.IsNumber()) {
            sum += report::ShownValue(cell);
        }
    }
    const XlsxShape shape = ShapeOf(total.decimals);
    const QString letter = XlsxColumnName(column);
    Formula(row, column, u"SUM(%1%2:%1%3)"_s.arg(letter).arg(first + 1).arg(row),
            {ShownInXlsx(sum, shape), shape, true});
}

void XlsxSheet::Check(lxw_error result) {
    if (result != LXW_NO_ERROR && *failure_ == LXW_NO_ERROR) {
        *failure_ = result;
    }
}

void XlsxSheet::Widen(int column, int width) {
    if (std::size_t(column) >= widths_.size()) {
        widths_.resize(std::size_t(column) + 1, 0);
    }
    widths_[std::size_t(column)] = std::max(widths_[std::size_t(column)], width);
}

} // namespace sorvanta::exports
