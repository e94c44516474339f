/*
 * Reads typed fields out of one JSON object, each reader going through Present, which records the
 * key as known and refuses a missing field, then checks the JSON type and, for numbers, wholeness
 * and range. Every refusal goes through Fail, which overwrites the shared message and returns
 * false, so callers chain readings with && and stop at the first refusal. The keys recorded by the
 * readings, Has and Known are what NoOtherFields checks the object against, so it has to come
 * after all of them. Within hands the owner and the message slot to a reader of a nested object,
 * which starts with its own empty key set.
 */
#include "project/checked_fields.h"

#include "model/field_text.h"
#include "model/number_text.h"
#include "model/price_list.h"
#include "project/field_problem_text.h"
#include "project/quoted_text.h"

#include <QStringList>
#include <cmath>
#include <string_view>
#include <utility>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

// The tail of a refusal for a whole number outside least to most, shared by list counts and whole
// fields; the bounds are printed as integers.
QString Range(int least, int most) {
    return u"不在%1到%2之间"_s.arg(least).arg(most);
}

// A view over the characters of the string_view the list gives, not a copy of them.
QLatin1StringView KeyOf(model::ListId list) {
    const std::string_view key = model::GetOptionList(list).key;
    return QLatin1StringView(key.data(), qsizetype(key.size()));
}

// The list's prompt serves as the field's name in messages, decoded from UTF-8 into a QString of
// its own.
QString PromptOf(model::ListId list) {
    const std::string_view prompt = model::GetOptionList(list).prompt;
    return QString::fromUtf8(prompt.data(), qsizetype(prompt.size()));
}

} // namespace

// known_ starts empty; each reading, Has and Known adds its key to it.
CheckedFields::CheckedFields(const QJsonObject& object, QString owner, QString* problem)
    : object_(object), owner_(std::move(owner)), problem_(problem) {}

// Null clears the optional and counts as success, and any other non-number is refused. A number
// goes through check into a temporary, and out is set only once check accepts it, so a refused
// value leaves out as it was.
template <typename T, typename Check>
bool CheckedFields::Optional(QLatin1StringView key, const QString& name, std::optional<T>* out,
                             const Check& check) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (value.isNull()) {
        out->reset();
        return true;
    }
    if (!value.isDouble()) {
        return Fail(Subject(name) + u"应为数字或null"_s);
    }
    T checked{};
    if (!check(value.toDouble(), &checked)) {
        return false;
    }
    *out = checked;
    return true;
}

// Gives the JSON string as UTF-8 bytes, with no length or character check; LineText adds those.
bool CheckedFields::Text(QLatin1StringView key, const QString& name, std::string* out) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (!value.isString()) {
        return Fail(Subject(name) + u"应为文字"_s);
    }
    *out = value.toString().toStdString();
    return true;
}

bool CheckedFields::LineText(QLatin1StringView key, const QString& name, std::size_t most,
                             std::string* out) {
    if (!Text(key, name, out)) {
        return false;
    }
    // The UTF-8 text is judged against most, and FieldProblemText words the refusal, using most
    // for the TooLong case.
    const model::FieldProblem problem = model::CheckFieldText(*out, most);
    // Fail always returns false, so this yields true only for None.
    return problem == model::FieldProblem::None ||
           Fail(Subject(name) + FieldProblemText(problem, most));
}

// The list's own key and prompt name the field, and only a text CheckChoice accepts reaches
// SetChoice.
bool CheckedFields::Choice(model::ListId list, model::CameraGroup* group) {
    std::string text;
    if (!ChoiceText(KeyOf(list), PromptOf(list), list, &text)) {
        return false;
    }
    model::SetChoice(*group, list, text);
    return true;
}

bool CheckedFields::ChoiceText(QLatin1StringView key, const QString& name, model::ListId list,
                               std::string* out) {
    std::string text;
    if (!Text(key, name, &text)) {
        return false;
    }
    // Built before the switch because every refusal quotes the text as the file holds it, after
    // the field's name.
    const QString shown = Subject(name) + Quoted(QString::fromStdString(text));
    switch (model::CheckChoice(list, text)) {
    case model::ChoiceProblem::None:
        *out = std::move(text);
        return true;
    case model::ChoiceProblem::NotInList:
        return Fail(shown + u"不在列表中"_s);
    case model::ChoiceProblem::NotWhole:
        return Fail(shown + u"不是整数"_s);
    case model::ChoiceProblem::LeadingZero:
        return Fail(shown + u"不应以0开头"_s);
    // Only this case names a range, taken from the list's least and most.
    case model::ChoiceProblem::OutOfRange:
        const model::OptionList& options = model::GetOptionList(list);
        return Fail(shown + Range(options.least, options.most));
    }
    // Reached only for a value outside the enumeration, worded as not in the list.
    return Fail(shown + u"不在列表中"_s);
}

// Only JSON true or false is taken; a 0 or 1 is refused.
bool CheckedFields::Flag(QLatin1StringView key, const QString& name, bool* out) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (!value.isBool()) {
        return Fail(Subject(name) + u"应为true或false"_s);
    }
    *out = value.toBool();
    return true;
}

// Any JSON number is judged by WholeValue, so 3.0 passes as 3 while 3.5 is refused.
bool CheckedFields::Whole(QLatin1StringView key, const QString& name, int least, int most,
                          int* out) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (!value.isDouble()) {
        return Fail(Subject(name) + u"应为数字"_s);
    }
    return WholeValue(value.toDouble(), name, least, most, out);
}

// Same checks as Whole, but null gives an empty optional.
bool CheckedFields::OptionalWhole(QLatin1StringView key, const QString& name, int least, int most,
                                  std::optional<int>* out) {
    return Optional(key, name, out, [&](double value, int* whole) {
        return WholeValue(value, name, least, most, whole);
    });
}

bool CheckedFields::Amount(QLatin1StringView key, const QString& name, double least, double most,
                           double* out) {
    double value = 0;
    if (!Number(key, name, &value)) {
        return false;
    }
    // Exactly 0 means none and skips the range, so it passes even when least is above 0. With
    // least 0.5: 0 gives 0, 0.3 is refused as out of range, and -1 as below 0.
    if (value == 0) {
        *out = 0;
        return true;
    }
    return AmountValue(value, name, true, least, most, out);
}

// Zero is refused as not above 0 before the range is looked at.
bool CheckedFields::RequiredAmount(QLatin1StringView key, const QString& name, double least,
                                   double most, double* out) {
    double value = 0;
    return Number(key, name, &value) && AmountValue(value, name, false, least, most, out);
}

// No finiteness or range check, so NaN or infinity can come out of here.
bool CheckedFields::Number(QLatin1StringView key, const QString& name, double* out) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (!value.isDouble()) {
        return Fail(Subject(name) + u"应为数字"_s);
    }
    *out = value.toDouble();
    return true;
}

// Unlike Amount, a 0 here is refused, since zeroAllowed is false; only null means none.
bool CheckedFields::OptionalAmount(QLatin1StringView key, const QString& name, double least,
                                   double most, std::optional<double>* out) {
    return Optional(key, name, out, [&](double value, double* amount) {
        return AmountValue(value, name, false, least, most, amount);
    });
}

// Null passes only where nullable; otherwise it fails the number check. CheckPrice judges range
// and the two-decimal rule.
bool CheckedFields::Price(QLatin1StringView key, const QString& name, double most, bool nullable,
                          std::optional<double>* out) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (nullable && value.isNull()) {
        out->reset();
        return true;
    }
    if (!value.isDouble()) {
        return Fail(Subject(name) + (nullable ? u"应为数字或null"_s : u"应为数字"_s));
    }
    const QString shown = Subject(name) + Quoted(NumberText(value.toDouble()));
    switch (model::CheckPrice(value.toDouble(), most)) {
    case model::PriceProblem::None:
        *out = value.toDouble();
        return true;
    case model::PriceProblem::NotANumber:
        return Fail(shown + u"不是有效的数字"_s);
    case model::PriceProblem::OutOfRange:
        return Fail(shown +
                    u"不在0到%1之间"_s.arg(QString::fromStdString(model::PlainTextDouble(most))));
    case model::PriceProblem::TooPrecise:
        return Fail(shown + u"超过两位小数"_s);
    }
    return Fail(shown + u"不是有效的数字"_s);
}

// The object is copied into out. A reader made from it by Within keeps a reference to out, so out
// has to outlive that reader.
bool CheckedFields::Object(QLatin1StringView key, const QString& name, QJsonObject* out) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (!value.isObject()) {
        return Fail(Subject(name) + u"应为JSON对象"_s);
    }
    *out = value.toObject();
    return true;
}

bool CheckedFields::Array(QLatin1StringView key, const QString& name, QJsonArray* out) {
    QJsonValue value;
    if (!Present(key, name, &value)) {
        return false;
    }
    if (!value.isArray()) {
        return Fail(Subject(name) + u"应为JSON数组"_s);
    }
    *out = value.toArray();
    return true;
}

// Marks the key known even when it is absent, so NoOtherFields never refuses a field that was
// asked about.
bool CheckedFields::Has(QLatin1StringView key) {
    known_.insert(key);
    return object_.contains(key);
}

void CheckedFields::Known(QLatin1StringView key) {
    known_.insert(key);
}

// Refuses at the first key no reading, Has or Known recorded. QJsonObject keeps its keys sorted,
// so that is the alphabetically first unknown key.
bool CheckedFields::NoOtherFields(const QString& where) {
    const QStringList keys = object_.keys();
    for (const QString& key : keys) {
        if (!known_.contains(key)) {
            return Fail(where + u"含有此版本不认识的字段"_s + Quoted(key) +
                        u"，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s);
        }
    }
    return true;
}

// Overwrites any earlier message rather than appending, so only the latest refusal survives.
bool CheckedFields::Fail(const QString& message) {
    *problem_ = message;
    return false;
}

// The new reader refers to the given object, not to a copy, and shares this one's message slot.
CheckedFields CheckedFields::Within(const QJsonObject& object) const {
    return CheckedFields(object, owner_, problem_);
}

// Owner 第3个分组 with name 名称 gives 第3个分组的名称; for the file itself the bare name.
QString CheckedFields::Subject(const QString& name) const {
    return owner_.isEmpty() ? name : owner_ + u"的"_s + name;
}

// The key is recorded before the lookup, so even a missing field counts as known. A key holding
// null is present; only an absent key is undefined.
bool CheckedFields::Present(QLatin1StringView key, const QString& name, QJsonValue* out) {
    known_.insert(key);
    *out = object_.value(key);
    if (out->isUndefined()) {
        return Fail((owner_.isEmpty() ? u"文件"_s : owner_) + u"缺少"_s + name);
    }
    return true;
}

bool CheckedFields::WholeValue(double value, const QString& name, int least, int most, int* out) {
    const QString shown = Subject(name) + Quoted(NumberText(value));
    // NaN and infinities fail isfinite, and floor differs from any fractional value, so both are
    // worded as not whole.
    if (!std::isfinite(value) || std::floor(value) != value) {
        return Fail(shown + u"不是整数"_s);
    }
    // Because least and most are ints, a value that passes this check fits, and int(value) cannot
    // overflow.
    if (value < least || value > most) {
        return Fail(shown + Range(least, most));
    }
    *out = int(value);
    return true;
}

bool CheckedFields::AmountValue(double value, const QString& name, bool zeroAllowed, double least,
                                double most, double* out) {
    const QString shown = Subject(name) + Quoted(NumberText(value));
    if (!std::isfinite(value)) {
        return Fail(shown + u"不是有效的数字"_s);
    }
    // With zeroAllowed, 0 passes the sign test but still has to lie within least to most; Amount
    // never sends 0 here.
    if (zeroAllowed ? value < 0 : value <= 0) {
        return Fail(shown + (zeroAllowed ? u"不能小于0"_s : u"应大于0"_s));
    }
    // The bounds are printed with PlainTextDouble, unlike Range's integer formatting.
    if (value < least || value > most) {
        return Fail(shown +
                    u"不在%1到%2之间"_s.arg(QString::fromStdString(model::PlainTextDouble(least)),
                                            QString::fromStdString(model::PlainTextDouble(most))));
    }
    *out = value;
    return true;
}

} // namespace sorvanta::project
