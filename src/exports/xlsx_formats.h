#pragma once

#include "report/cell.h"

#include <QString>
#include <map>
#include <optional>
#include <tuple>
#include <xlsxwriter.h>

namespace sorvanta::exports {

// How a figure is rounded and shown in the workbook, as the window shows the same figure.
// A shape of n decimals past these (a bitrate that needs more than two) is XlsxShape(n).
enum class XlsxShape : int {
    UpToThree = -1,  // required and usable TB: at most three decimals, trailing zeros dropped
    Whole = 0,       // counts and days
    OneDecimal = 1,  // storage a day, a recorder's use
    TwoDecimals = 2, // bitrate, bandwidth, TiB, money
};

// The shape of a report's figure.
XlsxShape ShapeOf(report::Decimals decimals);
XlsxShape ShapeOf(const report::Cell& cell);

// The figure as the window reads it: the cell holds that very number, so that what Excel
// shows, sums and compares is what the window showed.
double ShownInXlsx(double value, XlsxShape shape);

// The figure's text at its shape, for sizing its column.
QString ShownTextInXlsx(double value, XlsxShape shape);

// The formats of one workbook, made once each and reused, as the library wants them.
class XlsxFormats {
public:
    explicit XlsxFormats(lxw_workbook* book) : book_(book) {}

    lxw_format* Heading() { return Get(std::nullopt, true, false); }
    lxw_format* Plain(bool bold, bool isShort = false) {
        return bold || isShort ? Get(std::nullopt, bold, isShort) : nullptr;
    }
    lxw_format* Figure(XlsxShape shape, bool bold, bool isShort = false, bool isOver = false) {
        return Get(shape, bold, isShort, isOver);
    }
    lxw_format* Date();

private:
    lxw_format* Get(std::optional<XlsxShape> shape, bool bold, bool isShort, bool isOver = false);

    lxw_workbook* book_;
    lxw_format* date_ = nullptr;
    std::map<std::tuple<int, bool, bool, bool>, lxw_format*> made_;
};

} // namespace sorvanta::exports
