#include "ui/plan_window/plan_export.h"

#include <QSaveFile>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QString FigureLine(const PlanFigure& figure) {
    return figure.label + u'：' + figure.value +
           (figure.unit.isEmpty() ? QString() : u' ' + figure.unit);
}

QString TabLines(const PlanTable& table) {
    QString text = table.headings.join(u'\t') + u'\n';
    for (const QStringList& row : table.rows) {
        text += row.join(u'\t') + u'\n';
    }
    return text;
}

// A cell as CSV holds it: quoted when it holds a comma, a quote, a line break or blanks at
// either end, its quotes doubled.
QString CsvCell(const QString& cell) {
    const bool quoted = cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') ||
                        cell.contains(u'\r') || cell.startsWith(u' ') || cell.endsWith(u' ');
    if (!quoted) {
        return cell;
    }
    QString inner = cell;
    inner.replace(u"\""_s, u"\"\""_s);
    return u'"' + inner + u'"';
}

QString CsvLine(const QStringList& cells) {
    QStringList out;
    for (const QString& cell : cells) {
        out << CsvCell(cell);
    }
    return out.join(u',') + u"\r\n"_s;
}

} // namespace

QString PlanClipboardText(const PlanDocument& document) {
    QString text = document.title + u'\n';
    for (const PlanFigure& figure : document.header) {
        text += FigureLine(figure) + u'\n';
    }
    if (!document.groups.rows.isEmpty()) {
        text += u'\n' + TabLines(document.groups);
    }
    text += u'\n';
    for (const PlanFigure& figure : document.totals) {
        text += FigureLine(figure) + u'\n';
    }
    text += u'\n' + TabLines(document.layouts);
    if (!document.recorder.isEmpty()) {
        text += u'\n' + document.recorder.join(u'\n') + u'\n';
    }
    if (!document.assumptions.isEmpty()) {
        text += u'\n' + document.assumptions.join(QString()) + u'\n';
    }
    return text;
}

QByteArray PlanCsv(const PlanDocument& document) {
    QString text;
    text += CsvLine(document.groups.headings);
    for (const QStringList& row : document.groups.rows) {
        text += CsvLine(row);
    }
    text += u"\r\n"_s + CsvLine(document.layouts.headings);
    for (const QStringList& row : document.layouts.rows) {
        text += CsvLine(row);
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace sorvanta::ui
