#include "exports/plan_export.h"

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

constexpr QStringView kMarkHeading = u"所选";
constexpr QStringView kMark = u"√";

// A spreadsheet takes a cell that starts with one of these for a formula, from a pasted text
// as from a CSV file; a group's name such as "=1+2" or "-1层" must stay text.
bool ReadsAsFormula(const QString& cell) {
    return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front());
}

// A leading apostrophe is the usual guard: the spreadsheet keeps the cell as text and the
// reader still sees the text whole.
QString Guarded(const QString& cell) {
    return ReadsAsFormula(cell) ? u'\'' + cell : cell;
}

// A cell on one tab-separated line: tabs and line breaks inside it would split it.
QString TabCell(const QString& cell) {
    QString text = Guarded(cell);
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

QString FigureLine(const PlanFigure& figure) {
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

QString TabLines(const PlanTable& table) {
    QString text = TabLine(table.headings);
    for (const QStringList& row : table.rows) {
        text += TabLine(row);
    }
    return text;
}

// A cell as CSV holds it: quoted when it holds a separator, a quote or a line break, has
// blanks at either end (which a reader may drop) or is guarded as text, its quotes doubled.
QString CsvCell(const QString& cell) {
    const QString text = Guarded(cell);
    const bool quoted = text.size() != cell.size() || text.contains(u',') || text.contains(u'"') ||
                        text.contains(u'\n') || text.contains(u'\r') || text.startsWith(u' ') ||
                        text.endsWith(u' ');
    if (!quoted) {
        return text;
    }
    QString inner = text;
    inner.replace(u"\""_s, u"\"\""_s);
    return u'"' + inner + u'"';
}

QString CsvLine(const QStringList& cells) {
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells) {
        out << CsvCell(cell);
    }
    return out.join(u',') + u"\r\n"_s;
}

QString CsvLines(const PlanTable& table) {
    QString text = CsvLine(table.headings);
    for (const QStringList& row : table.rows) {
        text += CsvLine(row);
    }
    return text;
}

} // namespace

PlanTable MarkedLayouts(const PlanTable& layouts) {
    PlanTable marked = layouts;
    if (layouts.markedRow < 0 || layouts.markedRow >= layouts.rows.size()) {
        return marked;
    }
    marked.headings << kMarkHeading.toString();
    for (qsizetype row = 0; row < marked.rows.size(); ++row) {
        marked.rows[row] << (row == layouts.markedRow ? kMark.toString() : QString());
    }
    return marked;
}

QString PlanClipboardText(const PlanReport& document) {
    QString text = TextLine(document.title);
    for (const PlanFigure& figure : document.header) {
        text += FigureLine(figure);
    }
    if (!document.order.rows.isEmpty()) {
        text += u'\n' + kOrderPart.toString() + u'\n' + TabLines(document.order);
    }
    if (!document.groups.rows.isEmpty()) {
        text += u'\n' + kGroupsPart.toString() + u'\n' + TabLines(document.groups);
    }
    text += u'\n' + kTotalsPart.toString() + u'\n';
    for (const PlanFigure& figure : document.totals) {
        text += FigureLine(figure);
    }
    if (!document.recorders.rows.isEmpty()) {
        text += u'\n' + kRecordersPart.toString() + u'\n' + TabLines(document.recorders);
    }
    text += u'\n' + kLayoutsPart.toString() + u'\n' + TabLines(MarkedLayouts(document.layouts));
    if (!document.recorder.isEmpty()) {
        text += u'\n' + kRecorderPart.toString() + u'\n';
        for (const QString& line : document.recorder) {
            text += TextLine(line);
        }
    }
    if (!document.assumptions.isEmpty() || !document.disclaimer.isEmpty()) {
        text += u'\n' + kNotesPart.toString() + u'\n';
    }
    if (!document.assumptions.isEmpty()) {
        text += TextLine(document.assumptions.join(QString()));
    }
    if (!document.disclaimer.isEmpty()) {
        text += TextLine(document.disclaimer);
    }
    return text;
}

QByteArray PlanCsv(const PlanReport& document) {
    QString text = CsvLine({document.title});
    for (const PlanFigure& figure : document.header) {
        text += CsvLine({figure.label, figure.value});
    }
    if (!document.order.rows.isEmpty()) {
        text += u"\r\n"_s + CsvLine({kOrderPart.toString()}) + CsvLines(document.order);
    }
    text += u"\r\n"_s + CsvLine({kGroupsPart.toString()}) + CsvLines(document.groups);
    if (!document.recorders.rows.isEmpty()) {
        text += u"\r\n"_s + CsvLine({kRecordersPart.toString()}) + CsvLines(document.recorders);
    }
    text +=
        u"\r\n"_s + CsvLine({kLayoutsPart.toString()}) + CsvLines(MarkedLayouts(document.layouts));
    text += u"\r\n"_s + CsvLine({kTotalsPart.toString()});
    for (const PlanFigure& figure : document.totals) {
        text += CsvLine({figure.label, figure.value, figure.unit});
    }
    if (!document.recorder.isEmpty()) {
        text += u"\r\n"_s + CsvLine({kRecorderPart.toString()});
        for (const QString& line : document.recorder) {
            text += CsvLine({line});
        }
    }
    if (!document.assumptions.isEmpty() || !document.disclaimer.isEmpty()) {
        text += u"\r\n"_s + CsvLine({kNotesPart.toString()});
    }
    for (const QString& sentence : document.assumptions) {
        text += CsvLine({sentence});
    }
    if (!document.disclaimer.isEmpty()) {
        text += CsvLine({document.disclaimer});
    }
    // The byte-order mark is what makes Excel read the file as UTF-8 rather than in the
    // system's ANSI code page.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

} // namespace sorvanta::exports
