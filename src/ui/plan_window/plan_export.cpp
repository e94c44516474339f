#include "ui/plan_window/plan_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

constexpr QStringView kMarkHeading = u"所选";
constexpr QStringView kMark = u"√";

QString FigureLine(const PlanFigure& figure) {
    return figure.label + u'：' + figure.value +
           (figure.unit.isEmpty() ? QString() : u' ' + figure.unit);
}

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

QString PlanClipboardText(const PlanDocument& document) {
    QString text = document.title + u'\n';
    for (const PlanFigure& figure : document.header) {
        text += FigureLine(figure) + u'\n';
    }
    if (!document.groups.rows.isEmpty()) {
        text += u'\n' + kGroupsPart.toString() + u'\n' + TabLines(document.groups);
    }
    text += u'\n' + kTotalsPart.toString() + u'\n';
    for (const PlanFigure& figure : document.totals) {
        text += FigureLine(figure) + u'\n';
    }
    text += u'\n' + kLayoutsPart.toString() + u'\n' + TabLines(MarkedLayouts(document.layouts));
    if (!document.recorder.isEmpty()) {
        text += u'\n' + kRecorderPart.toString() + u'\n' + document.recorder.join(u'\n') + u'\n';
    }
    if (!document.assumptions.isEmpty() || !document.disclaimer.isEmpty()) {
        text += u'\n' + kNotesPart.toString() + u'\n';
    }
    if (!document.assumptions.isEmpty()) {
        text += document.assumptions.join(QString()) + u'\n';
    }
    if (!document.disclaimer.isEmpty()) {
        text += document.disclaimer + u'\n';
    }
    return text;
}

QByteArray PlanCsv(const PlanDocument& document) {
    QString text = CsvLine({document.title});
    for (const PlanFigure& figure : document.header) {
        text += CsvLine({figure.label, figure.value});
    }
    text += u"\r\n"_s + CsvLine({kGroupsPart.toString()}) + CsvLines(document.groups);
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

QString WriteFailureText(const QString& path, const QString& systemText) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    QString reason;
    if (target.isDir()) {
        reason = u"已有同名的文件夹"_s;
    } else if (!folder.isDir()) {
        reason = u"所在的文件夹不存在"_s;
    } else if (!folder.isWritable()) {
        reason = u"没有在所在文件夹中写入的权限"_s;
    } else if (target.exists() && !target.isWritable()) {
        reason = u"文件是只读的"_s;
    } else {
        reason = u"写入失败，磁盘可能已满"_s;
    }
    return systemText.isEmpty() ? reason : reason + u'（' + systemText + u'）';
}

bool WriteFileWhole(const QString& path, const QByteArray& bytes, QString* error) {
    QSaveFile file(path);
    const auto fail = [&] {
        const QString systemText = file.errorString();
        file.cancelWriting();
        if (error != nullptr) {
            *error = WriteFailureText(path, systemText);
        }
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
        return fail();
    }
    // A full disk first shows as a short write with no error; only writing the rest tells
    // why. An uncommitted file leaves nothing behind and the old one as it was.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            return fail();
        }
        done += qsizetype(written);
    }
    if (!file.commit()) {
        return fail();
    }
    return true;
}

} // namespace sorvanta::ui
