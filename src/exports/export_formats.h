#pragma once

#include "document/plan_document.h"
#include "report/plan_report.h"

#include <QByteArray>
#include <QDate>
#include <QKeyCombination>
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

namespace sorvanta::exports {

// The files a plan is exported as.
enum class ExportKind {
    Pdf,
    Csv,
    Text, // the copied text, UTF-8
    Xlsx, // the Excel workbook, its figures as numbers
};

// What an export is made of: the plan on the day it is dated, and the company's logo for the
// PDF's page heads (none from the command line, which reads no settings).
struct ExportSource {
    const document::PlanDocument& document;
    QDate today;
    QByteArray logo;
    // The installer's words at the end of the PDF, from the settings; none from the command
    // line.
    QString installerNote = {};
};

// The report every export of the source is made from, with the decimal point the window uses:
// the document's analysis in words.
report::PlanReport ReportOf(const ExportSource& source);

// The plan window's command that asks for a path and saves the export there.
struct SaveCommand {
    QStringView button; // the tool bar button's object name, "Button_Pdf"
    QStringView text;   // "导出PDF…"
    QKeyCombination key;
    int place;          // left to right among the export commands of the tool bar
    QStringView title;  // of the file dialog and of the warning when the file is not saved
    QStringView filter; // the file dialog's, "PDF 文件 (*.pdf)"
    QStringView suffix; // of the suggested name, and given to a chosen name without one
};

// One kind of export, described once: the tool bar, the file dialog, the command line, its
// help and the messages all read it.
struct ExportFormat {
    ExportKind kind;
    QStringView commandName; // after --export, "pdf"
    QStringView name;        // in messages, "无法保存PDF文件："
    QStringView helpName;    // in --help, where the kinds are listed
    // None for the text, which the window copies (复制) rather than saves.
    std::optional<SaveCommand> command;
    // The file's bytes; empty on failure, with why in `cause`.
    QByteArray (*make)(const ExportSource& source, QString* cause);
};

// Every format, in the order the command line and its help list them.
std::span<const ExportFormat> ExportFormats();

const ExportFormat& FormatOf(ExportKind kind);

// The format with this name on the command line; none for any other name.
const ExportFormat* FormatNamed(QStringView commandName);

} // namespace sorvanta::exports
