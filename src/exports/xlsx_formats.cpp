#include "exports/xlsx_formats.h"

#include "model/layout_table.h"
#include "model/number_text.h"
#include "report/model_text.h"

namespace sorvanta::exports {
namespace {

int DecimalsOf(XlsxShape shape) {
    return shape == XlsxShape::UpToThree ? 3 : int(shape);
}

} // namespace

XlsxShape ShapeOf(report::Decimals decimals) {
    switch (decimals) {
    case report::Decimals::Whole:
        return XlsxShape::Whole;
    case report::Decimals::One:
        return XlsxShape::OneDecimal;
    case report::Decimals::Two:
    case report::Decimals::Tib:
    case report::Decimals::Needed:
        return XlsxShape::TwoDecimals;
    case report::Decimals::UpToThree:
        break;
    }
    return XlsxShape::UpToThree;
}

XlsxShape ShapeOf(const report::Cell& cell) {
    if (cell.decimals == report::Decimals::Needed && cell.places > 2) {
        return XlsxShape(cell.places);
    }
    return ShapeOf(cell.decimals);
}

double ShownInXlsx(double value, XlsxShape shape) {
    return model::ShownWithDecimals(value, DecimalsOf(shape));
}

QString ShownTextInXlsx(double value, XlsxShape shape) {
    if (shape == XlsxShape::UpToThree) {
        return report::FromModel(model::UpToThreeDecimals(value));
    }
    return report::FromModel(model::PatternTextDouble(value, DecimalsOf(shape)));
}

lxw_format* XlsxFormats::Date() {
    if (date_ == nullptr) {
        date_ = workbook_add_format(book_);
        format_set_num_format(date_, "yyyy-mm-dd");
        format_set_align(date_, LXW_ALIGN_LEFT);
    }
    return date_;
}

lxw_format* XlsxFormats::Get(std::optional<XlsxShape> shape, bool bold, bool isShort, bool isOver) {
    const auto key = std::make_tuple(shape ? int(*shape) : -1, bold, isShort, isOver);
    auto found = made_.find(key);
    if (found != made_.end()) {
        return found->second;
    }
    lxw_format* format = workbook_add_format(book_);
    if (bold) {
        format_set_bold(format);
    }
    if (shape == XlsxShape::Whole) {
        // Days below the asked ones read "15 不足" as in the window, and stay a number.
        format_set_num_format(format, isShort ? "0\" 不足\"" : "0");
    } else if (shape == XlsxShape::OneDecimal) {
        // A disk's writing beyond its rating reads "200.0 超出负载", and stays a number.
        format_set_num_format(format, isOver ? "0.0\" 超出负载\"" : "0.0");
    } else if (shape && *shape != XlsxShape::UpToThree) {
        // General shows up to three decimals and drops the zeros after them; the others
        // keep their decimals, as the window shows them.
        const QByteArray pattern = "0." + QByteArray(DecimalsOf(*shape), '0');
        format_set_num_format(format, pattern.constData());
    }
    if (isShort || isOver) {
        format_set_font_color(format, LXW_COLOR_RED);
    }
    made_.emplace(key, format);
    return format;
}

} // namespace sorvanta::exports
