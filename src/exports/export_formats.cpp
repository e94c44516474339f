/*
 * Holds the one table of export formats and the lookups into it. Each entry's make function turns
 * an ExportSource into a PlanReport through ReportOf and hands that report to its format's writer.
 * The PDF and Excel writers may fill cause, while the CSV and text writers ignore it.
 * ExportFormats returns entries in array order, and the tool bar's left-to-right order comes from
 * each command's place field instead.
 */
#include "exports/export_formats.h"

#include "exports/plan_export.h"
#include "exports/plan_pdf.h"
#include "exports/workbook_module.h"
#include "model/number_text.h"
#include "report/plan_report.h"

#include <algorithm>
#include <array>

namespace sorvanta::exports {
// The report is built with model::kDefaultSeparator. The logo and the installer note are set
// afterwards, because MakePlanReport is given neither.
report::PlanReport ReportOf(const ExportSource& source) {
    report::PlanReport report =
        report::MakePlanReport(source.document, model::kDefaultSeparator, source.today);
    report.logo = source.logo;
    report.installerNote = source.installerNote;
    return report;
}

namespace {

QByteArray MakePdf(const ExportSource& source, QString* cause) {
    return PlanPdf(ReportOf(source), cause);
}

QByteArray MakeCsv(const ExportSource& source, QString*) {
    return PlanCsv(ReportOf(source));
}

QByteArray MakeText(const ExportSource& source, QString*) {
    // The text is encoded as UTF-8, and no byte-order mark is added here.
    return PlanClipboardText(ReportOf(source)).toUtf8();
}

QByteArray MakeXlsx(const ExportSource& source, QString* cause) {
    return MakeWorkbook(ReportOf(source), cause);
}

// The text format has no SaveCommand, so it gets no save button. The place values put CSV (1),
// Excel (2) and PDF (3) from left to right.
constexpr std::array<ExportFormat, 4> kFormats = {{
    {.kind = ExportKind::Pdf,
     .commandName = u"pdf",
     .name = u"PDF",
     .helpName = u"PDF",
     .command = SaveCommand{.button = u"Button_Pdf",
                            .text = u"导出PDF…",
                            .key = Qt::CTRL | Qt::Key_P,
                            .place = 3,
                            .title = u"导出PDF",
                            .filter = u"PDF 文件 (*.pdf)",
                            .suffix = u"pdf"},
     .make = MakePdf},
    {.kind = ExportKind::Csv,
     .commandName = u"csv",
     .name = u"CSV",
     .helpName = u"CSV",
     .command = SaveCommand{.button = u"Button_Csv",
                            .text = u"导出CSV…",
                            .key = Qt::CTRL | Qt::Key_E,
                            .place = 1,
                            .title = u"导出CSV",
                            .filter = u"CSV 文件 (*.csv)",
                            .suffix = u"csv"},
     .make = MakeCsv},
    {.kind = ExportKind::Text,
     .commandName = u"text",
     .name = u"文本",
     .helpName = u"文本（与“复制”相同）",
     .command = std::nullopt,
     .make = MakeText},
    {.kind = ExportKind::Xlsx,
     .commandName = u"xlsx",
     .name = u"Excel",
     .helpName = u"Excel 工作簿（xlsx，数字为数值单元格）",
     .command = SaveCommand{.button = u"Button_Xlsx",
                            .text = u"导出Excel…",
                            .key = Qt::CTRL | Qt::SHIFT | Qt::Key_E,
                            .place = 2,
                            .title = u"导出Excel",
                            .filter = u"Excel 工作簿 (*.xlsx)",
                            .suffix = u"xlsx"},
     .make = MakeXlsx},
}};

} // namespace

std::span<const ExportFormat> ExportFormats() {
    return kFormats;
}

const ExportFormat& FormatOf(ExportKind kind) {
    // Each of the four ExportKind values has exactly one entry in kFormats, so the search always
    // finds it.
    return *std::ranges::find(kFormats, kind, &ExportFormat::kind);
}

const ExportFormat* FormatNamed(QStringView commandName) {
    // The comparison is an exact, case-sensitive QStringView match, so "PDF" yields nullptr.
    const auto found = std::ranges::find(kFormats, commandName, &ExportFormat::commandName);
    return found != kFormats.end() ? &*found : nullptr;
}

} // namespace sorvanta::exports
