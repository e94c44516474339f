/*
 * Turns a report Cell into each of its forms: the rounded double a workbook holds (ShownValue),
 * the window's text with prefix, unit and marks (ShownText), and the bare CSV text (PlainText).
 * DecimalCount supplies the decimals for every number form. Measured converts a Tib cell with
 * model::TibOf before it is rounded.
 */
#include "report/cell.h"

#include "model/layout_table.h"
#include "model/number_text.h"
#include "report/model_text.h"

#include <QLocale>

namespace sorvanta::report {
namespace {

using namespace Qt::StringLiterals;

// UpToThree leaves the switch and gets 3 after it; Needed takes the cell's own places.
int DecimalCount(const Cell& cell) {
    switch (cell.decimals) {
    case Decimals::Whole:
        return 0;
    case Decimals::One:
        return 1;
    case Decimals::Two:
    case Decimals::Tib:
        return 2;
    case Decimals::Needed:
        return cell.places;
    case Decimals::UpToThree:
        break;
    }
    return 3;
}

// A Tib cell holds TB, and TibOf converts it to the figure a recorder shows; every other cell is
// used unchanged.
double Measured(const Cell& cell) {
    return cell.decimals == Decimals::Tib ? model::TibOf(cell.value) : cell.value;
}

// UpToThree and Tib have texts of their own in the model; every other kind is written with a fixed
// number of decimals.
QString NumberText(const Cell& cell, std::string_view separator) {
    switch (cell.decimals) {
    case Decimals::UpToThree:
        return FromModel(model::UpToThreeDecimals(cell.value, separator));
    case Decimals::Tib:
        return FromModel(model::TibText(cell.value, separator));
    default:
        break;
    }
    return FromModel(model::PatternTextDouble(cell.value, DecimalCount(cell), separator));
}

} // namespace

// A Tib cell rounds its TiB figure to two decimals; an UpToThree cell rounds to three.
double ShownValue(const Cell& cell) {
    return model::ShownWithDecimals(Measured(cell), DecimalCount(cell));
}

QString ShownText(const Cell& cell, std::string_view separator) {
    switch (cell.kind) {
    case Cell::Kind::Blank:
        return {};
    case Cell::Kind::NoFigure:
        return Dash();
    case Cell::Kind::Text:
        return cell.text;
    case Cell::Kind::Number:
        break;
    }
    // The pieces go prefix, number, bracketed TiB, unit, then the short and overload marks, in
    // that order.
    QString text = cell.prefix + NumberText(cell, separator);
    if (cell.withTib) {
        text += u" ("_s + FromModel(model::TibText(cell.value, separator)) + u')';
    }
    if (!cell.unit.isEmpty()) {
        text += u' ' + cell.unit;
    }
    if (cell.isShort) {
        text += u" 不足"_s;
    }
    if (cell.isOver) {
        text += u" 超出负载"_s;
    }
    return text;
}

QString PlainText(const Cell& cell) {
    switch (cell.kind) {
    case Cell::Kind::Blank:
    case Cell::Kind::NoFigure:
        return {};
    case Cell::Kind::Text:
        return cell.text;
    case Cell::Kind::Number:
        break;
    }
    // typed is checked before decimals, so a typed figure keeps every digit whatever its column
    // rounds to.
    if (cell.typed) {
        // The shortest text that reads back as the same double, never in exponent form.
        return QString::number(cell.value, 'f', QLocale::FloatingPointShortest);
    }
    if (cell.decimals == Decimals::UpToThree) {
        return FromModel(model::UpToThreeDecimals(cell.value));
    }
    // A Tib cell's CSV text is its TiB figure to two decimals; Whole, One, Two and Needed use
    // their own decimals, always with the default separator.
    return FromModel(
        model::PatternTextDouble(Measured(cell), DecimalCount(cell), model::kDefaultSeparator));
}

} // namespace sorvanta::report
