// The time to put a site's cameras onto recorders in all six layouts, as the plan compares
// them after every edit: sites of 10, 100 and 1,000 groups of 20 cameras each, on 64
// channels, 8 bays with a hot spare, 8 TB disks. Medians of repeated runs, and how the time
// grows with the groups. Twice: every layout in full, and as the plan's comparison asks for
// them, its own layout in full and the others' totals alone, with RAID 6 once more without
// the hot spare.
//
//   bench_assignment
#include "model/model.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <span>
#include <vector>

namespace {

using namespace sorvanta;
using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 16;
constexpr int kCamerasEach = 20;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Groups of other resolutions, codecs, days and hours; every fifth on events, every seventh
// with a measured bitrate.
model::SitePlan Site(int groups) {
    model::SitePlan site;
    site.fields.diskTb = 8;
    site.fields.layoutIndex = model::kLayoutRaid6;
    site.fields.recorder.channels = 64;
    site.fields.recorder.bays = 8;
    site.fields.recorder.hotSpares = 1;
    const auto& codecs = model::GetOptionList(model::ListId::FormatNum).texts;
    const auto& resolutions = model::GetOptionList(model::ListId::ResolvingPowerNum).texts;
    for (int i = 0; i < groups; ++i) {
        model::CameraGroup group = model::DefaultGroup();
        group.name = "分组" + std::to_string(i + 1);
        group.cameras = kCamerasEach;
        group.days = 7 + i % 84;
        group.hours = 8 + i % 17;
        model::SetChoice(group, model::ListId::FormatNum,
                         codecs[1 + std::size_t(i) % (codecs.size() - 1)]); // no MJPEG
        model::SetChoice(group, model::ListId::ResolvingPowerNum,
                         resolutions[4 + std::size_t(i) % (resolutions.size() - 5)]);
        group.eventRecording = i % 5 == 4;
        group.eventShare = 30;
        if (i % 7 == 6) {
            group.measuredBitrate = 4.0;
        }
        site.groups.push_back(std::move(group));
    }
    return site;
}

struct Figures {
    int groups = 0;
    double medianMs = 0;
    double comparisonMs = 0;
    int recorders[model::kLayoutCount] = {};
    int bounds[model::kLayoutCount] = {};
};

// The plan's comparison: its own layout in full, the others' totals only.
int Compare(const model::SitePlan& site, std::span<const model::GroupFigures> figures) {
    int recorders = 0;
    for (int layout = 0; layout < model::kLayoutCount; ++layout) {
        recorders +=
            model::AssignRecorders(site, figures, layout,
                                   layout == site.fields.layoutIndex ? model::Detail::Full
                                                                     : model::Detail::TotalsOnly)
                .totals.recorders;
    }
    model::SitePlan spareless = site;
    spareless.fields.recorder.hotSpares = 0;
    return recorders + model::AssignRecorders(spareless, figures, model::kLayoutRaid6,
                                              model::Detail::TotalsOnly)
                           .totals.recorders;
}

Figures TimeSixLayouts(int groups, int runs) {
    const model::SitePlan site = Site(groups);
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& group : site.groups) {
        figures.push_back(model::CalculateGroup(group, site.fields.streamQuotas));
    }
    Figures result{.groups = groups};
    std::vector<double> times;
    std::vector<double> comparisons;
    int counted = 0;
    for (int run = 0; run < runs + 3; ++run) {
        auto start = Clock::now();
        for (int layout = 0; layout < model::kLayoutCount; ++layout) {
            const model::RecorderAssignment assignment =
                model::AssignRecorders(site, figures, layout);
            result.recorders[layout] = int(assignment.recorders.size());
            result.bounds[layout] = assignment.lowerBound;
        }
        const double fullMs = Milliseconds(Clock::now() - start);
        start = Clock::now();
        counted += Compare(site, figures);
        if (run >= 3) { // the first few warm the caches
            times.push_back(fullMs);
            comparisons.push_back(Milliseconds(Clock::now() - start));
        }
    }
    if (counted <= 0) {
        std::printf("no recorders counted\n");
    }
    result.medianMs = Median(times);
    result.comparisonMs = Median(comparisons);
    return result;
}

} // namespace

int main() {
    std::printf("all six layouts assigned, groups of %d cameras, 64 channels, 8 bays + 1 spare, "
                "8 TB disks; medians\n",
                kCamerasEach);
    std::printf("%8s %8s %12s %14s %16s   recorders (lower bound) JBOD RAID0 RAID1 RAID5 "
                "RAID10 RAID6\n",
                "groups", "cameras", "six (ms)", "growth/groups", "comparison (ms)");
    std::vector<Figures> all;
    for (const int groups : {10, 100, 1000}) {
        all.push_back(TimeSixLayouts(groups, groups >= 1000 ? 51 : 201));
        const Figures& f = all.back();
        std::printf("%8d %8d %12.3f ", f.groups, f.groups * kCamerasEach, f.medianMs);
        if (all.size() > 1) {
            const Figures& previous = all[all.size() - 2];
            std::printf("%6.1fx /%3.0fx  ", f.medianMs / previous.medianMs,
                        double(f.groups) / previous.groups);
        } else {
            std::printf("%14s  ", "");
        }
        std::printf("%16.3f  ", f.comparisonMs);
        for (int layout = 0; layout < model::kLayoutCount; ++layout) {
            std::printf(" %d (%d)", f.recorders[layout], f.bounds[layout]);
        }
        std::printf("\n");
    }
    std::printf("target: the six layouts at %d groups in a small part of a %.0f ms frame: %.2f ms, "
                "%.0f%% of it\n",
                all.back().groups, kFrameMs, all.back().medianMs,
                all.back().medianMs / kFrameMs * 100);
    return 0;
}
