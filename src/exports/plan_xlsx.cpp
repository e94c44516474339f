#include "exports/plan_xlsx.h"

#include "model/layout_table.h"
#include "model/number_text.h"
#include "report/model_text.h"
#include "report/plan_summary.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <vector>
#include <xlsxwriter.h>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

// The UTF-8 of a text as a workbook's XML may hold it. XML 1.0 forbids U+FFFE, U+FFFF and
// lone surrogates, and the library writes them as they come: one of them in a cell makes the
// whole workbook unreadable. A plan's fields never hold them; a text that still does shows
// the replacement character there instead. (The library escapes the C0 controls itself.)
QByteArray XmlText(const QString& text) {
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

// How a figure is rounded and shown, as the window shows the same figure.
enum class Shape {
    Whole,       // counts and days
    OneDecimal,  // storage a day, a recorder's use
    TwoDecimals, // bitrate, bandwidth, TiB
    UpToThree,   // required and usable TB: at most three decimals, trailing zeros dropped
};

int DecimalsOf(Shape shape) {
    switch (shape) {
    case Shape::Whole:
        return 0;
    case Shape::OneDecimal:
        return 1;
    case Shape::TwoDecimals:
        return 2;
    case Shape::UpToThree:
        break;
    }
    return 3;
}

// The figure as the window reads it: the cell holds that very number, so that what Excel
// shows, sums and compares is what the window showed.
double Shown(double value, Shape shape) {
    return model::ShownWithDecimals(value, DecimalsOf(shape));
}

QString ShownText(double value, Shape shape) {
    if (shape == Shape::UpToThree) {
        return report::FromModel(model::UpToThreeDecimals(value));
    }
    return report::FromModel(model::PatternTextDouble(value, DecimalsOf(shape)));
}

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

// "A", "B", ..., "AA": a column as a formula names it.
QString ColumnName(int column) {
    QString name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        name.prepend(QChar(u'A' + (n - 1) % 26));
    }
    return name;
}

// The formats of one workbook, made once each and reused, as the library wants them.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* Heading() { return Get(std::nullopt, true, false); }
    lxw_format* Plain(bool bold, bool isShort = false) {
        return bold || isShort ? Get(std::nullopt, bold, isShort) : nullptr;
    }
    lxw_format* Figure(Shape shape, bool bold, bool isShort = false, bool isOver = false) {
        return Get(shape, bold, isShort, isOver);
    }
    lxw_format* Date() {
        if (date_ == nullptr) {
            date_ = workbook_add_format(book_);
            format_set_num_format(date_, "yyyy-mm-dd");
            format_set_align(date_, LXW_ALIGN_LEFT);
        }
        return date_;
    }

private:
    lxw_format* Get(std::optional<Shape> shape, bool bold, bool isShort, bool isOver = false) {
        const auto key = std::make_tuple(shape ? int(*shape) : -1, bold, isShort, isOver);
        auto found = made_.find(key);
        if (found != made_.end()) {
            return found->second;
        }
        lxw_format* format = workbook_add_format(book_);
        if (bold) {
            format_set_bold(format);
        }
        if (shape) {
            switch (*shape) {
            case Shape::Whole:
                // Days below the asked ones read "15 不足" as in the window, and stay a number.
                format_set_num_format(format, isShort ? "0\" 不足\"" : "0");
                break;
            case Shape::OneDecimal:
                // A disk's writing beyond its rating reads "200.0 超出负载", and stays a number.
                format_set_num_format(format, isOver ? "0.0\" 超出负载\"" : "0.0");
                break;
            case Shape::TwoDecimals:
                format_set_num_format(format, "0.00");
                break;
            case Shape::UpToThree:
                break; // General shows the three decimals and drops the zeros after them
            }
        }
        if (isShort || isOver) {
            format_set_font_color(format, LXW_COLOR_RED);
        }
        made_.emplace(key, format);
        return format;
    }

    lxw_workbook* book_;
    lxw_format* date_ = nullptr;
    std::map<std::tuple<int, bool, bool, bool>, lxw_format*> made_;
};

// One worksheet being filled: each cell written through here, so that the first failure of
// the library is kept and the columns are sized to what they hold.
class Sheet {
public:
    Sheet(lxw_workbook* book, const QString& name, Formats* formats, lxw_error* failure)
        : formats_(formats), failure_(failure) {
        sheet_ = workbook_add_worksheet(book, name.toUtf8().constData());
        if (sheet_ == nullptr && *failure_ == LXW_NO_ERROR) {
            *failure_ = LXW_ERROR_MEMORY_MALLOC_FAILED;
        }
    }

    // A text that does not widen its column: a line of notes, or a field beside its label,
    // which runs over the empty cells to its right.
    void Note(int row, int column, const QString& text, bool bold = false, bool isShort = false) {
        if (sheet_ != nullptr && !text.isEmpty()) {
            Check(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column),
                                         XmlText(text).constData(),
                                         formats_->Plain(bold, isShort)));
        }
    }

    void Text(int row, int column, const QString& text, bool bold = false, bool isShort = false) {
        Note(row, column, text, bold, isShort);
        Widen(column, TextWidth(text));
    }

    void Number(int row, int column, double value, Shape shape, bool bold = false,
                bool isShort = false, bool isOver = false) {
        const double shown = Shown(value, shape);
        if (sheet_ != nullptr) {
            Check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), shown,
                                         formats_->Figure(shape, bold, isShort, isOver)));
        }
        Widen(column, TextWidth(ShownText(shown, shape)) + (isShort ? 5 : 0) + (isOver ? 9 : 0));
    }

    // The sum of the column from the first row to the last, as a formula carrying its value.
    void Sum(int row, int column, int first, int last, double value, Shape shape) {
        const double shown = Shown(value, shape);
        const QString letter = ColumnName(column);
        const QString formula = u"=SUM(%1%2:%1%3)"_s.arg(letter).arg(first + 1).arg(last + 1);
        if (sheet_ != nullptr) {
            Check(worksheet_write_formula_num(sheet_, lxw_row_t(row), lxw_col_t(column),
                                              formula.toUtf8().constData(),
                                              formats_->Figure(shape, true), shown));
        }
        Widen(column, TextWidth(ShownText(shown, shape)));
    }

    void Date(int row, int column, QDate date) {
        if (sheet_ == nullptr || !date.isValid()) {
            return;
        }
        // A date, unlike a text, does not run over into the next cell: its column fits it.
        Widen(column, TextWidth(date.toString(u"yyyy-MM-dd"_s)));
        lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
        Check(worksheet_write_datetime(sheet_, lxw_row_t(row), lxw_col_t(column), &when,
                                       formats_->Date()));
    }

    // The table's heading row, bold, with the rows above it held in view as the rest scrolls.
    void Headings(int row, const QStringList& headings) {
        for (int column = 0; column < headings.size(); ++column) {
            Text(row, column, headings.at(column), true);
        }
        if (sheet_ != nullptr) {
            worksheet_freeze_panes(sheet_, lxw_row_t(row + 1), 0);
        }
    }

    // A cell of the plan's tables: a number cell rounded as the window shows it, a text, the
    // window's dash where there is no figure.
    void Put(int row, int column, const report::Cell& cell, bool bold) {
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
        Number(row, column, report::ShownValue(cell), ShapeOf(cell.decimals), bold, cell.isShort,
               cell.isOver);
    }

    // A table's rows under its headings at `top`, the columns the workbook shows; a total
    // row's figures are the sums of the rows above as formulas. Returns the row after it.
    int Put(int top, const report::Table& table, const QStringList& moreHeadings = {}) {
        const QList<qsizetype> columns = report::ColumnsIn(table, report::kWorkbook);
        QStringList headings;
        for (const qsizetype column : columns) {
            headings << table.columns.at(column).heading;
        }
        Headings(top, headings + moreHeadings);
        int row = top + 1;
        for (const qsizetype at : report::RowsIn(table, report::kWorkbook)) {
            const report::Row& from = table.rows.at(at);
            for (int column = 0; column < columns.size(); ++column) {
                const report::Cell& cell = from.cells.value(columns.at(column));
                if (from.total && cell.IsNumber()) {
                    SumAbove(table, top + 1, row, column, columns.at(column), cell);
                } else {
                    Put(row, column, cell, from.total);
                }
            }
            ++row;
        }
        return row;
    }

    // Sizes every column to its widest cell, with a little room on either side.
    void FitColumns() {
        if (sheet_ == nullptr) {
            return;
        }
        for (std::size_t column = 0; column < widths_.size(); ++column) {
            const double width = std::min(widths_[column] + 2, 80);
            Check(
                worksheet_set_column(sheet_, lxw_col_t(column), lxw_col_t(column), width, nullptr));
        }
    }

private:
    static Shape ShapeOf(report::Decimals decimals) {
        switch (decimals) {
        case report::Decimals::Whole:
            return Shape::Whole;
        case report::Decimals::One:
            return Shape::OneDecimal;
        case report::Decimals::Two:
        case report::Decimals::Tib:
        case report::Decimals::Needed:
            return Shape::TwoDecimals;
        case report::Decimals::UpToThree:
            break;
        }
        return Shape::UpToThree;
    }

    // The sum of the figures of the rows from `first` to the one before `row`, as Excel adds
    // what it shows; nothing where there are no rows to add.
    void SumAbove(const report::Table& table, int first, int row, int column, qsizetype from,
                  const report::Cell& total) {
        if (row == first) {
            return;
        }
        double sum = 0;
        for (const qsizetype at : report::RowsIn(table, report::kWorkbook)) {
            const report::Cell& cell = table.rows.at(at).cells.value(from);
            if (!table.rows.at(at).total && cell.IsNumber()) {
                sum += report::ShownValue(cell);
            }
        }
        Sum(row, column, first, row - 1, sum, ShapeOf(total.decimals));
    }

    void Check(lxw_error result) {
        if (result != LXW_NO_ERROR && *failure_ == LXW_NO_ERROR) {
            *failure_ = result;
        }
    }

    void Widen(int column, int width) {
        if (std::size_t(column) >= widths_.size()) {
            widths_.resize(std::size_t(column) + 1, 0);
        }
        widths_[std::size_t(column)] = std::max(widths_[std::size_t(column)], width);
    }

    lxw_worksheet* sheet_ = nullptr;
    Formats* formats_;
    lxw_error* failure_;
    std::vector<int> widths_;
};

void OrderSheet(Sheet& sheet, const report::PlanReport& plan) {
    const QStringList labels = {u"客户"_s, u"项目"_s, u"编制人"_s, u"日期"_s};
    const QStringList values = {plan.customer, plan.site, plan.author};
    for (int row = 0; row < labels.size(); ++row) {
        sheet.Text(row, 0, labels.at(row), true);
        if (row < values.size()) {
            sheet.Note(row, 1, values.at(row));
        }
    }
    sheet.Date(3, 1, plan.today);
    int top = 5;
    // What the hardware at hand falls short of, above what is bought: red, as its days are.
    if (!plan.shortage.isEmpty()) {
        sheet.Note(top++, 0, plan.shortage, true, true);
    }
    int row = sheet.Put(top, plan.order) + 1;
    if (plan.recordersFit) {
        sheet.Note(row++, 0, u"录像机台数：%1。"_s.arg(plan.recorderNotes.join(u"；"_s)));
    }
    sheet.Note(row, 0, plan.countNote);
}

void RecorderSheet(Sheet& sheet, const report::PlanReport& plan) {
    sheet.Put(0, plan.recorders);
    if (!plan.recordersFit) {
        sheet.Note(1, 0, plan.recorderNotes.value(0));
    }
}

void LayoutSheet(Sheet& sheet, const report::PlanReport& plan) {
    const QString mark = u"√"_s;
    int row = sheet.Put(0, plan.layouts, {u"所选"_s}) + 1;
    if (plan.layouts.markedRow >= 0) {
        const int column = int(report::ColumnsIn(plan.layouts, report::kWorkbook).size());
        sheet.Text(plan.layouts.markedRow + 1, column, mark, true);
    }
    if (!plan.adviceRule.isEmpty()) {
        sheet.Note(row++, 0, plan.adviceRule);
    }
    // The plan's own layout breaking the rule is a warning, red as days short are.
    sheet.Note(row, 0, plan.adviceNote, false, true);
}

// The workbook written to the file at the path; the library's first failure, if any.
lxw_error WriteWorkbook(const QString& path, const QString& scratch,
                        const report::PlanReport& plan) {
    QByteArray scratchName = QFile::encodeName(scratch);
    lxw_workbook_options options{};
    options.tmpdir = scratchName.data();
    lxw_workbook* book = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (book == nullptr) {
        return LXW_ERROR_MEMORY_MALLOC_FAILED;
    }
    lxw_error failure = LXW_NO_ERROR;

    // Dated by the plan's day, not the clock, so that the same plan gives the same bytes.
    QByteArray title = XmlText(u"视频监控存储方案"_s);
    QByteArray subject = XmlText(plan.site);
    QByteArray author = XmlText(plan.author);
    QByteArray company = XmlText(plan.customer);
    lxw_doc_properties properties{};
    properties.title = title.data();
    properties.subject = subject.data();
    properties.author = author.data();
    properties.company = company.data();
    const QDate day = plan.today.isValid() ? plan.today : QDate(2000, 1, 1);
    properties.created = time_t(QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    failure = workbook_set_properties(book, &properties);

    Formats formats(book);
    Sheet order(book, u"采购清单"_s, &formats, &failure);
    Sheet groups(book, u"分组"_s, &formats, &failure);
    Sheet recorders(book, u"录像机"_s, &formats, &failure);
    Sheet layouts(book, u"阵列比较"_s, &formats, &failure);
    OrderSheet(order, plan);
    groups.Put(0, plan.groups);
    RecorderSheet(recorders, plan);
    LayoutSheet(layouts, plan);
    for (Sheet* sheet : {&order, &groups, &recorders, &layouts}) {
        sheet->FitColumns();
    }
    // Closing writes the file and frees the workbook, whatever went wrong before.
    const lxw_error closed = workbook_close(book);
    return failure != LXW_NO_ERROR ? failure : closed;
}

} // namespace

QByteArray PlanXlsx(const report::PlanReport& plan, QString* error) {
    auto fail = [error](const QString& why) {
        if (error != nullptr) {
            *error = why;
        }
        return QByteArray();
    };
    // The library writes only to a file; it is made in a folder of its own, read back and
    // removed, and the caller writes the bytes where the user asked.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return fail(u"无法创建临时文件夹：%1"_s.arg(scratch.errorString()));
    }
    const QString path = scratch.filePath(u"plan.xlsx"_s);
    const lxw_error failure = WriteWorkbook(path, scratch.path(), plan);
    if (failure != LXW_NO_ERROR) {
        return fail(u"生成Excel工作簿时出错（%1）"_s.arg(QString::fromUtf8(lxw_strerror(failure))));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(u"无法读取生成的Excel工作簿：%1"_s.arg(file.errorString()));
    }
    QByteArray bytes = file.readAll();
    if (bytes.isEmpty()) {
        return fail(u"生成的Excel工作簿是空的"_s);
    }
    return bytes;
}

QByteArray PlanXlsx(const document::PlanDocument& document, QDate today, QString* error) {
    return PlanXlsx(report::MakePlanReport(document, model::kDefaultSeparator, today), error);
}

} // namespace sorvanta::exports
