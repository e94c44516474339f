#include "exports/plan_xlsx.h"

#include "exports/xlsx_formulas.h"
#include "exports/xlsx_sheet.h"
#include "model/number_text.h"
#include "report/recorder_tables.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <xlsxwriter.h>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

void OrderSheet(XlsxSheet& sheet, const report::PlanReport& plan) {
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
    // The amounts and their sums are formulas, so that a price or a quantity changed in the
    // spreadsheet carries through to the total.
    const XlsxPlace place(plan.order, top);
    XlsxTableWork work;
    const std::optional<double> rate =
        plan.quote ? std::optional(plan.quote->taxPercent) : std::nullopt;
    work.formula = [&place, rate](qsizetype at, qsizetype column) {
        return OrderFormula(place, rate, at, column);
    };
    for (const QStringView id : {report::order_column::kPrice, report::order_column::kAmount}) {
        if (plan.order.ColumnOf(id) >= 0) {
            work.money.insert(plan.order.ColumnOf(id));
        }
    }
    int row = sheet.Put(place, work) + 1;
    if (plan.recordersFit) {
        sheet.Note(row++, 0, u"录像机台数：%1。"_s.arg(plan.recorderNotes.join(u"；"_s)));
    }
    sheet.Note(row, 0, plan.countNote);
}

// Each group's figures are formulas of its row's cells, so that a count or a bitrate changed in
// the spreadsheet carries through to its row and to the sums under the groups.
void GroupSheet(XlsxSheet& sheet, const report::PlanReport& plan) {
    const XlsxPlace place(plan.groups, 0);
    XlsxTableWork work;
    work.formula = [&place, apart = plan.streamQuotas](qsizetype at, qsizetype column) {
        return GroupFormula(place, at, column, apart);
    };
    sheet.Put(place, work);
}

void RecorderSheet(XlsxSheet& sheet, const report::PlanReport& plan) {
    sheet.Put(XlsxPlace(plan.recorders, 0));
    if (!plan.recordersFit) {
        sheet.Note(1, 0, plan.recorderNotes.value(0));
    }
}

// What each recorder is set to, recorder by recorder; only headings where nothing fits.
void SettingsSheet(XlsxSheet& sheet, const report::PlanReport& plan) {
    sheet.Put(XlsxPlace(plan.settings, 0));
}

void LayoutSheet(XlsxSheet& sheet, const report::PlanReport& plan) {
    const QString mark = u"√"_s;
    int row = sheet.Put(XlsxPlace(plan.layouts, 0), {}, {u"所选"_s}) + 1;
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
    QByteArray title = XlsxText(u"视频监控存储方案"_s);
    QByteArray subject = XlsxText(plan.site);
    QByteArray author = XlsxText(plan.author);
    // The file's 单位 is the customer's: the workbook is made for them.
    QByteArray customer = XlsxText(plan.customer);
    lxw_doc_properties properties{};
    properties.title = title.data();
    properties.subject = subject.data();
    properties.author = author.data();
    properties.company = customer.data();
    const QDate day = plan.today.isValid() ? plan.today : QDate(2000, 1, 1);
    properties.created = time_t(QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch());
    failure = workbook_set_properties(book, &properties);

    XlsxFormats formats(book);
    XlsxSheet order(book, u"采购清单"_s, &formats, &failure);
    XlsxSheet groups(book, u"分组"_s, &formats, &failure);
    XlsxSheet recorders(book, u"录像机"_s, &formats, &failure);
    XlsxSheet layouts(book, u"阵列比较"_s, &formats, &failure);
    XlsxSheet settings(book, u"录像机设置表"_s, &formats, &failure);
    OrderSheet(order, plan);
    GroupSheet(groups, plan);
    RecorderSheet(recorders, plan);
    LayoutSheet(layouts, plan);
    SettingsSheet(settings, plan);
    for (XlsxSheet* sheet : {&order, &groups, &recorders, &layouts, &settings}) {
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
