#include "model/recorder_classes.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace sorvanta::model {

std::vector<RecorderClass> ClassesOf(std::span<const CameraGroup> groups, bool separateDays) {
    std::map<std::string, int> places;
    // With the days kept apart, groups share recorders only where both streams are kept alike.
    std::map<std::tuple<int, int, int>, std::size_t> classOf;
    std::vector<RecorderClass> classes;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const CameraGroup& group = groups[g];
        const int place = places.try_emplace(group.location, int(places.size())).first->second;
        const std::tuple key{place, separateDays ? group.days : 0,
                             separateDays && group.subStream ? group.subStream->days : -1};
        const auto [at, added] = classOf.try_emplace(key, classes.size());
        if (added) {
            classes.push_back({.place = place, .location = group.location, .members = {}});
        }
        classes[at->second].members.push_back(int(g));
    }
    // A place's classes together, each place's in the order they appeared.
    std::stable_sort(
        classes.begin(), classes.end(),
        [](const RecorderClass& a, const RecorderClass& b) { return a.place < b.place; });
    return classes;
}

} // namespace sorvanta::model
