/*
 * Checks the model's handling of a typed text against yardsticks that do not use the model. These
 * are the C library's reading, rounding to the nearest single, and exact row lookup. Each
 * calculation check copies the start state twice and runs the call once on each copy, so a result
 * that depends on hidden state shows up as a mismatch. It then checks that only the fields the
 * call may touch have changed, and only then compares the results with the yardstick. Values are
 * compared bit for bit through the two SameBits overloads.
 */
#include "typed_text_checks.h"

#include "estimation_states.h"
#include "fuzz_check.h"
#include "number_shape.h"
#include "reference_reading.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace sorvanta::fuzz {
namespace {

using model::EstimationState;

// Capacities and disk sizes up to this magnitude always give a figure: even the least
// footage per day the lists allow leaves the day count far inside single precision.
constexpr double kOrdinaryMagnitude = 1e30;
// Disk sizes from this magnitude up give a count for any required capacity the lists allow
// (at most about 3.02E5 TB): even four times the quotient stays far below 10^15 disks.
constexpr double kSmallestOrdinaryDisk = 1e-6;

// Compares the bit patterns rather than using ==, so 0.0 and -0.0 differ, and a NaN matches an
// identical NaN.
bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// The single-precision form of the same bit comparison, used for fields stored as float.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The single nearest a double under round-to-nearest, or nothing when that is infinite.
std::optional<float> NearestSingle(double value) {
    // A NaN fails this comparison and the next one, so it gives nothing.
    if (std::fabs(value) <= FLT_MAX) {
        return static_cast<float>(value);
    }
    // Up to half a unit in the last place above the largest single, it is still the nearest.
    if (std::fabs(value) < 0x1.ffffffp+127) {
        // The bound is FLT_MAX (0x1.fffffep+127) plus half its last-place unit (2^103). At exactly
        // that bound the tie rounds to even, which is infinity, hence the strict comparison.
        return std::copysign(FLT_MAX, static_cast<float>(std::signbit(value) ? -1 : 1));
    }
    return std::nullopt;
}

// Whatever the program would show for a value it has read must itself be a figure.
void CheckShownForms(double value, float single, std::string_view separator) {
    // The double is only formatted. The single is also read back and formatted to one and three
    // decimals, because those are the forms a shown figure can take.
    Check(IsWellFormedNumber(model::PlainTextDouble(value, separator), separator),
          "the plain text of a double read is well-formed");
    const std::string plain = model::PlainText(single, separator);
    Check(IsWellFormedNumber(plain, separator), "the plain text of a single read is well-formed");
    Check(model::ReadSingle(plain, separator).has_value(),
          "the plain text of a single reads back as a single");
    Check(IsFixedPoint(model::PatternText(single, 1, separator), 1, separator),
          "the one-decimal pattern of a single has one decimal");
    Check(IsFixedPoint(model::PatternText(single, 3, separator), 3, separator),
          "the three-decimal pattern of a single has three decimals");
}

} // namespace

// Runs the numeric test and both readers on the same text, so the three can be checked against one
// another.
void CheckReading(std::string_view text, std::string_view separator) {
    const bool numeric = model::IsNumeric(text, separator);
    const auto value = model::ReadDouble(text, separator);
    const auto single = model::ReadSingle(text, separator);
    if (!numeric) {
        Check(!value && !single, "a text the numeric test refuses is never read");
        return;
    }
    // Consulted only after the numeric test accepts, since the reference says nothing about texts
    // outside that set.
    const ReferenceReading reference = ReadWithCLibrary(text, separator);
    if (reference.beyondDouble) {
        Check(!value && !single, "a text beyond double precision is refused whole");
        return;
    }
    Check(value.has_value(), "a numeric text within double precision is read");
    Check(std::isfinite(*value), "a value read is finite");
    // Bit equality requires the reader to round exactly as strtod does, including the sign of
    // zero: "-0" must give -0.0.
    Check(SameBits(*value, reference.value), "the value read is that of the whole text");

    const auto nearest = NearestSingle(*value);
    // For example, "1e39" is a finite double, but its nearest single is infinite, so ReadSingle
    // must refuse it while ReadDouble accepts it.
    Check(single.has_value() == nearest.has_value(),
          "a text is read as a single exactly when its nearest single is finite");
    if (single) {
        Check(SameBits(*single, *nearest), "the single read is the one nearest the value");
        CheckShownForms(*value, *single, separator);
    }
}

// The two copies of start must end identical and give the same result; a day count may change only
// CapacityNum.
void CheckRetention(const EstimationState& start, std::string_view text,
                    std::string_view separator) {
    EstimationState first = start;
    EstimationState second = start;
    const auto days = model::CalculateRetentionDays(first, text, separator);
    const auto again = model::CalculateRetentionDays(second, text, separator);
    Check(days == again && SameState(first, second),
          "the same capacity text gives the same day count twice");
    Check(IsFinite(first), "the retention calculation leaves every field finite");
    Check(SameStateExcept(first, start, {&EstimationState::CapacityNum}),
          "the retention calculation changes no field but the known capacity");

    if (!model::IsNumeric(text, separator)) {
        Check(!days && SameState(first, start),
              "a capacity text that is no number changes nothing");
        return;
    }
    // A text of "-0" reads as -0.0, which is not below zero, so it goes on to the day-count
    // checks.
    const auto capacity = model::ReadSingle(text, separator);
    if (capacity && *capacity < 0) {
        Check(!days && SameState(first, start),
              "a negative capacity is refused like a text that is no number");
        return;
    }
    if (!days) {
        // A missing day count is allowed only when the text has no single or its magnitude is
        // above 1e30.
        Check(!capacity || std::fabs(*capacity) > kOrdinaryMagnitude,
              "an ordinary capacity gives a day count");
        return;
    }
    Check(IsFixedPoint(*days, 1, separator),
          "the day count has exactly one decimal and no exponent");
    // The stored known capacity must be exactly the single of the whole text, not of a prefix or a
    // rounded figure.
    Check(capacity && SameBits(first.CapacityNum, *capacity),
          "the known capacity stored is the single of the whole text");
    Check(!days->starts_with('-'), "no day count is negative");
}

void CheckDiskCount(const EstimationState& start, std::string_view text,
                    std::string_view separator) {
    const auto size = model::ReadDouble(text, separator);
    const auto single = size ? NearestSingle(*size) : std::nullopt;
    // The negated comparisons also refuse a NaN. A positive double whose single rounds to zero,
    // such as 1e-50, is refused as well.
    const bool refused = !size || !(*size > 0) || !single || !(*single > 0);
    constexpr int kFirstIndex = -1;
    constexpr int kLastIndex = model::kLayoutRaid6 + 1;
    // Slot i holds the count for layout i + kFirstIndex, so layout -1 is slot 0. Layouts that give
    // no count leave their slot empty.
    std::array<std::optional<double>, kLastIndex - kFirstIndex + 1> counts;

    for (int layout = kFirstIndex; layout <= kLastIndex; ++layout) {
        EstimationState first = start;
        EstimationState second = start;
        const auto count = model::CalculateDiskCount(first, text, layout, separator);
        const auto again = model::CalculateDiskCount(second, text, layout, separator);
        Check(count == again && SameState(first, second),
              "the same disk size text gives the same count twice");
        Check(IsFinite(first), "the disk count leaves every field finite");
        Check(SameStateExcept(first, start,
                              {&EstimationState::CapacityNums, &EstimationState::CapacityResult}),
              "the disk count changes no field but the disk size and the required capacity");
        if (refused) {
            Check(!count && SameState(first, start),
                  "a disk size that is no number, zero or negative changes nothing");
            continue;
        }
        const bool layoutChosen = layout >= model::kLayoutJbod && layout <= model::kLayoutRaid6;
        if (!layoutChosen) {
            Check(!count, "no count without a layout");
            continue;
        }
        if (!count) {
            // A missing count for a chosen layout is allowed only for sizes below 1e-6 or above
            // 1e30.
            Check(std::fabs(*size) < kSmallestOrdinaryDisk || std::fabs(*size) > kOrdinaryMagnitude,
                  "an ordinary disk size gives a count");
            continue;
        }
        Check(IsFixedPoint(*count, 0, separator),
              "the disk count is a whole number written in digits");
        const auto number = model::ReadDouble(*count, separator);
        // Reading the count back confirms that its digits form a whole number, not just that it is
        // fixed-point.
        Check(number && *number == std::floor(*number), "the disk count reads as a whole number");
        // Every state here holds a required capacity of zero or more.
        Check(*number >= 0, "the count is never negative");
        if (start.CapacityResult > 0) {
            // Indexed by the layout number itself, so each chosen layout must fall within the six
            // entries of the table.
            constexpr std::array<double, 6> kLeast = {1, 1, 2, 3, 4, 4};
            Check(*number >= kLeast[static_cast<std::size_t>(layout)],
                  "a positive requirement gets at least the layout's least array");
        }
        // Only counts that passed every check reach the array. The comparisons below run only
        // where both layouts gave a count.
        counts[static_cast<std::size_t>(layout - kFirstIndex)] = number;
    }

    const auto countOf = [&](int layout) {
        return counts[static_cast<std::size_t>(layout - kFirstIndex)];
    };
    const auto jbod = countOf(model::kLayoutJbod);
    const auto raid0 = countOf(model::kLayoutRaid0);
    const auto raid1 = countOf(model::kLayoutRaid1);
    if (jbod && raid0) {
        Check(*jbod == *raid0, "JBOD and RAID 0 need the same number of disks");
    }
    if (jbod && raid1) {
        Check(*raid1 == 2 * *jbod, "RAID 1 needs twice the disks of JBOD");
    }
}

void CheckListChoice(const EstimationState& start, std::string_view text,
                     std::string_view separator) {
    // Every parameter list receives the same text as if it were one of its items; each list gets
    // fresh copies of start.
    for (const model::ListId id : model::ParameterLists()) {
        const model::OptionList& list = model::GetOptionList(id);
        EstimationState first = start;
        EstimationState second = start;
        const auto shown = model::ApplyListChoice(first, id, text, separator);
        const auto again = model::ApplyListChoice(second, id, text, separator);
        Check(shown == again && SameState(first, second),
              "the same list text gives the same capacity twice");
        Check(IsFinite(first), "a list choice leaves every field finite");
        Check(SameStateExcept(first, start, {list.field, &EstimationState::CapacityResult}),
              "a list choice changes no field but its own and the required capacity");
        Check(!shown || IsWellFormedNumber(*shown, separator),
              "the capacity shown after a list choice is well-formed or left alone");

        // Reads, through the list's pointer to member, the field that this list sets.
        const float stored = first.*list.field;
        const bool unchanged = SameBits(stored, start.*list.field);
        // Factor lists match the text exactly against the row texts, without reading it as a
        // number. A text with one extra blank matches no row and must leave the field as it was.
        if (list.rule == model::ListRule::Factor) {
            const auto row =
                std::find_if(list.factors.begin(), list.factors.end(),
                             [&](const model::FactorRow& r) { return r.text == text; });
            Check(row == list.factors.end() ? unchanged : SameBits(stored, row->factor),
                  "a factor list stores its row's factor or nothing");
            continue;
        }
        const auto value = model::ReadDouble(text, separator);
        // Numeric lists store the floor's nearest single, so "7.9" stores 7 and "-0.5" stores -1.
        // With no double, or an infinite single, the field must be left as it was.
        const auto whole = value ? NearestSingle(std::floor(*value)) : std::nullopt;
        Check(whole ? SameBits(stored, *whole) : unchanged,
              "a numeric list stores the floor of the whole text or nothing");
    }
}

} // namespace sorvanta::fuzz
