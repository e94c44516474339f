/*
 * Turns assigned recorders into an installer's table rows. MergeRecorders folds runs of
 * consecutive recorders an installer cannot tell apart into one row, and the other functions write
 * a row's label, its cameras by group name and its array.
 */
#include "model/recorder_rows.h"

#include "model/layout_table.h"
#include "model/option_lists.h"

#include <algorithm>

namespace sorvanta::model {
namespace {

bool SameShares(const RecorderShare& a, const RecorderShare& b) {
    // Requirement and quotas are left out, so recorders that differ only in those still merge.
    return a.group == b.group && a.cameras == b.cameras && a.days == b.days &&
           a.subDays == b.subDays;
}

bool SameToInstaller(const AssignedRecorder& a, const AssignedRecorder& b) {
    return a.place == b.place && a.arrayDisks == b.arrayDisks && a.hotSpares == b.hotSpares &&
           a.shares.size() == b.shares.size() &&
           std::equal(a.shares.begin(), a.shares.end(), b.shares.begin(), SameShares);
}

} // namespace

std::vector<RecorderRow> MergeRecorders(std::span<const AssignedRecorder> recorders) {
    std::vector<RecorderRow> rows;
    for (std::size_t i = 0; i < recorders.size(); ++i) {
        // Compares with the row's first recorder; since the check is an equality, this matches
        // comparing neighbours. An equal recorder after a different one starts a new row.
        if (!rows.empty() &&
            SameToInstaller(recorders[std::size_t(rows.back().first)], recorders[i])) {
            ++rows.back().count;
        } else {
            rows.push_back({.first = int(i), .count = 1, .number = recorders[i].numberInPlace});
        }
    }
    return rows;
}

std::string RecorderLabel(const RecorderRow& row) {
    // With no number, the index is used: first 2 is labelled 3.
    const int number = row.number > 0 ? row.number : row.first + 1;
    std::string label = "录像机" + std::to_string(number);
    if (row.count > 1) {
        label += "–" + std::to_string(number + row.count - 1) + " ×" + std::to_string(row.count);
    }
    return label;
}

std::string ShareText(const AssignedRecorder& recorder, std::span<const CameraGroup> groups) {
    std::string text;
    for (const RecorderShare& share : recorder.shares) {
        if (!text.empty()) {
            text += "，";
        }
        // An out-of-range group index writes only the count, as "×n".
        if (share.group >= 0 && std::size_t(share.group) < groups.size()) {
            text += groups[std::size_t(share.group)].name;
        }
        text += "×" + std::to_string(share.cameras);
    }
    return text;
}

std::string LayoutName(int layoutIndex) {
    const auto& texts = GetOptionList(ListId::Array).texts;
    if (layoutIndex < 0 || std::size_t(layoutIndex) >= texts.size()) {
        return {};
    }
    // The list writes the array's own name last, in brackets: "带区集与奇偶校验(RAID5)".
    const std::string& text = texts[std::size_t(layoutIndex)];
    // The last bracket pair is used, so earlier brackets in the text do not count. Text without a
    // pair comes back whole, and an out-of-range index gives an empty string.
    const auto open = text.rfind('(');
    const auto close = text.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) {
        return text;
    }
    return text.substr(open + 1, close - open - 1);
}

std::string ArrayText(const AssignedRecorder& recorder, int layoutIndex) {
    // A recorder without array disks shows kNoFigure instead of a layout.
    if (recorder.arrayDisks <= 0) {
        return std::string(kNoFigure);
    }
    std::string text = LayoutName(layoutIndex) + " " + std::to_string(recorder.arrayDisks) + "块";
    if (recorder.hotSpares > 0) {
        text += " + 热备" + std::to_string(recorder.hotSpares) + "块";
    }
    return text;
}

} // namespace sorvanta::model
