#include "model/recorder_classes.h"

#include <algorithm>
#include <map>
#include <utility>

namespace sorvanta::model {

std::vector<RecorderClass> ClassesOf(std::span<const CameraGroup> groups, bool separateDays) {
    std::map<std::string, int> places;
    std::map<std::pair<int, int>, std::size_t> classOf;
    std::vector<RecorderClass> classes;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const CameraGroup& group = groups[g];
        const int place = places.try_emplace(group.location, int(places.size())).first->second;
        const std::pair key{place, separateDays ? group.days : 0};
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
