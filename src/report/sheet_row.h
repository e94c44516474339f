#pragma once

#include <QString>
#include <QStringView>

namespace sorvanta::report {

// A row of a sheet being read back into a group: its cells found by their headings, and a
// refusal that names the row and the column.
class SheetRow {
public:
    virtual ~SheetRow() = default;

    // The cell as written; empty where the row or the table lacks it.
    virtual QString Raw(QStringView heading) const = 0;
    // Sets why the row is refused, "第3行“数量”列" and the problem; returns false.
    virtual bool Fail(QStringView heading, const QString& problem, QString* error) const = 0;

    // The cell without the blanks a spreadsheet or a typist may leave around a value.
    QString Value(QStringView heading) const { return Raw(heading).trimmed(); }
    // A refusal that quotes the cell: "第3行“数量”列的“abc”不是整数".
    bool FailValue(QStringView heading, const QString& problem, QString* error) const;
};

} // namespace sorvanta::report
