#pragma once

#include <QString>
#include <string_view>

namespace sorvanta::report {

// How a figure is rounded and written, as the window shows it.
enum class Decimals {
    Whole,     // counts and days
    One,       // storage a day, a recorder's use
    Two,       // bitrate, bandwidth
    UpToThree, // TB: at most three decimals, trailing zeros dropped
    Tib,       // TB shown as the binary TiB a recorder displays, "约 29.10 TiB"
    // As many as the cell's `places`: a bitrate with the decimals a sheet needs for its
    // bandwidth to be the cameras times the figure it shows.
    Needed,
};

// One cell of a plan's table, typed: nothing, no figure (a dash in the window, empty in a
// sheet), a text, or a number with how it is rounded. The window, the copy, the CSV, the
// workbook and the PDF each write it in their own way from this one value.
struct Cell {
    enum class Kind { Blank, NoFigure, Text, Number };

    Kind kind = Kind::Blank;
    QString text;     // a text cell's text
    double value = 0; // a number cell's value, unrounded
    Decimals decimals = Decimals::Whole;
    int places = 2; // the decimals of Decimals::Needed
    // A figure the user typed (a measured bitrate): a sheet keeps it whole, so that it reads
    // back as the same number; the window rounds it as its column does.
    bool typed = false;
    QString prefix;       // before the number in the window: "实测 "
    QString unit;         // after the number in the window: "台", "TB"
    bool withTib = false; // the window adds the TiB a recorder displays: "32 (约 29.10 TiB)"
    bool isShort = false; // days below the asked ones: " 不足", in red
    // A disk's writing a year beyond what its data sheet rates it for: " 超出负载", in red.
    bool isOver = false;
    // What the window shows on pointing at the cell, where a figure needs a word beside it
    // that its column has no room for; empty for none.
    QString toolTip;

    static Cell Blank() { return {}; }
    static Cell NoFigure() {
        Cell cell;
        cell.kind = Kind::NoFigure;
        return cell;
    }
    static Cell Text(QString text) {
        Cell cell;
        cell.kind = Kind::Text;
        cell.text = std::move(text);
        return cell;
    }
    static Cell Figure(double value, Decimals decimals, QString unit = {}) {
        Cell cell;
        cell.kind = Kind::Number;
        cell.value = value;
        cell.decimals = decimals;
        cell.unit = std::move(unit);
        return cell;
    }
    // With so many decimals.
    static Cell WithPlaces(double value, int places, QString unit = {}) {
        Cell cell = Figure(value, Decimals::Needed, std::move(unit));
        cell.places = places;
        return cell;
    }
    // A count or days.
    static Cell Whole(long long value, QString unit = {}) {
        return Figure(double(value), Decimals::Whole, std::move(unit));
    }
    bool IsNumber() const { return kind == Kind::Number; }
};

// The number as the window rounds it, as a double: what a workbook's cell holds and sums.
double ShownValue(const Cell& cell);

// The cell as the window, the copy and the PDF show it, with the separator given.
QString ShownText(const Cell& cell, std::string_view separator);

// The cell as the CSV holds it: a number alone with a decimal point, no unit and no mark, as a
// spreadsheet reads and adds it; empty where there is no figure.
QString PlainText(const Cell& cell);

} // namespace sorvanta::report
