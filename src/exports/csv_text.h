#pragma once

#include "report/table.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace sorvanta::exports {

// What makes Excel read a CSV file as UTF-8 rather than in the system's ANSI code page.
inline constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// A spreadsheet takes a cell that starts with = + - @, a tab or a carriage return for a
// formula, from a pasted text as from a CSV file; a group named "=1+2" or "-1层" must stay
// text. Such a cell gets a leading apostrophe, the usual guard, which the spreadsheet shows
// and a reader takes off. So that taking it off never changes a text, a cell whose
// apostrophes are followed by such a start gets one more.
QString GuardedCell(const QString& cell);

// The cell as it was before GuardedCell.
QString UnguardedCell(const QString& cell);

// A row of CSV: cells guarded, quoted where they hold a separator, a quote or a line break,
// have blanks at either end (which a reader may drop) or are guarded, their quotes doubled;
// the line ends in CR LF.
QString CsvLine(const QStringList& cells);

// The table's heading row and rows.
QString CsvLines(const report::TextTable& table);

} // namespace sorvanta::exports
