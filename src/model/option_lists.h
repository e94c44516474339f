#pragma once

#include "model/estimation_state.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::model {

// The nine option lists, in the order of their controls.
enum class ListId {
    CameraNum,
    DaysNum,
    TimesNum,
    FormatNum,
    ResolvingPowerNum,
    QualityNum,
    ActFreNum,
    FrameNum,
    Array,
};

inline constexpr std::size_t kListCount = 9;
static_assert(static_cast<std::size_t>(ListId::Array) + 1 == kListCount);

enum class ListRule {
    Numeric, // the text is a whole number; its floor is stored
    Factor,  // the text is looked up in the list's factor table
    Layout,  // nothing is stored; the selected index is the array layout
};

struct FactorRow {
    std::string_view text;
    float factor;
};

// Everything the program knows of one parameter: its list, its rule, and how the plans
// name it. The main window, the plan, the groups' editors and the exports all read this.
struct OptionList {
    ListId id;
    std::vector<std::string> texts; // in display order
    int defaultIndex;               // selected at start-up
    ListRule rule;
    float EstimationState::*field;  // nullptr for the layout list
    std::vector<FactorRow> factors; // in lookup order; empty unless rule is Factor
    std::string_view key;           // its name in stored plans, never shown
    std::string_view prompt;        // as the plan labels a single choice
    std::string_view heading;       // as a column of groups is headed
    // A group may hold any whole number from least to most, not only the list's own texts;
    // both 0 where a group holds one of the texts.
    int least = 0;
    int most = 0;
};

// All nine lists in the order of ListId; the eight parameter lists come first, in the
// order start-up selects them, and the layout list last.
std::span<const OptionList> OptionLists();

// Throws std::out_of_range for a value that names no list.
const OptionList& GetOptionList(ListId id);

// The eight parameter lists, in start-up order.
std::span<const ListId> ParameterLists();

inline constexpr std::size_t kParameterCount = 8;

// The position of a list among the parameter lists (start-up order); throws
// std::out_of_range for the layout list.
std::size_t ParameterIndex(ListId id);

} // namespace sorvanta::model
