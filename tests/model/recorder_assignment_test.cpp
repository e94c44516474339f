// Whole cameras onto recorders: every camera once, every recorder within its channels,
// bandwidth and bays, every array holding its cameras' requirement with the reserve, over
// random sites; then sites worked out by hand.
#include "model/array_capacity.h"
#include "model/layout_advice.h"
#include "model/model.h"
#include "model/recorder_assignment.h"
#include "test_text.h"

#include <QTest>
#include <cmath>
#include <random>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(sorvanta::model::BindingLimit)
Q_DECLARE_METATYPE(sorvanta::model::AssignmentProblem)

namespace {

CameraGroup Group(const QString& name, const QStringList& choices) {
    CameraGroup group = DefaultGroup();
    group.name = S(name);
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (SetChoice(group, ParameterLists()[std::size_t(i)], S(choices[i])) !=
            ChoiceProblem::None) {
            QTest::qFail(qPrintable(u"not a choice: "_s + choices[i]), __FILE__, __LINE__);
        }
    }
    return group;
}

std::vector<GroupFigures> FiguresOf(const SitePlan& plan) {
    std::vector<GroupFigures> figures;
    for (const CameraGroup& group : plan.groups) {
        figures.push_back(CalculateGroup(group, plan.fields.streamQuotas));
    }
    return figures;
}

std::string Pick(std::mt19937& random, ListId list) {
    const auto& texts = GetOptionList(list).texts;
    return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
}

int Between(std::mt19937& random, int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random);
}

// A site of one to six groups of random choices, some on events, some with a measured
// bitrate, and random limits, disks, layout and reserve.
SitePlan RandomSite(std::mt19937& random) {
    SitePlan plan;
    const int groups = Between(random, 1, 6);
    for (int i = 0; i < groups; ++i) {
        CameraGroup group = DefaultGroup();
        group.name = "分组" + std::to_string(i + 1);
        group.cameras = Between(random, 1, 80);
        group.days = Between(random, 1, 90);
        group.hours = Between(random, 1, 24);
        for (const ListId list : {ListId::FormatNum, ListId::ResolvingPowerNum, ListId::FrameNum}) {
            SetChoice(group, list, Pick(random, list));
        }
        group.eventRecording = Between(random, 0, 3) == 0;
        group.eventShare = Between(random, 1, 100);
        if (Between(random, 0, 4) == 0) {
            group.measuredBitrate = Between(random, 50, 1600) / 100.0;
        }
        plan.groups.push_back(group);
    }
    const double disks[] = {0, 1, 2.4, 4, 8, 16};
    plan.fields.diskTb = disks[Between(random, 0, 5)];
    plan.fields.layoutIndex = Between(random, 0, kLayoutCount - 1);
    if (Between(random, 0, 3) > 0) {
        plan.fields.recorder.channels = Between(random, 4, 128);
    }
    if (Between(random, 0, 3) > 0) {
        plan.fields.recorder.bandwidth = Between(random, 1000, 80000) / 100.0;
    }
    if (Between(random, 0, 3) > 0) {
        plan.fields.recorder.bays = Between(random, 1, 36);
    }
    plan.fields.recorder.hotSpares = Between(random, 0, 2);
    const int reserves[] = {0, 0, 5, 10, 20, 50};
    plan.fields.reservePercent = reserves[Between(random, 0, 5)];
    if (Between(random, 0, 4) == 0) {
        plan.fields.disksPerRecorder = Between(random, 1, 24);
    }
    if (Between(random, 0, 4) == 0) {
        plan.fields.recorderCount = Between(random, 1, 30);
    }
    return plan;
}

// The school: 40 4MP domes kept 30 days; 12 8MP bullets on events 30% of the time, kept 60
// days; 4 PTZ at a measured 4 Mbit/s, 30 days; 6 cameras recording 12 hours a day, 30 days.
// All H.265, 中 quality and activity, 25 fps. By the estimate (Mbit/s = codec x resolution x
// quality x activity x fps x 2/9; GB a day = Mbit/s x 0.45 x hours):
//   dome 1.10138 x 1.0515 x 25 x 2/9 = 6.4339 Mbit/s, 69.486 GB a day: x 40 x 30 = 83.383 TB
//   bullet 1.10138 x 2.1346 x 25 x 2/9 = 13.0611 Mbit/s: x 0.45 x 24 x 0.3 x 12 x 60 = 30.469 TB
//   PTZ 4 x 0.45 x 24 x 4 x 30 = 5.184 TB; 12 hours: 6.4339 x 0.45 x 12 x 6 x 30 = 6.254 TB
// 62 cameras, 125.290 TB, 468.69 Mbit/s. On 8 TB disks, 32 channels, 8 bays, 1 hot spare.
SitePlan School() {
    SitePlan plan;
    plan.groups.push_back(Group(u"半球"_s, {u"40"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                            u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}));
    CameraGroup bullets = Group(u"枪机"_s, {u"12"_s, u"60"_s, u"24"_s, u"H.265"_s, u"8MP (4K)"_s,
                                            u"中"_s, u"中"_s, u"25"_s});
    bullets.eventRecording = true;
    bullets.eventShare = 30;
    plan.groups.push_back(bullets);
    CameraGroup ptz = Group(u"云台"_s, {u"4"_s, u"30"_s});
    ptz.measuredBitrate = 4.0;
    plan.groups.push_back(ptz);
    plan.groups.push_back(Group(u"出入口"_s, {u"6"_s, u"30"_s, u"12"_s, u"H.265"_s,
                                              u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}));
    plan.fields.diskTb = 8;
    plan.fields.recorder.channels = 32;
    plan.fields.recorder.bays = 8;
    plan.fields.recorder.hotSpares = 1;
    return plan;
}

// The warehouse of the project sample: 16 4MP domes, 30 days; 4 8MP bullets, 90 days; 2
// 1080p PTZ of 高 activity on events 20% of the time, 30 days. 32 channels, 320 Mbit/s,
// 8 bays, 1 hot spare, 8 TB disks in RAID 5.
SitePlan Warehouse() {
    SitePlan plan;
    plan.groups.push_back(Group(u"半球"_s, {u"16"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                            u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s}));
    plan.groups.push_back(Group(u"枪机"_s, {u"4"_s, u"90"_s, u"24"_s, u"H.265"_s, u"8MP (4K)"_s,
                                            u"中"_s, u"中"_s, u"25"_s}));
    CameraGroup ptz = Group(u"云台"_s, {u"2"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                        u"1080p (1920x1080)"_s, u"中"_s, u"高"_s, u"25"_s});
    ptz.eventRecording = true;
    ptz.eventShare = 20;
    plan.groups.push_back(ptz);
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = kLayoutRaid5;
    plan.fields.recorder.channels = 32;
    plan.fields.recorder.bandwidth = 320;
    plan.fields.recorder.bays = 8;
    plan.fields.recorder.hotSpares = 1;
    return plan;
}

// One group of cameras at a measured bitrate, recording all day for 30 days: 4 Mbit/s is
// 4 x 0.45 x 24 x 30 = 1.296 TB a camera.
SitePlan Measured(int cameras, double bitrate) {
    SitePlan plan;
    CameraGroup group = Group(u"枪机"_s, {QString::number(cameras), u"30"_s, u"24"_s});
    group.measuredBitrate = bitrate;
    plan.groups.push_back(group);
    return plan;
}

// Groups of the most cameras at the highest measured bitrate, kept the most days: 9999 x
// 100000 x 0.45 x 24 x 3650 / 1000 = 39,416,058,000 TB a group.
SitePlan Absurd(int groups) {
    SitePlan plan;
    for (int i = 0; i < groups; ++i) {
        CameraGroup group = Group(u"分组%1"_s.arg(i + 1), {u"9999"_s, u"3650"_s, u"24"_s});
        group.measuredBitrate = kBitrateMost;
        plan.groups.push_back(group);
    }
    return plan;
}

// The factory: three buildings, each cabled to its own recorder room. Building A 48 4MP
// domes kept 30 days (6.4339 Mbit/s, 2.0846 TB each: 100.06 TB); building B 24 8MP bullets
// recording on events 30% of the time (13.0611 Mbit/s, 1.2184 TB each: 29.242 TB) and 8 4MP
// domes (16.677 TB), 30 days; the gate house 6 1080p cameras kept 90 days (19.041 TB). All
// H.265, 中, 25 fps. Recorders of 32 channels, 256 Mbit/s and 8 bays with a hot spare; 8 TB
// disks in RAID 5, 10% kept free: an array of 7 holds 43.2 TB.
SitePlan Factory(bool withPlaces) {
    SitePlan plan;
    CameraGroup a = Group(u"A栋半球"_s, {u"48"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                         u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s});
    CameraGroup bullets = Group(u"B栋枪机"_s, {u"24"_s, u"30"_s, u"24"_s, u"H.265"_s, u"8MP (4K)"_s,
                                               u"中"_s, u"中"_s, u"25"_s});
    bullets.eventRecording = true;
    bullets.eventShare = 30;
    CameraGroup b = Group(u"B栋半球"_s, {u"8"_s, u"30"_s, u"24"_s, u"H.265"_s, u"4MP (2688x1520)"_s,
                                         u"中"_s, u"中"_s, u"25"_s});
    CameraGroup gate = Group(u"门卫室"_s, {u"6"_s, u"90"_s, u"24"_s, u"H.265"_s,
                                           u"1080p (1920x1080)"_s, u"中"_s, u"中"_s, u"25"_s});
    if (withPlaces) {
        a.location = "A栋";
        bullets.location = "B栋";
        b.location = "B栋";
        gate.location = "门卫室";
    }
    plan.groups = {a, bullets, b, gate};
    plan.fields.diskTb = 8;
    plan.fields.layoutIndex = kLayoutRaid5;
    plan.fields.recorder.channels = 32;
    plan.fields.recorder.bandwidth = 256;
    plan.fields.recorder.bays = 8;
    plan.fields.recorder.hotSpares = 1;
    plan.fields.reservePercent = 10;
    return plan;
}

int Disks(const RecorderAssignment& assignment) {
    return int(assignment.totals.disks);
}

// Checks one assignment against the plan with the model's own counting, not the
// assignment's; the first broken rule is returned as a text for the failure message.
QString Broken(const SitePlan& plan, std::span<const GroupFigures> figures, int layout,
               const RecorderAssignment& assignment) {
    if (!assignment.fits) {
        return {};
    }
    const int spares = TakesHotSpares(layout) ? plan.fields.recorder.hotSpares : 0;
    if (assignment.sparesNotCounted !=
        (plan.fields.recorder.hotSpares > 0 && !TakesHotSpares(layout))) {
        return u"the flag of uncounted spares"_s;
    }
    std::vector<int> cameras(figures.size());
    std::vector<MilliTb> milli(figures.size());
    int totalCameras = 0;
    for (const GroupFigures& group : figures) {
        totalCameras += group.cameras;
    }
    std::int64_t disks = 0;
    for (std::size_t r = 0; r < assignment.recorders.size(); ++r) {
        const AssignedRecorder& recorder = assignment.recorders[r];
        int channels = 0;
        double bandwidth = 0;
        for (const RecorderShare& share : recorder.shares) {
            if (share.cameras <= 0) {
                return u"a share of no camera on recorder %1"_s.arg(r);
            }
            cameras[std::size_t(share.group)] += share.cameras;
            milli[std::size_t(share.group)] += ToMilliTb(share.requiredTb);
            channels += share.cameras;
            bandwidth += share.cameras * IncomingBitrate(figures[std::size_t(share.group)]);
        }
        if (channels != recorder.channels ||
            std::fabs(bandwidth - recorder.bandwidth) > 1e-9 * std::max(1.0, bandwidth)) {
            return u"recorder %1 counts its cameras or bandwidth wrong"_s.arg(r);
        }
        if (plan.fields.recorder.channels && channels > *plan.fields.recorder.channels) {
            return u"recorder %1 over the channels"_s.arg(r);
        }
        if (plan.fields.recorder.bandwidth &&
            bandwidth > *plan.fields.recorder.bandwidth * (1 + 1e-9)) {
            return u"recorder %1 over the bandwidth"_s.arg(r);
        }
        if (channels == 0 && totalCameras >= int(assignment.recorders.size())) {
            return u"recorder %1 empty though there are cameras enough"_s.arg(r);
        }
        disks += recorder.arrayDisks + recorder.hotSpares;
        if (plan.fields.diskTb == 0) {
            if (recorder.arrayDisks != 0 || recorder.usableTb != 0) {
                return u"an array without a disk size"_s;
            }
            continue;
        }
        const double reserved =
            ReservedRequirement(recorder.requiredTb, plan.fields.reservePercent);
        if (plan.fields.disksPerRecorder) {
            if (recorder.arrayDisks + recorder.hotSpares != *plan.fields.disksPerRecorder) {
                return u"recorder %1 has not the disks asked for"_s.arg(r);
            }
        } else if (channels > 0) {
            const auto counts = CountDisks(layout, reserved, plan.fields.diskTb);
            if (!counts || double(recorder.arrayDisks) != counts->exact ||
                recorder.hotSpares != spares) {
                return u"recorder %1's array is not the exact count"_s.arg(r);
            }
            const double usable = UsableCapacity(layout, counts->exact, plan.fields.diskTb);
            if (usable * (1 - plan.fields.reservePercent / 100.0) <
                recorder.requiredTb * (1 - 1e-9)) {
                return u"recorder %1's array does not hold its requirement"_s.arg(r);
            }
        }
        if (plan.fields.recorder.bays &&
            recorder.arrayDisks + recorder.hotSpares > *plan.fields.recorder.bays) {
            return u"recorder %1 over the bays"_s.arg(r);
        }
    }
    if (disks != assignment.totals.disks ||
        assignment.totals.recorders != int(assignment.recorders.size())) {
        return u"the totals are not the recorders' sums"_s;
    }
    for (std::size_t g = 0; g < figures.size(); ++g) {
        if (cameras[g] != figures[g].cameras) {
            return u"group %1 has %2 cameras assigned of %3"_s.arg(g)
                .arg(cameras[g])
                .arg(figures[g].cameras);
        }
        if (milli[g] != ToMilliTb(figures[g].requiredTb)) {
            return u"group %1's shares do not add up to its requirement"_s.arg(g);
        }
        const GroupDays& days = assignment.groups[g];
        if (plan.fields.diskTb > 0 && !plan.fields.disksPerRecorder &&
            (!days.days || *days.days < days.askedDays ||
             (days.askedSubDays && (!days.subDays || *days.subDays < *days.askedSubDays)))) {
            return u"group %1 keeps fewer days than asked on arrays sized for it"_s.arg(g);
        }
    }
    if (plan.fields.recorderCount) {
        if (int(assignment.recorders.size()) != *plan.fields.recorderCount) {
            return u"not the recorders asked for"_s;
        }
    } else if (int(assignment.recorders.size()) < assignment.lowerBound ||
               assignment.lowerBound < 1) {
        return u"fewer recorders than the bound"_s;
    }
    return {};
}

// True when one recorder of the plan's limits takes the whole group, by the model's own
// counting of disks rather than the assignment's.
bool OneRecorderHolds(const SitePlan& plan, const GroupFigures& group, int layout) {
    const RecorderLimits& limits = plan.fields.recorder;
    if (limits.channels && group.cameras > *limits.channels) {
        return false;
    }
    if (limits.bandwidth && group.bandwidth > *limits.bandwidth * (1 + 1e-9)) {
        return false;
    }
    if (plan.fields.diskTb <= 0 || (plan.fields.disksPerRecorder && plan.fields.recorderCount)) {
        return true;
    }
    const auto counts =
        CountDisks(layout, ReservedRequirement(group.requiredTb, plan.fields.reservePercent),
                   plan.fields.diskTb);
    if (!counts) {
        return false;
    }
    if (plan.fields.disksPerRecorder) {
        const auto fixed =
            SplitDisks(layout, *plan.fields.disksPerRecorder, plan.fields.recorder.hotSpares);
        return fixed && counts->exact <= fixed->array;
    }
    return !limits.bays || counts->exact + CountedSpares(layout, limits.hotSpares) <= *limits.bays;
}

// What an assignment of a site with places breaks of the places' rules, as a text.
QString PlacesBroken(const SitePlan& plan, std::span<const GroupFigures> figures, int layout,
                     const RecorderAssignment& assignment) {
    if (!assignment.fits) {
        return {};
    }
    int listed = 0;
    for (std::size_t p = 0; p < assignment.places.size(); ++p) {
        const AssignedPlace& place = assignment.places[p];
        if (place.firstRecorder != listed) {
            return u"place %1 does not follow the one before"_s.arg(p);
        }
        listed += place.recorders;
        for (std::size_t q = 0; q < p; ++q) {
            if (assignment.places[q].location == place.location) {
                return u"place %1 listed twice"_s.arg(p);
            }
        }
    }
    if (listed != int(assignment.recorders.size())) {
        return u"the places do not list every recorder"_s;
    }
    std::vector<int> holding(figures.size());
    for (std::size_t r = 0; r < assignment.recorders.size(); ++r) {
        const AssignedRecorder& recorder = assignment.recorders[r];
        const std::string& location = assignment.places[std::size_t(recorder.place)].location;
        for (const RecorderShare& share : recorder.shares) {
            const CameraGroup& group = plan.groups[std::size_t(share.group)];
            if (group.location != location) {
                return u"recorder %1 holds a group of another place"_s.arg(r);
            }
            const CameraGroup& first = plan.groups[std::size_t(recorder.shares[0].group)];
            const auto subDays = [](const CameraGroup& g) {
                return g.subStream ? g.subStream->days : -1;
            };
            if (plan.fields.separateDays &&
                (group.days != first.days || subDays(group) != subDays(first))) {
                return u"recorder %1 mixes days kept apart"_s.arg(r);
            }
            ++holding[std::size_t(share.group)];
        }
    }
    for (std::size_t g = 0; g < figures.size(); ++g) {
        if (!plan.fields.recorderCount && holding[g] > 1 &&
            OneRecorderHolds(plan, figures[g], layout)) {
            return u"group %1 is split though one recorder holds it"_s.arg(g);
        }
        const GroupDays& days = assignment.groups[g];
        if (plan.fields.diskTb > 0 && !plan.fields.recorderCount &&
            (!days.days || *days.days < days.askedDays)) {
            return u"group %1 keeps fewer days than asked without a count"_s.arg(g);
        }
    }
    return {};
}

} // namespace

class RecorderAssignmentTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Random sites: whatever is assigned keeps every rule, and what does not fit is said.
    void randomSitesKeepEveryLimit() {
        std::mt19937 random(20260613);
        int fitted = 0;
        int aboveBound = 0;
        int evenlyDivided = 0;
        for (int site = 0; site < 400; ++site) {
            const SitePlan plan = RandomSite(random);
            const std::vector<GroupFigures> figures = FiguresOf(plan);
            const int layout = Between(random, 0, kLayoutCount - 1);
            const RecorderAssignment assignment = AssignRecorders(plan, figures, layout);
            const QString broken = Broken(plan, figures, layout, assignment);
            QVERIFY2(broken.isEmpty(), qPrintable(u"site %1: "_s.arg(site) + broken));
            QCOMPARE(assignment.fits, assignment.problem == AssignmentProblem::None);
            if (!assignment.fits) {
                continue;
            }
            ++fitted;
            if (!plan.fields.recorderCount &&
                int(assignment.recorders.size()) > assignment.lowerBound) {
                ++aboveBound;
            }
            // One group whose cameras the bound divides: the even split is whole cameras.
            if (plan.groups.size() == 1 && !plan.fields.recorderCount &&
                figures[0].cameras % assignment.lowerBound == 0) {
                ++evenlyDivided;
                QCOMPARE(int(assignment.recorders.size()), assignment.lowerBound);
            }
        }
        // The sites drawn reach each case, so that the checks above are not vacuous.
        QVERIFY2(fitted > 200, qPrintable(QString::number(fitted)));
        QVERIFY2(aboveBound > 0, "no site needed more than the bound");
        QVERIFY2(evenlyDivided > 5, qPrintable(QString::number(evenlyDivided)));
    }

    // Random sites whose groups are in places, some with their days kept apart: no recorder
    // holds two places or, kept apart, two days; each group one recorder holds is whole on one;
    // with the disks given and no count, every group keeps its days.
    void randomSitesWithPlaces() {
        std::mt19937 random(20261213);
        const std::string places[] = {"", "A栋", "B栋", "门卫室"};
        int fitted = 0;
        int costlier = 0;
        for (int site = 0; site < 400; ++site) {
            SitePlan plan = RandomSite(random);
            for (CameraGroup& group : plan.groups) {
                group.location = places[Between(random, 0, 3)];
                if (Between(random, 0, 1) == 0) {
                    group.days = 30; // days that meet, so that keeping them apart counts
                }
            }
            plan.fields.separateDays = Between(random, 0, 2) == 0;
            plan.fields.streamQuotas = Between(random, 0, 1) == 0;
            const std::vector<GroupFigures> figures = FiguresOf(plan);
            const int layout = Between(random, 0, kLayoutCount - 1);
            const RecorderAssignment assignment = AssignRecorders(plan, figures, layout);
            const QString at = u"site %1: "_s.arg(site);
            const QString broken = Broken(plan, figures, layout, assignment);
            QVERIFY2(broken.isEmpty(), qPrintable(at + broken));
            const QString placesBroken = PlacesBroken(plan, figures, layout, assignment);
            QVERIFY2(placesBroken.isEmpty(), qPrintable(at + placesBroken));
            if (assignment.fits) {
                ++fitted;
                QVERIFY2(assignment.lowerBound >= assignment.siteBound || plan.fields.recorderCount,
                         qPrintable(at + u"the places' bound below the site's"_s));
                costlier += assignment.lowerBound > assignment.siteBound ? 1 : 0;
            }
        }
        QVERIFY2(fitted > 200, qPrintable(QString::number(fitted)));
        QVERIFY2(costlier > 20, qPrintable(QString::number(costlier)));
    }

    // Random sites whose groups count clips and record sub-streams kept their own days: the
    // recorders take both streams within their bandwidth, hold both streams' days, and no
    // array is promised more than it holds by its cameras' quotas.
    void randomSitesWithTwoStreams() {
        std::mt19937 random(20261214);
        const std::string places[] = {"", "A栋", "B栋"};
        int fitted = 0;
        int withQuotas = 0;
        for (int site = 0; site < 400; ++site) {
            SitePlan plan = RandomSite(random);
            for (CameraGroup& group : plan.groups) {
                group.location = places[Between(random, 0, 2)];
                if (group.eventRecording && Between(random, 0, 1) == 0) {
                    group.eventsPerDay = Between(random, 0, 500);
                    group.secondsPerEvent = Between(random, 5, 120);
                }
                if (Between(random, 0, 2) > 0) {
                    group.subStream = SubStream{};
                    group.subStream->days = Between(random, 1, 180);
                    if (Between(random, 0, 1) == 0) {
                        group.subStream->measuredBitrate = Between(random, 10, 150) / 100.0;
                    }
                }
            }
            plan.fields.separateDays = Between(random, 0, 2) == 0;
            plan.fields.streamQuotas = Between(random, 0, 1) == 0;
            const std::vector<GroupFigures> figures = FiguresOf(plan);
            const int layout = Between(random, 0, kLayoutCount - 1);
            const RecorderAssignment assignment = AssignRecorders(plan, figures, layout);
            const QString at = u"site %1: "_s.arg(site);
            const QString broken = Broken(plan, figures, layout, assignment);
            QVERIFY2(broken.isEmpty(), qPrintable(at + broken));
            const QString placesBroken = PlacesBroken(plan, figures, layout, assignment);
            QVERIFY2(placesBroken.isEmpty(), qPrintable(at + placesBroken));
            if (!assignment.fits) {
                continue;
            }
            ++fitted;
            for (const AssignedRecorder& recorder : assignment.recorders) {
                std::int64_t promised = 0;
                for (const RecorderShare& share : recorder.shares) {
                    const CameraGroup& group = plan.groups[std::size_t(share.group)];
                    // Rolling over together, both streams keep one figure of days.
                    const bool apart = group.subStream.has_value() && plan.fields.streamQuotas;
                    QCOMPARE(share.subDays.has_value(), apart && plan.fields.diskTb > 0);
                    QCOMPARE(share.quotaGib.has_value(),
                             recorder.needsQuotas && recorder.usableGib > 0);
                    QCOMPARE(share.subQuotaGib.has_value(), share.quotaGib.has_value() && apart);
                    promised += (share.quotaGib.value_or(0) + share.subQuotaGib.value_or(0)) *
                                share.cameras;
                }
                QVERIFY2(promised <= recorder.usableGib,
                         qPrintable(at + u"quotas over the array"_s));
                withQuotas += recorder.needsQuotas ? 1 : 0;
            }
        }
        QVERIFY2(fitted > 200, qPrintable(QString::number(fitted)));
        QVERIFY2(withQuotas > 20, qPrintable(QString::number(withQuotas)));
    }

    // The school on 8 TB surveillance disks with a hot spare: RAID 5's arrays of up to 7 disks
    // meet a read error in 97.9% of rebuilds and the mirrors in 47.3%; JBOD and RAID 0 lose a
    // failed disk's footage; RAID 6 passes, with or without the spare, whichever takes fewer
    // disks.
    void schoolAdvice() {
        SitePlan plan = School();
        const std::vector<GroupFigures> figures = FiguresOf(plan);
        std::vector<LayoutOption> options;
        for (int layout = 0; layout < kLayoutCount; ++layout) {
            const RecorderAssignment assignment = AssignRecorders(plan, figures, layout);
            options.push_back({.layoutIndex = layout,
                               .withoutSpares = false,
                               .fits = assignment.fits,
                               .disks = assignment.totals.disks,
                               .recorders = assignment.totals.recorders,
                               .worst = WorstRisk(assignment, layout, plan.fields.diskTb, {})});
        }
        SitePlan spareless = plan;
        spareless.fields.recorder.hotSpares = 0;
        const RecorderAssignment raid6 = AssignRecorders(spareless, figures, kLayoutRaid6);
        options.push_back({.layoutIndex = kLayoutRaid6,
                           .withoutSpares = true,
                           .fits = raid6.fits,
                           .disks = raid6.totals.disks,
                           .recorders = raid6.totals.recorders,
                           .worst = WorstRisk(raid6, kLayoutRaid6, plan.fields.diskTb, {})});

        QCOMPARE(Judge(options[kLayoutJbod]), LayoutVerdict::LosesFootage);
        QCOMPARE(Judge(options[kLayoutRaid0]), LayoutVerdict::LosesFootage);
        QCOMPARE(Judge(options[kLayoutRaid1]), LayoutVerdict::RiskTooHigh);
        QCOMPARE(Judge(options[kLayoutRaid10]), LayoutVerdict::RiskTooHigh);
        QCOMPARE(Judge(options[kLayoutRaid5]), LayoutVerdict::RiskTooHigh);
        QCOMPARE(std::round(*options[kLayoutRaid5].worst->rebuildRiskPercent * 10) / 10, 97.9);
        QCOMPARE(Judge(options[kLayoutRaid6]), LayoutVerdict::Passes);
        QCOMPARE(Judge(options.back()), LayoutVerdict::Passes);
        const std::optional<std::size_t> chosen = Recommend(options);
        QVERIFY(chosen);
        QCOMPARE(options[*chosen].layoutIndex, int(kLayoutRaid6));
        QVERIFY(options.back().disks < options[kLayoutRaid6].disks);
        QVERIFY(options[*chosen].withoutSpares);

        // On enterprise disks (10^15) RAID 5 of 7 still meets an error in 31.9% of rebuilds.
        const DiskClass enterprise = DiskPresets()[1].disk;
        const RecorderAssignment raid5 = AssignRecorders(plan, figures, kLayoutRaid5);
        QCOMPARE(
            std::round(*WorstRisk(raid5, kLayoutRaid5, 8, enterprise)->rebuildRiskPercent * 10) /
                10,
            31.9);
    }

    // None passes: no layout is recommended.
    void noneRecommended() {
        const LayoutOption lost{.layoutIndex = kLayoutJbod,
                                .withoutSpares = false,
                                .fits = true,
                                .disks = 3,
                                .recorders = 1,
                                .worst = RiskOf(kLayoutJbod, 3, 8, 10 * kTbYearPerMbit, {})};
        LayoutOption overWritten = lost;
        overWritten.layoutIndex = kLayoutRaid6;
        overWritten.worst = RiskOf(kLayoutRaid6, 6, 8, 250 * kTbYearPerMbit, {});
        LayoutOption noFit = overWritten;
        noFit.fits = false;
        QCOMPARE(Judge(overWritten), LayoutVerdict::OverWorkload);
        QCOMPARE(Judge(noFit), LayoutVerdict::NoFit);
        const LayoutOption options[] = {lost, overWritten, noFit};
        QVERIFY(!Recommend(options));
    }

    // One group on hardware too small for it, its streams under quotas of their own: both
    // keep the same part of their days. 10 cameras, main 4 Mbit/s for 30 days and sub 1 Mbit/s
    // for 90: 22.68 TB, on one RAID 5 of 3 x 8 TB (16 TB, 14,901 GiB): 16 / 22.68 of 30 is 21
    // days, of 90 is 63; a camera wants 1,206.99 GiB of main stream and 905.25 of sub-stream,
    // 0.7054 of it held: 851 and 638 GiB.
    void bothStreamsFallShortAlike() {
        SitePlan plan;
        CameraGroup group = DefaultGroup();
        group.name = "半球";
        group.cameras = 10;
        group.days = 30;
        group.measuredBitrate = 4;
        group.subStream = SubStream{};
        group.subStream->measuredBitrate = 1;
        group.subStream->days = 90;
        plan.groups.push_back(group);
        plan.fields.diskTb = 8;
        plan.fields.layoutIndex = 3;
        plan.fields.reservePercent = 0;
        plan.fields.recorder.hotSpares = 0;
        plan.fields.disksPerRecorder = 3;
        plan.fields.recorderCount = 1;
        plan.fields.streamQuotas = true;
        const RecorderAssignment assignment =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(assignment.fits);
        QCOMPARE(assignment.recorders.size(), std::size_t(1));
        const RecorderShare& share = assignment.recorders[0].shares[0];
        QCOMPARE(share.days, std::optional<int>(21));
        QCOMPARE(share.subDays, std::optional<int>(63));
        QCOMPARE(assignment.groups[0].askedSubDays, std::optional<int>(90));
        QCOMPARE(assignment.groups[0].subDays, std::optional<int>(63));
        QCOMPARE(assignment.recorders[0].usableGib, std::int64_t(14901));
        QCOMPARE(share.quotaGib, std::optional<std::int64_t>(851));
        QCOMPARE(share.subQuotaGib, std::optional<std::int64_t>(638));
        QCOMPARE(assignment.recorders[0].bandwidth, 50.0);
    }

    // Without limits, disks per recorder or a count, one recorder takes the site and its
    // array is the layout table's for the whole requirement, in every layout.
    void noLimitsIsTheLayoutTable() {
        SitePlan plan = School();
        plan.fields.recorder = {};
        const std::vector<GroupFigures> figures = FiguresOf(plan);
        const GroupFigures total = TotalOf(figures);
        const std::vector<LayoutRow> table =
            CalculateLayoutTable(total.requiredTb, plan.fields.diskTb);
        for (int layout = 0; layout < kLayoutCount; ++layout) {
            const RecorderAssignment assignment = AssignRecorders(plan, figures, layout);
            QVERIFY(assignment.fits);
            QCOMPARE(assignment.recorders.size(), std::size_t(1));
            const AssignedRecorder& recorder = assignment.recorders[0];
            QCOMPARE(recorder.requiredTb, total.requiredTb);
            QCOMPARE(recorder.channels, total.cameras);
            QCOMPARE(Q(std::to_string(recorder.arrayDisks)),
                     Q(table[std::size_t(layout)].diskCount));
            QCOMPARE(Q(UpToThreeDecimals(recorder.usableTb)),
                     Q(table[std::size_t(layout)].usableTb));
        }
    }

    // The school in each layout. The bays less the hot spare (none in JBOD and RAID 0) make
    // the largest array: JBOD and RAID 0 8 disks, 64 TB; RAID 1 and 10 6 disks, 24 TB; RAID 5
    // 7, 48 TB; RAID 6 7, 40 TB. 125.290 TB over them: JBOD 2 recorders (62.645 TB, 8 disks
    // each), RAID 1/10 6 (20.882 TB: 6 disks + 1), RAID 5 3 (41.763 TB: 6 + 1 parity + 1),
    // RAID 6 4 (31.323 TB: 4 + 2 parity + 1). The days at the average recorder are the most
    // the least-kept recorder can hold: 30 x usable / average, floored.
    // A comparison of layouts reads the totals alone: they are the full assignment's.
    void totalsOnlyAreTheFullTotals() {
        for (const SitePlan& site : {School(), Warehouse()}) {
            std::vector<GroupFigures> figures;
            for (const CameraGroup& group : site.groups) {
                figures.push_back(CalculateGroup(group));
            }
            for (int layout = 0; layout < kLayoutCount; ++layout) {
                const RecorderAssignment full = AssignRecorders(site, figures, layout);
                const RecorderAssignment totals =
                    AssignRecorders(site, figures, layout, Detail::TotalsOnly);
                QCOMPARE(totals.fits, full.fits);
                QCOMPARE(totals.totals.recorders, full.totals.recorders);
                QCOMPARE(totals.totals.disks, full.totals.disks);
                QCOMPARE(totals.totals.hotSpares, full.totals.hotSpares);
                QCOMPARE(totals.totals.usableTb, full.totals.usableTb);
                QVERIFY(full.totals.recorders > 0);
            }
        }
    }

    void school_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("recorders");
        QTest::addColumn<int>("disks");
        QTest::addColumn<int>("spares");
        QTest::addColumn<double>("usable");
        QTest::addColumn<int>("domeDaysAtMost");   // 30 days asked
        QTest::addColumn<int>("bulletDaysAtMost"); // 60 days asked
        // Each group one recorder holds is whole on one; the domes fill what the bays allow.
        // JBOD and RAID 0, 64 TB: 30 domes alone, the other 10 with the rest (62.753 TB).
        QTest::addRow("JBOD") << int(kLayoutJbod) << 2 << 16 << 0 << 128.0 << 30 << 61;
        QTest::addRow("RAID 0") << int(kLayoutRaid0) << 2 << 16 << 0 << 128.0 << 30 << 61;
        // Mirrors of 3 pairs, 24 TB: the bound of 6 (125.29 / 24), the arrays of 40 disks.
        QTest::addRow("RAID 1") << int(kLayoutRaid1) << 6 << 40 << 6 << 136.0 << 41 << 63;
        QTest::addRow("RAID 10") << int(kLayoutRaid10) << 6 << 40 << 6 << 136.0 << 41 << 63;
        // RAID 5 of 7, 48 TB: 23 domes alone (47.95 TB: 7 + 1); the other 17 with the PTZ and
        // the entrance (46.88 TB: 7 + 1); the bullets alone (30.47 TB: 5 + 1). 22 disks.
        QTest::addRow("RAID 5") << int(kLayoutRaid5) << 3 << 22 << 3 << 128.0 << 30 << 63;
        // RAID 6 of 7, 40 TB: 19 domes alone twice (39.6 TB: 7 + 1 each); the bullets with the
        // entrance (36.72 TB: 7 + 1); the PTZ with the last 2 domes (9.35 TB: 4 + 1). 29 disks.
        QTest::addRow("RAID 6") << int(kLayoutRaid6) << 4 << 29 << 4 << 136.0 << 51 << 65;
    }

    void school() {
        QFETCH(int, layout);
        QFETCH(int, recorders);
        QFETCH(int, disks);
        QFETCH(int, spares);
        QFETCH(double, usable);
        QFETCH(int, domeDaysAtMost);
        QFETCH(int, bulletDaysAtMost);
        const SitePlan plan = School();
        const RecorderAssignment assignment = AssignRecorders(plan, FiguresOf(plan), layout);
        QVERIFY(assignment.fits);
        QCOMPARE(int(assignment.recorders.size()), recorders);
        QCOMPARE(assignment.lowerBound, recorders);
        // The channels ask for 2 (62 on 32); the bays for more, but in JBOD and RAID 0.
        QCOMPARE(assignment.binding, recorders == 2 ? BindingLimit::Channels : BindingLimit::Bays);
        QCOMPARE(Disks(assignment), disks);
        QCOMPARE(assignment.totals.hotSpares, spares);
        QCOMPARE(assignment.totals.usableTb, usable);
        QCOMPARE(assignment.sparesNotCounted, spares == 0);
        QCOMPARE(assignment.totals.failuresSurvived, FailuresSurvived(layout));
        QVERIFY(assignment.groups[0].days >= 30 && assignment.groups[0].days <= domeDaysAtMost);
        for (std::size_t g = 2; g < plan.groups.size(); ++g) {
            int holding = 0;
            for (const AssignedRecorder& recorder : assignment.recorders) {
                holding +=
                    std::any_of(recorder.shares.begin(), recorder.shares.end(),
                                [&](const RecorderShare& share) { return share.group == int(g); });
            }
            QCOMPARE(holding, 1); // the PTZ and the entrance whole on one recorder
        }
        QVERIFY(assignment.groups[1].days >= 60 && assignment.groups[1].days <= bulletDaysAtMost);
    }

    // The warehouse: 33.353 + 50.782 + 0.447 = 84.582 TB, more than one RAID 5 of 7 disks
    // (48 TB) holds. The bullets (12.696 TB each) are more than one array: 3 fill a recorder
    // (38.087 TB: 5 + 1 disks and a spare), the fourth goes with the domes and the PTZ (46.495
    // TB: 6 + 1 and a spare). 48 / 46.495 = 1.0324: 30 days of 30, 92 of 90; 40 / 38.087: 94.
    void warehouseGroupsWhole() {
        const SitePlan plan = Warehouse();
        const RecorderAssignment assignment =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(assignment.fits);
        const std::vector<RecorderRow> rows = MergeRecorders(assignment.recorders);
        QCOMPARE(rows.size(), std::size_t(2));
        QCOMPARE(Q(RecorderLabel(rows[1])), u"录像机2"_s);
        const AssignedRecorder& shared = assignment.recorders[0];
        QCOMPARE(Q(ShareText(shared, plan.groups)), u"半球×16，枪机×1，云台×2"_s);
        QCOMPARE(Q(ArrayText(shared, plan.fields.layoutIndex)), u"RAID5 7块 + 热备1块"_s);
        QVERIFY(shared.needsQuotas); // 30 and 90 days on one array
        QCOMPARE(Q(ShareText(assignment.recorders[1], plan.groups)), u"枪机×3"_s);
        QVERIFY(!assignment.recorders[1].needsQuotas);
        QCOMPARE(Disks(assignment), 15);
        QCOMPARE(assignment.groups[0].days, std::optional<int>(30));
        QCOMPARE(assignment.groups[1].days, std::optional<int>(92));
        QCOMPARE(assignment.groups[2].days, std::optional<int>(30));
        // A camera's quota holds at least its GB a day for its days, the array's room shared
        // out: a dome's 69.486 GB x 30 is 1,941.4 GiB; all of them within the array's 48 TB,
        // 44,703 GiB.
        const double domeGib = plan.groups[0].days * CalculateGroup(plan.groups[0]).dayStorageGb /
                               plan.groups[0].cameras * 1e9 / (1024.0 * 1024 * 1024);
        QCOMPARE(std::round(domeGib * 10) / 10, 1941.4);
        QVERIFY(shared.shares[0].quotaGib && double(*shared.shares[0].quotaGib) >= domeGib);
        QCOMPARE(shared.usableGib, std::int64_t(44703));
        std::int64_t quotas = 0;
        for (const RecorderShare& share : shared.shares) {
            quotas += share.quotaGib.value_or(0) * share.cameras;
        }
        QVERIFY(quotas <= shared.usableGib);
    }

    // The factory by building: A's 100.06 TB needs 3 arrays of 43.2 TB (21 disks); B's
    // bullets (313 Mbit/s) 2 recorders, the domes beside them (12 disks); the gate its own (5).
    // Without places the site's 165 TB fits the even split's 4; with 8 disks each, as many.
    void factory_data() {
        QTest::addColumn<bool>("places");
        QTest::addColumn<int>("disksEach"); // 0: as many as the cameras need
        QTest::addColumn<int>("recorders");
        QTest::addColumn<int>("disks");
        QTest::addColumn<QList<int>>("perPlace"); // recorders, then disks, of each place
        QTest::addRow("by place") << true << 0 << 6 << 38 << QList<int>{3, 21, 2, 12, 1, 5};
        QTest::addRow("by place, 8 disks")
            << true << 8 << 6 << 48 << QList<int>{3, 24, 2, 16, 1, 8};
        QTest::addRow("no places, 8 disks") << false << 8 << 4 << 32 << QList<int>{4, 32};
    }

    void factory() {
        QFETCH(bool, places);
        QFETCH(int, disksEach);
        QFETCH(int, recorders);
        QFETCH(int, disks);
        QFETCH(QList<int>, perPlace);
        SitePlan plan = Factory(places);
        if (disksEach > 0) {
            plan.fields.disksPerRecorder = disksEach;
        }
        const std::vector<GroupFigures> figures = FiguresOf(plan);
        const RecorderAssignment assignment =
            AssignRecorders(plan, figures, plan.fields.layoutIndex);
        QVERIFY(assignment.fits);
        QCOMPARE(assignment.totals.recorders, recorders);
        QCOMPARE(Disks(assignment), disks);
        QCOMPARE(assignment.siteBound, 4);
        QCOMPARE(int(assignment.places.size()) * 2, int(perPlace.size()));
        for (std::size_t p = 0; p < assignment.places.size(); ++p) {
            QCOMPARE(assignment.places[p].recorders, perPlace[qsizetype(2 * p)]);
            QCOMPARE(int(assignment.places[p].disks), perPlace[qsizetype(2 * p + 1)]);
        }
        for (const GroupDays& group : assignment.groups) {
            QVERIFY(group.days >= group.askedDays); // nothing short
        }
        const QString broken = PlacesBroken(plan, figures, plan.fields.layoutIndex, assignment);
        QVERIFY2(broken.isEmpty(), qPrintable(broken));
        if (places) {
            QCOMPARE(Q(assignment.places.back().location), u"门卫室"_s);
            const AssignedRecorder& gate = assignment.recorders.back();
            QCOMPARE(Q(ShareText(gate, plan.groups)), u"门卫室×6"_s);
            QVERIFY(*gate.shares[0].days >= 90);
        }
    }

    // The factory on the hardware at hand, 3 recorders of 8 disks: the arrays hold what they
    // hold, and the groups beside others keep fewer days.
    void factoryOnTooLittleHardware() {
        SitePlan plan = Factory(false);
        plan.fields.disksPerRecorder = 8;
        plan.fields.recorderCount = 3;
        const RecorderAssignment assignment =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(assignment.fits);
        QCOMPARE(assignment.totals.recorders, 3);
        for (const GroupDays& group : assignment.groups) {
            QVERIFY(group.days && *group.days < group.askedDays);
        }
        // A recorder holding the gate's 90 days beside 30 needs quotas per channel.
        const auto gate = std::find_if(
            assignment.recorders.begin(), assignment.recorders.end(),
            [](const AssignedRecorder& recorder) { return recorder.shares.back().group == 3; });
        QVERIFY(gate != assignment.recorders.end());
        QVERIFY(gate->needsQuotas);
    }

    // 录像机台数 below what the places need: refused, with the count they need.
    void countBelowPlaces() {
        SitePlan plan = Factory(true);
        plan.fields.recorderCount = 4;
        const RecorderAssignment assignment =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(!assignment.fits);
        QCOMPARE(assignment.problem, AssignmentProblem::CountBelowPlaces);
        QCOMPARE(assignment.lowerBound, 6);
        plan.fields.recorderCount = 7;
        const RecorderAssignment seven =
            AssignRecorders(plan, FiguresOf(plan), plan.fields.layoutIndex);
        QVERIFY(seven.fits);
        QCOMPARE(seven.totals.recorders, 7);
    }

    // Where the even split fits and whole cameras do not, the count shows it above the bound.
    void wholeCamerasNeedMore_data() {
        QTest::addColumn<int>("cameras");
        QTest::addColumn<double>("bitrate");
        QTest::addColumn<double>("incoming"); // 0: no limit
        QTest::addColumn<int>("bays");        // 0: no limit; JBOD of 1 TB disks
        QTest::addColumn<int>("bound");
        QTest::addColumn<int>("recorders");
        QTest::addColumn<BindingLimit>("binding");
        // 18 Mbit/s into 10 Mbit/s recorders: 2 by the average, but two cameras are 12.
        QTest::addRow("bandwidth") << 3 << 6.0 << 10.0 << 0 << 2 << 3 << BindingLimit::Bandwidth;
        QTest::addRow("bandwidth, even")
            << 4 << 6.0 << 12.0 << 0 << 2 << 2 << BindingLimit::Bandwidth;
        // 3 x 1.296 = 3.888 TB: 1.944 TB fits two 1 TB disks; two cameras' 2.592 TB do not.
        QTest::addRow("bays") << 3 << 4.0 << 0.0 << 2 << 2 << 3 << BindingLimit::Bays;
        QTest::addRow("bays, even") << 4 << 4.0 << 0.0 << 3 << 2 << 2 << BindingLimit::Bays;
    }

    void wholeCamerasNeedMore() {
        QFETCH(int, cameras);
        QFETCH(double, bitrate);
        QFETCH(double, incoming);
        QFETCH(int, bays);
        QFETCH(int, bound);
        QFETCH(int, recorders);
        QFETCH(BindingLimit, binding);
        SitePlan plan = Measured(cameras, bitrate);
        plan.fields.diskTb = 1;
        if (incoming > 0) {
            plan.fields.recorder.bandwidth = incoming;
        }
        if (bays > 0) {
            plan.fields.recorder.bays = bays;
        }
        const RecorderAssignment assignment = AssignRecorders(plan, FiguresOf(plan), kLayoutJbod);
        QVERIFY(assignment.fits);
        QCOMPARE(assignment.lowerBound, bound);
        QCOMPARE(assignment.binding, binding);
        QCOMPARE(int(assignment.recorders.size()), recorders);
    }

    // A reserve counts the disks for required / (1 - r): the school's 125.290 TB in one RAID 5
    // of 8 TB disks is 16 + 1 disks; at 20%, 156.613 TB, 20 + 1; at 50%, 250.58 TB, 32 + 1.
    // Within 8 bays and a spare, 48 TB less 20% holds 38.4 TB: 18 domes twice alone (46.9 TB
    // with the reserve: 6 + 1 + 1), the bullets with the entrance (45.9 TB: 8), the other 4
    // domes with the PTZ (16.9 TB: 3 + 1 + 1).
    void reserve_data() {
        QTest::addColumn<int>("reserve");
        QTest::addColumn<bool>("limits");
        QTest::addColumn<int>("recorders");
        QTest::addColumn<int>("disks");
        QTest::addRow("none") << 0 << false << 1 << 17;
        QTest::addRow("20 percent") << 20 << false << 1 << 21;
        QTest::addRow("50 percent") << 50 << false << 1 << 33;
        QTest::addRow("none, within the bays") << 0 << true << 3 << 22;
        QTest::addRow("20 percent, within the bays") << 20 << true << 4 << 29;
    }

    void reserve() {
        QFETCH(int, reserve);
        QFETCH(bool, limits);
        QFETCH(int, recorders);
        QFETCH(int, disks);
        SitePlan plan = School();
        if (!limits) {
            plan.fields.recorder = {};
        }
        plan.fields.reservePercent = reserve;
        const RecorderAssignment assignment = AssignRecorders(plan, FiguresOf(plan), kLayoutRaid5);
        QVERIFY(assignment.fits);
        QCOMPARE(int(assignment.recorders.size()), recorders);
        QCOMPARE(assignment.lowerBound, recorders);
        QCOMPARE(Disks(assignment), disks);
        for (const GroupDays& group : assignment.groups) {
            QVERIFY(group.days >= group.askedDays);
        }
    }

    // A fixed number of disks on 2 recorders for the 62 cameras on 32 channels, whatever the
    // disks hold: the domes are dealt evenly, 20 beside the bullets (20 x 2.0846 + 30.469 =
    // 72.160 TB) and 20 beside the PTZ and the entrance (53.130 TB); the domes keep the first
    // recorder's days. RAID 5 of 6 with a spare: 4 x 8 = 32 TB, 32 / 72.160 = 0.4435: 13 days
    // of 30, 26 of 60. RAID 10 of 6 with a spare: the odd fifth disk stands by too, 4 in the
    // array, 16 TB: 0.2217, 6 and 13 days. JBOD takes no spare: 6 disks, 48 TB: 0.6652, 19 and
    // 39 days.
    void disksPerRecorder_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("disksEach");
        QTest::addColumn<AssignmentProblem>("problem");
        QTest::addColumn<int>("array");
        QTest::addColumn<int>("spares");
        QTest::addColumn<int>("domeDays");
        QTest::addColumn<int>("bulletDays");
        QTest::addRow("RAID 5") << int(kLayoutRaid5) << 6 << AssignmentProblem::None << 5 << 1 << 13
                                << 26;
        QTest::addRow("RAID 10, odd")
            << int(kLayoutRaid10) << 6 << AssignmentProblem::None << 4 << 2 << 6 << 13;
        QTest::addRow("JBOD") << int(kLayoutJbod) << 6 << AssignmentProblem::None << 6 << 0 << 19
                              << 39;
        QTest::addRow("over the bays")
            << int(kLayoutRaid5) << 9 << AssignmentProblem::DisksOverBays << 0 << 0 << 0 << 0;
        // 3 less the spare is 2, and RAID 6 needs 4.
        QTest::addRow("too few for RAID 6")
            << int(kLayoutRaid6) << 3 << AssignmentProblem::DisksTooFewForLayout << 0 << 0 << 0
            << 0;
    }

    void disksPerRecorder() {
        QFETCH(int, layout);
        QFETCH(int, disksEach);
        QFETCH(AssignmentProblem, problem);
        QFETCH(int, array);
        QFETCH(int, spares);
        QFETCH(int, domeDays);
        QFETCH(int, bulletDays);
        SitePlan plan = School();
        plan.fields.disksPerRecorder = disksEach;
        plan.fields.recorderCount = 2;
        const RecorderAssignment assignment = AssignRecorders(plan, FiguresOf(plan), layout);
        QCOMPARE(assignment.problem, problem);
        if (problem != AssignmentProblem::None) {
            QVERIFY(!assignment.fits);
            QVERIFY(assignment.recorders.empty());
            return;
        }
        QCOMPARE(assignment.recorders.size(), std::size_t(2));
        for (const AssignedRecorder& recorder : assignment.recorders) {
            QCOMPARE(int(recorder.arrayDisks), array);
            QCOMPARE(recorder.hotSpares, spares);
            QCOMPARE(recorder.shares.front().group, 0);
            QCOMPARE(recorder.shares.front().cameras, 20);
        }
        QCOMPARE(assignment.groups[0].days, std::optional<int>(domeDays));
        QCOMPARE(assignment.groups[1].days, std::optional<int>(bulletDays));
    }

    // A count of recorders: kept when the limits allow it, else the limit it breaks. The
    // school: 62 cameras on 32 channels, 468.69 Mbit/s, 125.290 TB into 48 TB arrays.
    void recorderCount_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<double>("incoming");   // 0: no limit
        QTest::addColumn<BindingLimit>("over"); // None: the count is kept
        QTest::addRow("one: 62 cameras") << 1 << 0.0 << BindingLimit::Channels;
        QTest::addRow("two: 62.6 TB each") << 2 << 0.0 << BindingLimit::Bays;
        QTest::addRow("two: 234 Mbit/s each") << 2 << 200.0 << BindingLimit::Bandwidth;
        QTest::addRow("five") << 5 << 0.0 << BindingLimit::None;
        QTest::addRow("more than the cameras") << 100 << 0.0 << BindingLimit::None;
    }

    void recorderCount() {
        QFETCH(int, count);
        QFETCH(double, incoming);
        QFETCH(BindingLimit, over);
        SitePlan plan = School();
        plan.fields.recorderCount = count;
        if (incoming > 0) {
            plan.fields.recorder.bandwidth = incoming;
        }
        const RecorderAssignment assignment = AssignRecorders(plan, FiguresOf(plan), kLayoutRaid5);
        QCOMPARE(assignment.problem, over == BindingLimit::None ? AssignmentProblem::None
                                                                : AssignmentProblem::OverLimit);
        QCOMPARE(assignment.over, over);
        QCOMPARE(assignment.fits, over == BindingLimit::None);
        QCOMPARE(int(assignment.recorders.size()), assignment.fits ? count : 0);
        int empty = 0;
        for (const AssignedRecorder& recorder : assignment.recorders) {
            empty += recorder.channels == 0 ? 1 : 0;
            QCOMPARE(recorder.arrayDisks == 0, recorder.channels == 0);
        }
        QCOMPARE(empty, assignment.fits ? std::max(0, count - 62) : 0);
    }

    // Sites past any real one, at the ends of every range: each array has at least its
    // layout's least disks and holds its cameras' requirement with the reserve, or the plan
    // is refused, saying why. 30 such groups are 1,182,481,740,000 TB; on 0.001 TB disks a
    // single array would need about 1.2 x 10^15 disks, on 0.002 TB half that, past the
    // count only in the mirrored layouts.
    void absurdSites_data() {
        QTest::addColumn<int>("groups");
        QTest::addColumn<double>("diskTb");
        QTest::addColumn<int>("reserve");
        QTest::addColumn<int>("hotSpares");
        QTest::addColumn<bool>("mostLimits");      // every recorder limit at its largest
        QTest::addColumn<int>("recorderCount");    // 0: the fewest
        QTest::addColumn<int>("disksPerRecorder"); // 0: as many as needed
        // The layouts refused for an array past the count, by index.
        QTest::addColumn<QList<int>>("tooLarge");
        // The problem of the layouts not refused for that; None: they fit.
        QTest::addColumn<AssignmentProblem>("otherwise");
        const QList<int> all = {0, 1, 2, 3, 4, 5};
        const QList<int> none;
        QTest::addRow("30 groups, 0.001 TB disks")
            << 30 << kDiskTbLeast << 0 << 1 << false << 0 << 0 << all << AssignmentProblem::None;
        QTest::addRow("30 groups, 0.001 TB disks, no spares")
            << 30 << kDiskTbLeast << 0 << 0 << false << 0 << 0 << all << AssignmentProblem::None;
        QTest::addRow("30 groups, 0.002 TB disks")
            << 30 << 0.002 << 0 << 1 << false << 0 << 0 << QList<int>{kLayoutRaid1, kLayoutRaid10}
            << AssignmentProblem::None;
        QTest::addRow("30 groups, 1 TB disks, half kept free")
            << 30 << 1.0 << kReservePercentMost << kHotSparesMost << false << 0 << 0 << none
            << AssignmentProblem::None;
        // As many groups as a project holds: 394,160,580,000,000 TB, with the reserve
        // 788,321,160,000,000 disks of 1 TB, twice that mirrored.
        QTest::addRow("10000 groups, 1 TB disks, half kept free")
            << 10000 << 1.0 << kReservePercentMost << 1 << false << 0 << 0
            << QList<int>{kLayoutRaid1, kLayoutRaid10} << AssignmentProblem::None;
        QTest::addRow("one group, 0.001 TB disks, half kept free")
            << 1 << kDiskTbLeast << kReservePercentMost << 1 << false << 0 << 0 << none
            << AssignmentProblem::None;
        QTest::addRow("30 groups, 0.001 TB disks, the most recorders")
            << 30 << kDiskTbLeast << 0 << 1 << false << kRecorderCountMost << 0 << none
            << AssignmentProblem::None;
        QTest::addRow("30 groups, 0.001 TB disks, the most disks each")
            << 30 << kDiskTbLeast << 0 << 1 << false << kRecorderCountMost << kDisksPerRecorderMost
            << none << AssignmentProblem::None;
        // 999 bays of the largest disks hold 25 cameras, 1,000,000 Mbit/s only 10: 29,997
        // recorders.
        QTest::addRow("30 groups, the largest recorders and disks")
            << 30 << kDiskTbMost << 0 << 0 << true << 0 << 0 << none
            << AssignmentProblem::TooManyRecorders;
        QTest::addRow("30 groups, the largest recorders, the most of them")
            << 30 << kDiskTbMost << 0 << 0 << true << kRecorderCountMost << 0 << none
            << AssignmentProblem::OverLimit; // 接入带宽
    }

    void absurdSites() {
        QFETCH(int, groups);
        QFETCH(double, diskTb);
        QFETCH(int, reserve);
        QFETCH(int, hotSpares);
        QFETCH(bool, mostLimits);
        QFETCH(int, recorderCount);
        QFETCH(int, disksPerRecorder);
        QFETCH(QList<int>, tooLarge);
        QFETCH(AssignmentProblem, otherwise);
        SitePlan plan = Absurd(groups);
        plan.fields.diskTb = diskTb;
        plan.fields.reservePercent = reserve;
        plan.fields.recorder.hotSpares = hotSpares;
        if (mostLimits) {
            plan.fields.recorder.channels = kChannelsMost;
            plan.fields.recorder.bandwidth = kBandwidthMost;
            plan.fields.recorder.bays = kBaysMost;
        }
        if (recorderCount > 0) {
            plan.fields.recorderCount = recorderCount;
        }
        if (disksPerRecorder > 0) {
            plan.fields.disksPerRecorder = disksPerRecorder;
        }
        const std::vector<GroupFigures> figures = FiguresOf(plan);
        QVERIFY(TotalOf(figures).requiredTb > 0);
        for (int layout = 0; layout < kLayoutCount; ++layout) {
            const QString at = u"layout %1"_s.arg(layout);
            const RecorderAssignment assignment = AssignRecorders(plan, figures, layout);
            const AssignmentProblem expected =
                tooLarge.contains(layout) ? AssignmentProblem::ArrayTooLarge : otherwise;
            QVERIFY2(assignment.problem == expected,
                     qPrintable(at + u": problem %1"_s.arg(int(assignment.problem))));
            // The only limit these sites break is the incoming bandwidth.
            QVERIFY2((assignment.over == BindingLimit::Bandwidth) ==
                         (expected == AssignmentProblem::OverLimit),
                     qPrintable(at));
            if (expected != AssignmentProblem::None) {
                QVERIFY2(!assignment.fits && assignment.recorders.empty(), qPrintable(at));
                continue;
            }
            QVERIFY2(assignment.fits, qPrintable(at));
            const QString broken = Broken(plan, figures, layout, assignment);
            QVERIFY2(broken.isEmpty(), qPrintable(at + u": "_s + broken));
            QVERIFY2(assignment.totals.disks > 0, qPrintable(at));
            for (const AssignedRecorder& recorder : assignment.recorders) {
                if (recorder.channels == 0) {
                    continue;
                }
                QVERIFY2(recorder.arrayDisks >= LeastArrayDisks(layout), qPrintable(at));
                if (plan.fields.disksPerRecorder) {
                    continue; // the disks at hand, whatever they hold
                }
                const double held =
                    UsableCapacity(layout, double(recorder.arrayDisks), plan.fields.diskTb) *
                    (1 - reserve / 100.0);
                QVERIFY2(held >= recorder.requiredTb * (1 - 1e-9), qPrintable(at));
                // What it may lack, in the last digits of the figures, is less than a disk.
                const double dataDisks = UsableCapacity(layout, double(recorder.arrayDisks), 1);
                QVERIFY2(dataDisks + 1 >
                             ReservedRequirement(recorder.requiredTb, reserve) / plan.fields.diskTb,
                         qPrintable(at));
            }
        }
    }

    // Without a disk size only the channels count: 2 recorders, no arrays, no days.
    void withoutDiskSize() {
        SitePlan plan = School();
        plan.fields.diskTb = 0;
        const RecorderAssignment assignment = AssignRecorders(plan, FiguresOf(plan), kLayoutRaid5);
        QVERIFY(assignment.fits);
        QCOMPARE(assignment.recorders.size(), std::size_t(2));
        QCOMPARE(assignment.binding, BindingLimit::Channels);
        QCOMPARE(Disks(assignment), 0);
        QCOMPARE(Q(ArrayText(assignment.recorders[0], kLayoutRaid5)), Q(std::string(kNoFigure)));
        QVERIFY(!assignment.groups[0].days);
    }

    void texts() {
        QCOMPARE(Q(RecorderLabel({.first = 0, .count = 1})), u"录像机1"_s);
        QCOMPARE(Q(RecorderLabel({.first = 2, .count = 4})), u"录像机3–6 ×4"_s);
        const QStringList names = {u"JBOD"_s,  u"RAID 0"_s, u"RAID 1"_s,
                                   u"RAID5"_s, u"RAID10"_s, u"RAID6"_s};
        for (int layout = 0; layout < kLayoutCount; ++layout) {
            QCOMPARE(Q(LayoutName(layout)), names[layout]);
        }
        AssignedRecorder recorder;
        recorder.arrayDisks = 8;
        QCOMPARE(Q(ArrayText(recorder, kLayoutJbod)), u"JBOD 8块"_s);
    }
};

QTEST_GUILESS_MAIN(RecorderAssignmentTest)
#include "recorder_assignment_test.moc"
