/*
 * Builds two text forms of a plan report: a line-feed, tab-separated text for the clipboard and a
 * CSV byte array. Both turn the report's tables into text tables through report helpers
 * (ShownTable with the plan's separator for the clipboard, CsvTable for the CSV). Both add the
 * chosen-layout mark column through MarkedLayouts and set each part under the shared part
 * headings. The clipboard text starts with the order list. The CSV starts with the groups and,
 * when there are none, stops after their headings. InstallerLines splits the installer's note into
 * lines for both.
 */
#include "exports/plan_export.h"

#include "exports/csv_text.h"

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

// The heading of the added column and the mark it puts in the chosen layout's row.
constexpr QStringView kMarkHeading = u"所选";
constexpr QStringView kMark = u"√";

// A cell on one tab-separated line: tabs and line breaks inside it would split it.
QString TabCell(const QString& cell) {
    QString text = GuardedCell(cell);
    // After GuardedCell, tabs and line breaks become spaces, so "a\tb" pastes as "a b" in one
    // cell.
    for (QChar& c : text) {
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            c = u' ';
        }
    }
    return text;
}

// A line of prose or a "label：value" line: one line whatever its parts hold, and guarded
// like a cell, since a spreadsheet takes a pasted line for a cell.
QString TextLine(const QString& line) {
    return TabCell(line) + u'\n';
}

QString FigureLine(const report::PlanFigure& figure) {
    // For example, label "面积", value "12" and unit "m²" give "面积：12 m²"; an empty unit leaves no
    // space after the value.
    return TextLine(figure.label + u'：' + figure.value +
                    (figure.unit.isEmpty() ? QString() : u' ' + figure.unit));
}

QString TabLine(const QStringList& cells) {
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells) {
        out << TabCell(cell);
    }
    return out.join(u'\t') + u'\n';
}

QString TabLines(const report::TextTable& table) {
    QString text = TabLine(table.headings);
    for (const QStringList& row : table.rows) {
        text += TabLine(row);
    }
    return text;
}

// The installer's own notes, a line each, without the empty lines around them.
QStringList InstallerLines(const report::PlanReport& document) {
    const QString note = document.installerNote.trimmed();
    // Only the note's outer whitespace is trimmed, so "\n a\n\nb\n" gives "a", "" and "b": empty
    // lines inside the note are kept.
    return note.isEmpty() ? QStringList() : note.split(u'\n');
}

} // namespace

report::TextTable MarkedLayouts(const report::TextTable& layouts) {
    report::TextTable marked = layouts;
    // If no row is marked, or the mark lies outside the rows (for example -1), the table comes
    // back unchanged, with no mark column.
    if (layouts.markedRow < 0 || layouts.markedRow >= layouts.rows.size()) {
        return marked;
    }
    marked.headings << kMarkHeading.toString();
    for (qsizetype row = 0; row < marked.rows.size(); ++row) {
        // Every row gains one cell, so the mark column lines up under its heading; only the marked
        // row's cell holds the mark.
        marked.rows[row] << (row == layouts.markedRow ? kMark.toString() : QString());
    }
    return marked;
}

QString PlanClipboardText(const report::PlanReport& document) {
    const std::string_view separator = document.separator;
    const report::TextTable order = report::ShownTable(document.order, separator);
    const report::TextTable groups = report::ShownTable(document.groups, separator);
    const report::TextTable recorders = report::ShownTable(document.recorders, separator);
    const report::TextTable settings = report::ShownTable(document.settings, separator);
    QString text = TextLine(document.title);
    for (const report::PlanFigure& figure : document.header) {
        text += FigureLine(figure);
    }
    // The order list, and the shortage line above its table, appear only when the order has rows.
    if (!order.rows.isEmpty()) {
        text += u'\n' + kOrderPart.toString() + u'\n';
        if (!document.shortage.isEmpty()) {
            text += TextLine(document.shortage);
        }
        text += TabLines(order);
    }
    if (!groups.rows.isEmpty()) {
        text += u'\n' + kGroupsPart.toString() + u'\n' + TabLines(groups);
    }
    // The totals heading is written even when there are no totals figures; the layouts part below
    // is likewise always written.
    text += u'\n' + kTotalsPart.toString() + u'\n';
    for (const report::PlanFigure& figure : document.totals) {
        text += FigureLine(figure);
    }
    if (!recorders.rows.isEmpty()) {
        text += u'\n' + kRecordersPart.toString() + u'\n' + TabLines(recorders);
    }
    if (!settings.rows.isEmpty()) {
        text += u'\n' + kSettingsPart.toString() + u'\n' + TabLines(settings);
    }
    text += u'\n' + kLayoutsPart.toString() + u'\n' +
            TabLines(MarkedLayouts(report::ShownTable(document.layouts, separator)));
    // The advice lines follow the layouts table they speak of; empty ones are skipped.
    for (const QString& line : {document.adviceRule, document.adviceNote}) {
        if (!line.isEmpty()) {
            text += TextLine(line);
        }
    }
    if (!document.recorder.isEmpty()) {
        text += u'\n' + kRecorderPart.toString() + u'\n';
        for (const QString& line : document.recorder) {
            text += TextLine(line);
        }
    }
    if (!document.assumptions.isEmpty()) {
        // The assumption sentences are joined with nothing between them into one line, and
        // TextLine keeps that as a single line.
        text +=
            u'\n' + kBasisPart.toString() + u'\n' + TextLine(document.assumptions.join(QString()));
    }
    const QStringList notes = InstallerLines(document);
    if (!notes.isEmpty()) {
        text += u'\n' + kNotesPart.toString() + u'\n';
        for (const QString& line : notes) {
            text += TextLine(line);
        }
    }
    return text;
}

QByteArray PlanCsv(const report::PlanReport& document) {
    const report::TextTable groups = report::CsvTable(document.groups);
    const report::TextTable recorders = report::CsvTable(document.recorders);
    const report::TextTable settings = report::CsvTable(document.settings);
    const report::TextTable order = report::CsvTable(document.order);
    // Each text line becomes a one-cell CSV row, so CsvLine quotes it like any cell.
    QString text = CsvLine({document.title});
    for (const report::PlanFigure& figure : document.header) {
        // The header fields take two cells each, the label and the value, with no unit.
        text += CsvLine({figure.label, figure.value});
    }
    // The groups heading and table are always written, so a plan without groups still gives the
    // headings the import expects.
    text += u"\r\n"_s + CsvLine({kGroupsPart.toString()}) + CsvLines(groups);
    // Without groups the headings are the template a spreadsheet fills in: nothing follows
    // that the import would have to step over.
    if (!groups.rows.isEmpty()) {
        if (!recorders.rows.isEmpty()) {
            text += u"\r\n"_s + CsvLine({kRecordersPart.toString()}) + CsvLines(recorders);
        }
        if (!settings.rows.isEmpty()) {
            text += u"\r\n"_s + CsvLine({kSettingsPart.toString()}) + CsvLines(settings);
        }
        if (!order.rows.isEmpty()) {
            text += u"\r\n"_s + CsvLine({kOrderPart.toString()});
            if (!document.shortage.isEmpty()) {
                text += CsvLine({document.shortage});
            }
            text += CsvLines(order);
        }
        text += u"\r\n"_s + CsvLine({kLayoutsPart.toString()}) +
                CsvLines(MarkedLayouts(report::CsvTable(document.layouts)));
        for (const QString& line : {document.adviceRule, document.adviceNote}) {
            if (!line.isEmpty()) {
                text += CsvLine({line});
            }
        }
        text += u"\r\n"_s + CsvLine({kTotalsPart.toString()});
        for (const report::PlanFigure& figure : document.totals) {
            // Totals take three cells, with the unit apart from the value, so the value cell holds
            // the figure alone.
            text += CsvLine({figure.label, figure.value, figure.unit});
        }
        if (!document.recorder.isEmpty()) {
            text += u"\r\n"_s + CsvLine({kRecorderPart.toString()});
            for (const QString& line : document.recorder) {
                text += CsvLine({line});
            }
        }
        // The heading appears only when there are sentences. Unlike the clipboard text, each
        // sentence here gets its own row.
        if (!document.assumptions.isEmpty()) {
            text += u"\r\n"_s + CsvLine({kBasisPart.toString()});
        }
        for (const QString& sentence : document.assumptions) {
            text += CsvLine({sentence});
        }
        const QStringList notes = InstallerLines(document);
        if (!notes.isEmpty()) {
            text += u"\r\n"_s + CsvLine({kNotesPart.toString()});
        }
        for (const QString& line : notes) {
            text += CsvLine({line});
        }
    }
    // The byte-order mark goes ahead of the UTF-8 text, so a spreadsheet that checks for it reads
    // the file as UTF-8.
    return QByteArray(kByteOrderMark) + text.toUtf8();
}

} // namespace sorvanta::exports
