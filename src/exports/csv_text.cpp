/*
 * Turns rows of text cells into CSV lines. Each cell first gets the formula guard from
 * GuardedCell, is quoted where it needs to be, and the line ends in CR LF. UnguardedCell takes off
 * one apostrophe only when the rest would still need the guard, so unguarding a guarded cell gives
 * back the original text.
 */
#include "exports/csv_text.h"

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

bool StartsFormula(QStringView cell) {
    // An empty cell never starts a formula, and the check keeps front() from being called on it.
    return !cell.isEmpty() && QStringView(u"=+-@\t\r").contains(cell.front());
}

// True when the text after its leading apostrophes would start a formula.
bool NeedsGuard(QStringView cell) {
    qsizetype at = 0;
    while (at < cell.size() && cell[at] == u'\'') {
        ++at;
    }
    // Example: "''=1" skips two apostrophes and sees "=", so GuardedCell makes it "'''=1";
    // UnguardedCell then checks "''=1", finds it needs the guard, and takes one apostrophe off.
    return StartsFormula(cell.mid(at));
}

} // namespace

QString GuardedCell(const QString& cell) {
    return NeedsGuard(cell) ? u'\'' + cell : cell;
}

QString UnguardedCell(const QString& cell) {
    return cell.startsWith(u'\'') && NeedsGuard(QStringView(cell).mid(1)) ? cell.mid(1) : cell;
}

QString CsvLine(const QStringList& cells) {
    QStringList out;
    out.reserve(cells.size());
    for (const QString& cell : cells) {
        const QString text = GuardedCell(cell);
        // A size change means the guard was added, so every guarded cell is quoted.
        const bool quoted = text.size() != cell.size() || text.contains(u',') ||
                            text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r') ||
                            text.startsWith(u' ') || text.endsWith(u' ');
        if (!quoted) {
            out << text;
            continue;
        }
        QString inner = text;
        inner.replace(u"\""_s, u"\"\""_s);
        out << u'"' + inner + u'"';
    }
    return out.join(u',') + u"\r\n"_s;
}

QString CsvLines(const report::TextTable& table) {
    QString text = CsvLine(table.headings);
    for (const QStringList& row : table.rows) {
        text += CsvLine(row);
    }
    return text;
}

} // namespace sorvanta::exports
