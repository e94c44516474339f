#include "exports/plan_xlsx.h"

#include "exports/group_columns.h"
#include "exports/model_text.h"
#include "exports/plan_summary.h"
#include "exports/recorder_tables.h"
#include "model/disk_count.h"
#include "model/layout_table.h"
#include "model/number_text.h"
#include "model/option_lists.h"
#include "model/recorder_rows.h"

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
        return FromModel(model::UpToThreeDecimals(value));
    }
    return FromModel(model::PatternTextDouble(value, DecimalsOf(shape)));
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
    lxw_format* Plain(bool bold) { return bold ? Heading() : nullptr; }
    lxw_format* Figure(Shape shape, bool bold, bool isShort = false) {
        return Get(shape, bold, isShort);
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
    lxw_format* Get(std::optional<Shape> shape, bool bold, bool isShort) {
        const auto key = std::make_tuple(shape ? int(*shape) : -1, bold, isShort);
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
                format_set_num_format(format, "0.0");
                break;
            case Shape::TwoDecimals:
                format_set_num_format(format, "0.00");
                break;
            case Shape::UpToThree:
                break; // General shows the three decimals and drops the zeros after them
            }
        }
        if (isShort) {
            format_set_font_color(format, LXW_COLOR_RED);
        }
        made_.emplace(key, format);
        return format;
    }

    lxw_workbook* book_;
    lxw_format* date_ = nullptr;
    std::map<std::tuple<int, bool, bool>, lxw_format*> made_;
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
    void Note(int row, int column, const QString& text, bool bold = false) {
        if (sheet_ != nullptr && !text.isEmpty()) {
            Check(worksheet_write_string(sheet_, lxw_row_t(row), lxw_col_t(column),
                                         XmlText(text).constData(), formats_->Plain(bold)));
        }
    }

    void Text(int row, int column, const QString& text, bool bold = false) {
        Note(row, column, text, bold);
        Widen(column, TextWidth(text));
    }

    void Number(int row, int column, double value, Shape shape, bool bold = false,
                bool isShort = false) {
        const double shown = Shown(value, shape);
        if (sheet_ != nullptr) {
            Check(worksheet_write_number(sheet_, lxw_row_t(row), lxw_col_t(column), shown,
                                         formats_->Figure(shape, bold, isShort)));
        }
        Widen(column, TextWidth(ShownText(shown, shape)) + (isShort ? 5 : 0));
    }

    // A figure, or the window's dash where it has none.
    void Figure(int row, int column, std::optional<double> value, Shape shape, bool bold = false,
                bool isShort = false) {
        if (value) {
            Number(row, column, *value, shape, bold, isShort);
        } else {
            Text(row, column, Dash(), bold);
        }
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

// A text of the model that is a whole number ("16", "25"), as a number.
std::optional<int> WholeNumber(const std::string& text) {
    const std::optional<double> value = model::ReadDouble(text);
    if (!value || *value != double(int(*value)) ||
        text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return int(*value);
}

void OrderSheet(Sheet& sheet, const model::SitePlan& site, const model::RecorderAssignment& own,
                const RecorderTables& tables, QDate today) {
    const QStringList labels = {u"客户"_s, u"项目"_s, u"编制人"_s, u"日期"_s};
    const QStringList values = {QString::fromStdString(site.fields.customer),
                                QString::fromStdString(site.fields.site),
                                QString::fromStdString(site.fields.author)};
    for (int row = 0; row < labels.size(); ++row) {
        sheet.Text(row, 0, labels.at(row), true);
        if (row < values.size()) {
            sheet.Note(row, 1, values.at(row));
        }
    }
    sheet.Date(3, 1, today);

    int row = 5;
    sheet.Headings(row++, {u"项目"_s, u"数量"_s, u"单位"_s, u"说明"_s});
    const model::AssignmentTotals& totals = own.totals;
    // The window's order list gives the words of each line; the figures come from the model.
    auto said = [&tables](int line) { return tables.order.value(line).value(2); };
    if (!own.fits) {
        sheet.Text(row, 0, u"录像机"_s);
        sheet.Text(row, 1, Dash());
        sheet.Text(row, 2, u"台"_s);
        sheet.Text(row++, 3, tables.notes.value(0));
    } else {
        sheet.Text(row, 0, u"录像机"_s);
        sheet.Number(row, 1, totals.recorders, Shape::Whole);
        sheet.Text(row, 2, u"台"_s);
        sheet.Text(row++, 3, said(0));
        if (site.fields.diskTb > 0) {
            const QString disk = FromModel(model::PlanDiskSizeText(site.fields.diskTb));
            sheet.Text(row, 0, u"硬盘 %1 TB"_s.arg(disk));
            sheet.Number(row, 1, double(totals.disks), Shape::Whole);
            sheet.Text(row, 2, u"块"_s);
            sheet.Text(row++, 3, said(1));
            sheet.Text(row, 0, u"其中热备盘"_s);
            sheet.Number(row, 1, totals.hotSpares, Shape::Whole);
            sheet.Text(row++, 2, u"块"_s);
            sheet.Text(row, 0, u"可用容量合计"_s);
            sheet.Number(row, 1, totals.usableTb, Shape::UpToThree);
            sheet.Text(row++, 2, u"TB"_s);
            sheet.Text(row, 0, u"可用容量合计"_s);
            sheet.Number(row, 1, model::TibOf(totals.usableTb), Shape::TwoDecimals);
            sheet.Text(row, 2, u"TiB"_s);
            sheet.Text(row++, 3, u"录像机显示的二进制容量"_s);
        } else {
            sheet.Text(row, 0, u"硬盘"_s);
            sheet.Text(row, 1, Dash());
            sheet.Text(row, 2, u"块"_s);
            sheet.Text(row++, 3, said(1));
        }
    }
    ++row;
    if (own.fits) {
        sheet.Note(row++, 0, u"录像机台数：%1。"_s.arg(tables.notes.join(u"；"_s)));
    }
    sheet.Note(row, 0, CountNote());
}

void GroupSheet(Sheet& sheet, const model::SitePlan& site,
                std::span<const model::GroupFigures> figures,
                const model::RecorderAssignment& own) {
    QStringList headings{u"名称"_s};
    std::vector<model::ListId> choices;
    for (const GroupColumn& column : GroupColumns()) {
        if (column.kind == GroupColumnKind::Choice) {
            choices.push_back(column.list);
            headings << FromModel(model::GetOptionList(column.list).heading);
        }
    }
    headings << u"录像方式"_s << u"事件占比(%)"_s << u"码流来源"_s << u"每路码流(Mbit/s)"_s
             << u"带宽(Mbit/s)"_s << u"每天存储(GB)"_s << u"所需容量(TB)"_s << u"可存天数"_s;
    sheet.Headings(0, headings);
    const int firstFigure = 1 + int(choices.size()) + 3;
    const int cameraColumn =
        1 +
        int(std::find(choices.begin(), choices.end(), model::ListId::CameraNum) - choices.begin());

    const std::size_t count = std::min(site.groups.size(), figures.size());
    int row = 1;
    for (std::size_t i = 0; i < count; ++i, ++row) {
        const model::CameraGroup& group = site.groups[i];
        const model::GroupFigures& figure = figures[i];
        int column = 0;
        sheet.Text(row, column++, QString::fromStdString(group.name));
        for (const model::ListId list : choices) {
            const std::string& choice = model::ChoiceOf(group, list);
            const std::optional<int> whole =
                model::GetOptionList(list).rule == model::ListRule::Numeric ? WholeNumber(choice)
                                                                            : std::nullopt;
            if (whole) {
                sheet.Number(row, column++, *whole, Shape::Whole);
            } else {
                sheet.Text(row, column++, QString::fromStdString(choice));
            }
        }
        sheet.Text(row, column++, group.eventRecording ? u"事件"_s : u"连续"_s);
        if (group.eventRecording) {
            sheet.Number(row, column, group.eventShare, Shape::Whole);
        }
        ++column;
        sheet.Text(row, column++, group.measuredBitrate ? u"实测"_s : u"估算"_s);
        sheet.Number(row, column++, figure.bitrate, Shape::TwoDecimals);
        sheet.Number(row, column++, figure.bandwidth, Shape::TwoDecimals);
        sheet.Number(row, column++, figure.dayStorageGb, Shape::OneDecimal);
        sheet.Number(row, column++, figure.requiredTb, Shape::UpToThree);
        const model::GroupDays days = i < own.groups.size() ? own.groups[i] : model::GroupDays{};
        sheet.Figure(row, column, days.days ? std::optional<double>(*days.days) : std::nullopt,
                     Shape::Whole, false, IsShort(days));
    }

    // The sums of the rows as Excel would add them, so that a recalculation keeps them.
    sheet.Text(row, 0, u"合计"_s, true);
    if (count == 0) {
        return;
    }
    double cameras = 0;
    double bandwidth = 0;
    double dayStorage = 0;
    double required = 0;
    for (std::size_t i = 0; i < count; ++i) {
        cameras += figures[i].cameras;
        bandwidth += Shown(figures[i].bandwidth, Shape::TwoDecimals);
        dayStorage += Shown(figures[i].dayStorageGb, Shape::OneDecimal);
        required += Shown(figures[i].requiredTb, Shape::UpToThree);
    }
    const int last = row - 1;
    if (cameraColumn <= int(choices.size())) {
        sheet.Sum(row, cameraColumn, 1, last, cameras, Shape::Whole);
    }
    sheet.Sum(row, firstFigure + 1, 1, last, bandwidth, Shape::TwoDecimals);
    sheet.Sum(row, firstFigure + 2, 1, last, dayStorage, Shape::OneDecimal);
    sheet.Sum(row, firstFigure + 3, 1, last, required, Shape::UpToThree);
}

void RecorderSheet(Sheet& sheet, const model::SitePlan& site, const model::RecorderAssignment& own,
                   const RecorderTables& tables) {
    sheet.Headings(0, {u"录像机"_s, u"台数"_s, u"分配"_s, u"路数"_s, u"带宽(Mbit/s)"_s,
                       u"所需容量(TB)"_s, u"阵列"_s, u"可用容量(TB)"_s, u"可用容量(TiB)"_s,
                       u"使用率(%)"_s, u"可存天数(最少)"_s});
    if (!own.fits) {
        sheet.Note(1, 0, tables.notes.value(0));
        return;
    }
    const bool hasDisks = site.fields.diskTb > 0;
    int row = 1;
    for (const model::RecorderRow& merged : model::MergeRecorders(own.recorders)) {
        const model::AssignedRecorder& recorder = own.recorders[std::size_t(merged.first)];
        const bool hasArray = hasDisks && recorder.arrayDisks > 0;
        std::optional<int> least;
        bool isShort = false;
        for (const model::RecorderShare& share : recorder.shares) {
            if (share.days) {
                least = least ? std::min(*least, *share.days) : *share.days;
                const std::size_t group = std::size_t(share.group);
                isShort = isShort ||
                          (group < own.groups.size() && *share.days < own.groups[group].askedDays);
            }
        }
        sheet.Text(row, 0, FromModel(model::RecorderLabel(merged)));
        sheet.Number(row, 1, merged.count, Shape::Whole);
        sheet.Text(row, 2, FromModel(model::ShareText(recorder, site.groups)));
        sheet.Number(row, 3, recorder.channels, Shape::Whole);
        sheet.Number(row, 4, recorder.bandwidth, Shape::TwoDecimals);
        sheet.Number(row, 5, recorder.requiredTb, Shape::UpToThree);
        sheet.Text(row, 6, FromModel(model::ArrayText(recorder, site.fields.layoutIndex)));
        const auto ifArray = [hasArray](double value) {
            return hasArray ? std::optional<double>(value) : std::nullopt;
        };
        sheet.Figure(row, 7, ifArray(recorder.usableTb), Shape::UpToThree);
        sheet.Figure(row, 8, ifArray(model::TibOf(recorder.usableTb)), Shape::TwoDecimals);
        sheet.Figure(row, 9,
                     hasArray && recorder.usableTb > 0
                         ? std::optional<double>(100 * recorder.requiredTb / recorder.usableTb)
                         : std::nullopt,
                     Shape::OneDecimal);
        sheet.Figure(row, 10, least ? std::optional<double>(*least) : std::nullopt, Shape::Whole,
                     false, isShort);
        ++row;
    }
}

void LayoutSheet(Sheet& sheet, const model::SitePlan& site,
                 std::span<const model::GroupFigures> figures,
                 const model::RecorderAssignment& own) {
    sheet.Headings(0, {u"阵列布局"_s, u"录像机(台)"_s, u"硬盘(块)"_s, u"可用容量(TB)"_s,
                       u"可用容量(TiB)"_s, u"每台可坏盘数"_s, u"所选"_s});
    const auto& names = model::GetOptionList(model::ListId::Array).texts;
    // The layout's own words for what its array survives; a number where it is one.
    const std::vector<model::LayoutRow> words = model::CalculateLayoutTable(0, 0);
    const bool hasDisks = site.fields.diskTb > 0;
    for (int layout = 0; layout < model::kLayoutCount; ++layout) {
        const int row = layout + 1;
        // The plan's own layout is the assignment at hand; another one's row needs only its
        // totals, which come without the shares' work.
        std::optional<model::RecorderAssignment> other;
        if (layout != site.fields.layoutIndex) {
            other = model::AssignRecorders(site, figures, layout, model::Detail::TotalsOnly);
        }
        const model::RecorderAssignment& in = other ? *other : own;
        const model::AssignmentTotals& totals = in.totals;
        const auto known = [&in](double value, bool needsDisks) {
            return in.fits && needsDisks ? std::optional<double>(value) : std::nullopt;
        };
        sheet.Text(row, 0, FromModel(names.at(std::size_t(layout))));
        sheet.Figure(row, 1, known(totals.recorders, true), Shape::Whole);
        sheet.Figure(row, 2, known(double(totals.disks), hasDisks), Shape::Whole);
        sheet.Figure(row, 3, known(totals.usableTb, hasDisks), Shape::UpToThree);
        sheet.Figure(row, 4, known(model::TibOf(totals.usableTb), hasDisks), Shape::TwoDecimals);
        const std::string& mayFail = words.at(std::size_t(layout)).mayFail;
        if (!in.fits) {
            sheet.Text(row, 5, Dash());
        } else if (const std::optional<int> whole = WholeNumber(mayFail)) {
            sheet.Number(row, 5, *whole, Shape::Whole);
        } else {
            sheet.Text(row, 5, FromModel(mayFail));
        }
        if (layout == site.fields.layoutIndex) {
            sheet.Text(row, 6, u"√"_s, true);
        }
    }
}

// The workbook written to the file at the path; the library's first failure, if any.
lxw_error WriteWorkbook(const QString& path, const QString& scratch, const model::SitePlan& site,
                        std::span<const model::GroupFigures> figures,
                        const model::RecorderAssignment& own, QDate today) {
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
    QByteArray subject = XmlText(QString::fromStdString(site.fields.site));
    QByteArray author = XmlText(QString::fromStdString(site.fields.author));
    QByteArray company = XmlText(QString::fromStdString(site.fields.customer));
    lxw_doc_properties properties{};
    properties.title = title.data();
    properties.subject = subject.data();
    properties.author = author.data();
    properties.company = company.data();
    const QDate day = today.isValid() ? today : QDate(2000, 1, 1);
    properties.created = time_t(QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    failure = workbook_set_properties(book, &properties);

    const RecorderTables tables = MakeRecorderTables(site, own, model::kDefaultSeparator);
    Formats formats(book);
    Sheet order(book, u"采购清单"_s, &formats, &failure);
    Sheet groups(book, u"分组"_s, &formats, &failure);
    Sheet recorders(book, u"录像机"_s, &formats, &failure);
    Sheet layouts(book, u"阵列比较"_s, &formats, &failure);
    OrderSheet(order, site, own, tables, today);
    GroupSheet(groups, site, figures, own);
    RecorderSheet(recorders, site, own, tables);
    LayoutSheet(layouts, site, figures, own);
    for (Sheet* sheet : {&order, &groups, &recorders, &layouts}) {
        sheet->FitColumns();
    }
    // Closing writes the file and frees the workbook, whatever went wrong before.
    const lxw_error closed = workbook_close(book);
    return failure != LXW_NO_ERROR ? failure : closed;
}

} // namespace

QByteArray PlanXlsx(const model::SitePlan& site, std::span<const model::GroupFigures> figures,
                    QDate today, QString* error, const model::RecorderAssignment* assignment) {
    auto fail = [error](const QString& why) {
        if (error != nullptr) {
            *error = why;
        }
        return QByteArray();
    };
    std::optional<model::RecorderAssignment> computed;
    if (assignment == nullptr) {
        computed = model::AssignRecorders(site, figures, site.fields.layoutIndex);
        assignment = &*computed;
    }
    // The library writes only to a file; it is made in a folder of its own, read back and
    // removed, and the caller writes the bytes where the user asked.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        return fail(u"无法创建临时文件夹：%1"_s.arg(scratch.errorString()));
    }
    const QString path = scratch.filePath(u"plan.xlsx"_s);
    const lxw_error failure =
        WriteWorkbook(path, scratch.path(), site, figures, *assignment, today);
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
    return PlanXlsx(document.Plan(), document.Figures(), today, error, &document.Assignment());
}

} // namespace sorvanta::exports
