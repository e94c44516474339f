/*
 * Decides whether the text or number in a price-list cell can stand, and returns the reason in
 * Chinese, or an empty string when it can. PriceTextRefusal handles the name, unit and basis kinds
 * itself. For the numeric kinds it reads the text through PriceCellNumber and passes the value to
 * PriceValueRefusal. PriceValueRefusal applies the model's plan-field ranges, the quantity bound
 * or the price check, depending on the kind. PriceCellText turns a number back into a cell's text.
 */
#include "ui/plan_window/price_cell.h"

#include "model/field_text.h"
#include "model/number_text.h"
#include "model/plan_field.h"
#include "model/price_list.h"
#include "report/refusal_text.h"

#include <cmath>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A number no finer than `decimals` places: what lies beyond would be kept but never shown.
bool HasDecimals(double value, int decimals) {
    // Example: value 1.25 with 1 decimal scales to 12.5, which is 0.5 from its rounding, so it
    // fails. The 1e-6 margin absorbs binary error, as in 0.1 scaled to 1.0000000000000002.
    const double scaled = value * std::pow(10.0, decimals);
    return std::fabs(scaled - std::round(scaled)) < 1e-6;
}

QString FieldRefusal(model::PlanFieldId id, double value) {
    const model::PlanField& field = model::GetPlanField(id);
    // Whole fields allow no decimals. Only the other fields add the decimal limit to the message.
    const bool whole = field.kind == model::PlanFieldKind::Whole;
    if (value < field.least || value > field.most ||
        !HasDecimals(value, whole ? 0 : field.decimals)) {
        QString text =
            report::RangeText(Text(field.name), field.least, field.most, Text(field.unit));
        if (!whole) {
            text += u"，最多%1位小数"_s.arg(field.decimals);
        }
        return text;
    }
    return {};
}

QString MoneyRefusal(const QString& what, double value, double most, const QString& unit) {
    if (model::CheckPrice(value, most) == model::PriceProblem::None) {
        return {};
    }
    return report::RangeText(what, 0, most, unit) + u"，最多两位小数"_s;
}

} // namespace

QString PriceValueRefusal(PriceCellKind kind, double value) {
    // Tested first so that a NaN or infinity gets this wording instead of a range message.
    if (!std::isfinite(value)) {
        return u"不是数字"_s;
    }
    switch (kind) {
    case PriceCellKind::Channels:
        return FieldRefusal(model::PlanFieldId::Channels, value);
    case PriceCellKind::Bandwidth:
        return FieldRefusal(model::PlanFieldId::Bandwidth, value);
    case PriceCellKind::Bays:
        return FieldRefusal(model::PlanFieldId::Bays, value);
    case PriceCellKind::DiskTb:
        return FieldRefusal(model::PlanFieldId::DiskTb, value);
    case PriceCellKind::Quantity:
        // A whole count from 1 to kLineQuantityMost; 2.5 fails the floor test.
        return value < 1 || value > model::kLineQuantityMost || std::floor(value) != value
                   ? report::RangeText(u"数量"_s, 1, model::kLineQuantityMost)
                   : QString();
    case PriceCellKind::Price:
        return MoneyRefusal(u"单价"_s, value, model::kPriceMost, u"元"_s);
    case PriceCellKind::TaxPercent:
        return MoneyRefusal(u"税率"_s, value, model::kTaxPercentMost, u"%"_s);
    // Text kinds have no numeric rule and so give an empty result here.
    case PriceCellKind::Model:
    case PriceCellKind::Unit:
    case PriceCellKind::Basis:
        break;
    }
    return {};
}

QString PriceTextRefusal(PriceCellKind kind, const QString& text) {
    if (kind == PriceCellKind::Model || kind == PriceCellKind::Unit) {
        const QString what = kind == PriceCellKind::Model ? u"型号或名称"_s : u"单位"_s;
        // Only Model must be non-blank; an empty Unit passes on to the character check.
        if (kind == PriceCellKind::Model && model::IsBlankName(text.toStdString())) {
            return what + u"不能为空"_s;
        }
        // Both Model and Unit are limited to kPriceModelMostCharacters.
        switch (model::CheckFieldText(text.toStdString(),
                                      std::size_t(model::kPriceModelMostCharacters))) {
        case model::FieldProblem::None:
            return {};
        case model::FieldProblem::TooLong:
            return report::TooLongText(what, std::size_t(model::kPriceModelMostCharacters));
        default:
            return what + u"含有不能使用的字符"_s;
        }
    }
    if (kind == PriceCellKind::Basis) {
        // The text must equal a basis name exactly, with no trimming.
        for (const model::PriceBasis basis : model::PriceBases()) {
            if (Text(model::BasisName(basis)) == text) {
                return {};
            }
        }
        return u"计量应为按路、按台、按块或固定"_s;
    }
    // A blank price means unpriced and is accepted; any other blank numeric cell is refused.
    if (text.trimmed().isEmpty()) {
        return kind == PriceCellKind::Price ? QString() : u"请填写数值"_s;
    }
    const std::optional<double> value = PriceCellNumber(text);
    if (!value) {
        return u"“%1”不是数字"_s.arg(text);
    }
    return PriceValueRefusal(kind, *value);
}

std::optional<double> PriceCellNumber(const QString& text) {
    if (text.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // The text is trimmed and passed through HalfWidthNumberText before ReadDouble. A blank text
    // is none without being read.
    return model::ReadDouble(model::HalfWidthNumberText(text.trimmed().toStdString()));
}

QString PriceCellText(double value) {
    return QString::fromStdString(model::PlainTextDouble(value));
}

} // namespace sorvanta::ui
