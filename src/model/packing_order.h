#pragma once

#include "model/recorder_packing.h"

#include <algorithm>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace sorvanta::model {

// How heavily a recorder is used, the heaviest limit first; without limits, by its
// bandwidth and then its cameras, so that spreading still evens them out.
using Heaviness = std::tuple<double, double, int>;

Heaviness HeavinessOf(const RecorderLoad& load, const PackLimits& limits);

// The items heaviest first, equals as they came; each weighed once, not at every comparison.
template <typename Item, typename Weigh>
void SortHeaviestFirst(std::vector<Item>& items, Weigh weigh) {
    std::vector<std::pair<Heaviness, Item>> weighed;
    weighed.reserve(items.size());
    for (const Item& item : items) {
        weighed.emplace_back(weigh(item), item);
    }
    std::stable_sort(weighed.begin(), weighed.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i] = weighed[i].second;
    }
}

// The groups with cameras in the order every try of a packing places them, whatever the count
// it tries: first those one recorder holds whole, then the larger ones, each heaviest first.
struct PlacingOrder {
    std::vector<int> whole;
    std::vector<int> large;
};

PlacingOrder OrderOf(std::span<const PackGroup> groups, std::span<const int> members,
                     const PackLimits& limits);

} // namespace sorvanta::model
