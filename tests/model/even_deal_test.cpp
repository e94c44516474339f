// Groups larger than a recorder dealt evenly: ⌊n/k⌋ or ⌈n/k⌉ cameras on each of the k
// recorders holding a group, never more recorders or disks than the packing's own deal; sites
// worked out by hand, then random sites.
#include "model/array_capacity.h"
#include "model/disk_count.h"
#include "model/layout_advice.h"
#include "model/model.h"
#include "model/recorder_assignment.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <random>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

std::vector<GroupFigures> FiguresOf(const SitePlan& plan) {
    std::vector<GroupFigures> figures;
    for (const CameraGroup& group : plan.groups) {
        figures.push_back(CalculateGroup(group));
    }
    return figures;
}

// Cameras at a measured bitrate recording all day for 30 days: 4 Mbit/s is 4 x 0.45 x 24 x 30
// = 1.296 TB a camera.
CameraGroup Measured(const std::string& name, int cameras, double bitrate) {
    CameraGroup group = DefaultGroup();
    group.name = name;
    group.cameras = cameras;
    group.days = 30;
    group.hours = 24;
    group.measuredBitrate = bitrate;
    return group;
}

// Each recorder's cameras of one group, in the recorders' order; none where it holds none.
QList<int> SharesOf(const RecorderAssignment& assignment, int group) {
    QList<int> shares;
    for (const AssignedRecorder& recorder : assignment.recorders) {
        for (const RecorderShare& share : recorder.shares) {
            if (share.group == group) {
                shares.append(share.cameras);
            }
        }
    }
    return shares;
}

int Between(std::mt19937& random, int least, int most) {
    return std::uniform_int_distribution<int>(least, most)(random);
}

std::string Pick(std::mt19937& random, ListId list) {
    const auto& texts = GetOptionList(list).texts;
    return texts[std::uniform_int_distribution<std::size_t>(0, texts.size() - 1)(random)];
}

// A site of one to eight groups in up to three places, many larger than a recorder: random
// choices, events, measured bitrates and sub-streams; random limits, disks, layout, reserve,
// spares, 每台硬盘数 and 录像机台数, days kept apart or not.
SitePlan RandomSite(std::mt19937& random) {
    SitePlan plan;
    const std::string places[] = {"", "A栋", "B栋"};
    const int groups = Between(random, 1, 8);
    for (int i = 0; i < groups; ++i) {
        CameraGroup group = DefaultGroup();
        group.name = "分组" + std::to_string(i + 1);
        group.cameras = Between(random, 1, Between(random, 0, 2) == 0 ? 200 : 40);
        group.days = Between(random, 0, 1) == 0 ? 30 : Between(random, 1, 90);
        group.hours = Between(random, 1, 24);
        for (const ListId list : {ListId::FormatNum, ListId::ResolvingPowerNum, ListId::FrameNum}) {
            SetChoice(group, list, Pick(random, list));
        }
        group.eventRecording = Between(random, 0, 3) == 0;
        group.eventShare = Between(random, 1, 100);
        if (Between(random, 0, 3) == 0) {
            group.measuredBitrate = Between(random, 50, 1600) / 100.0;
        }
        if (Between(random, 0, 4) == 0) {
            group.subStream = SubStream{};
            group.subStream->days = Between(random, 1, 120);
        }
        group.location = places[Between(random, 0, 2)];
        plan.groups.push_back(group);
    }
    const double disks[] = {0, 1, 2.4, 4, 8, 16};
    plan.fields.diskTb = disks[Between(random, 0, 5)];
    plan.fields.layoutIndex = Between(random, 0, kLayoutCount - 1);
    if (Between(random, 0, 5) > 0) {
        plan.fields.recorder.channels = Between(random, 4, 64);
    }
    if (Between(random, 0, 2) > 0) {
        plan.fields.recorder.bandwidth = Between(random, 1000, 40000) / 100.0;
    }
    if (Between(random, 0, 2) > 0) {
        plan.fields.recorder.bays = Between(random, 1, 24);
    }
    plan.fields.recorder.hotSpares = Between(random, 0, 2);
    const int reserves[] = {0, 0, 5, 10, 20};
    plan.fields.reservePercent = reserves[Between(random, 0, 4)];
    plan.fields.separateDays = Between(random, 0, 2) == 0;
    if (Between(random, 0, 4) == 0) {
        plan.fields.disksPerRecorder = Between(random, 1, 16);
    }
    if (Between(random, 0, 3) == 0) {
        plan.fields.recorderCount = Between(random, 1, 12);
    }
    return plan;
}

// Whether a recorder of the plan holding `others` (what its other groups take) also takes
// `cameras` of the group, with a thousandth of a TB to spare beyond the model's rounding: by
// the model's counting of disks, not the assignment's.
bool Takes(const SitePlan& plan, int layout, const GroupFigures& group, int cameras,
           const AssignedRecorder& others) {
    const RecorderLimits& limits = plan.fields.recorder;
    if (limits.channels && others.channels + cameras > *limits.channels) {
        return false;
    }
    if (limits.bandwidth &&
        others.bandwidth + cameras * IncomingBitrate(group) > *limits.bandwidth * (1 - 1e-9)) {
        return false;
    }
    if (plan.fields.diskTb <= 0 || (plan.fields.disksPerRecorder && plan.fields.recorderCount)) {
        return true;
    }
    const double required = others.requiredTb + group.requiredTb * cameras / group.cameras + 0.002;
    const double reserved = ReservedRequirement(required, plan.fields.reservePercent);
    if (plan.fields.disksPerRecorder) {
        const auto fixed =
            SplitDisks(layout, *plan.fields.disksPerRecorder, plan.fields.recorder.hotSpares);
        return fixed && UsableCapacity(layout, fixed->array, plan.fields.diskTb) >= reserved;
    }
    const auto counts = CountDisks(layout, reserved, plan.fields.diskTb);
    return counts && (!limits.bays ||
                      counts->exact + CountedSpares(layout, limits.hotSpares) <= *limits.bays);
}

// The disks of a recorder of this requirement, array and spares, where the arrays are sized
// for it; 0 where the plan fixes the disks or gives no disk size.
double DisksFor(const SitePlan& plan, int layout, double requiredTb) {
    if (plan.fields.diskTb <= 0 || plan.fields.disksPerRecorder) {
        return 0;
    }
    const auto counts = CountDisks(
        layout, ReservedRequirement(requiredTb, plan.fields.reservePercent), plan.fields.diskTb);
    return counts ? counts->exact + CountedSpares(layout, plan.fields.recorder.hotSpares) : 1e18;
}

// True when group g, split unevenly, could have been dealt evenly on the recorders holding
// it, the others as they are, within every limit and with no more disks: the larger shares
// on the recorders whose other groups require the least.
bool EvenDealFits(const SitePlan& plan, int layout, std::span<const GroupFigures> figures, int g,
                  const RecorderAssignment& assignment) {
    const GroupFigures& group = figures[std::size_t(g)];
    std::vector<AssignedRecorder> others;
    double disksNow = 0;
    for (const AssignedRecorder& recorder : assignment.recorders) {
        for (const RecorderShare& share : recorder.shares) {
            if (share.group != g) {
                continue;
            }
            AssignedRecorder rest = recorder;
            rest.channels -= share.cameras;
            rest.bandwidth -= share.cameras * IncomingBitrate(group);
            rest.requiredTb -= share.requiredTb;
            others.push_back(rest);
            disksNow += double(recorder.arrayDisks + recorder.hotSpares);
        }
    }
    std::stable_sort(others.begin(), others.end(),
                     [](const auto& a, const auto& b) { return a.requiredTb < b.requiredTb; });
    const int k = int(others.size());
    const int least = group.cameras / k;
    double disksEven = 0;
    for (int i = 0; i < k; ++i) {
        const int cameras = least + (i < group.cameras % k ? 1 : 0);
        if (!Takes(plan, layout, group, cameras, others[std::size_t(i)])) {
            return false;
        }
        disksEven += DisksFor(plan, layout,
                              others[std::size_t(i)].requiredTb +
                                  group.requiredTb * cameras / group.cameras + 0.002);
    }
    return disksEven <= disksNow;
}

struct Tally {
    int split = 0;  // groups over more than one recorder
    int uneven = 0; // of them, left uneven where no even deal fits
};

// The groups the assignment splits unevenly.
int Uneven(const RecorderAssignment& assignment, std::span<const GroupFigures> figures) {
    int uneven = 0;
    for (std::size_t g = 0; g < figures.size(); ++g) {
        const QList<int> shares = SharesOf(assignment, int(g));
        if (shares.size() < 2) {
            continue;
        }
        const auto [fewest, largest] = std::minmax_element(shares.begin(), shares.end());
        uneven += *largest - *fewest > 1 ? 1 : 0;
    }
    return uneven;
}

// What the even deal breaks of its promises, as a text: every camera once, every limit kept,
// no more recorders or disks than the packing's own deal, each split group even unless no
// even deal fits.
QString Broken(const SitePlan& plan, std::span<const GroupFigures> figures, int layout,
               const RecorderAssignment& even, const RecorderAssignment& packed, Tally& tally) {
    if (even.fits != packed.fits || even.problem != packed.problem) {
        return u"the even deal changes whether the site fits"_s;
    }
    if (!even.fits) {
        return {};
    }
    if (even.totals.recorders != packed.totals.recorders) {
        return u"%1 recorders, %2 without the even deal"_s.arg(even.totals.recorders)
            .arg(packed.totals.recorders);
    }
    if (even.totals.disks > packed.totals.disks) {
        return u"%1 disks, %2 without the even deal"_s.arg(even.totals.disks)
            .arg(packed.totals.disks);
    }
    const RecorderLimits& limits = plan.fields.recorder;
    std::vector<int> cameras(figures.size());
    std::vector<MilliTb> milli(figures.size());
    std::vector<int> holders(figures.size());
    for (std::size_t r = 0; r < even.recorders.size(); ++r) {
        const AssignedRecorder& recorder = even.recorders[r];
        const std::string& location = even.places[std::size_t(recorder.place)].location;
        int channels = 0;
        double bandwidth = 0;
        std::vector<bool> held(figures.size());
        for (const RecorderShare& share : recorder.shares) {
            const std::size_t g = std::size_t(share.group);
            if (share.cameras <= 0 || held[g]) {
                return u"recorder %1 holds group %2 twice or empty"_s.arg(r).arg(g);
            }
            if (plan.groups[g].location != location) {
                return u"recorder %1 holds a group of another place"_s.arg(r);
            }
            held[g] = true;
            ++holders[g];
            cameras[g] += share.cameras;
            milli[g] += ToMilliTb(share.requiredTb);
            channels += share.cameras;
            bandwidth += share.cameras * IncomingBitrate(figures[g]);
        }
        if (channels != recorder.channels ||
            std::fabs(bandwidth - recorder.bandwidth) > 1e-9 * std::max(1.0, bandwidth)) {
            return u"recorder %1 counts its cameras or bandwidth wrong"_s.arg(r);
        }
        if ((limits.channels && channels > *limits.channels) ||
            (limits.bandwidth && bandwidth > *limits.bandwidth * (1 + 1e-9))) {
            return u"recorder %1 over its channels or bandwidth"_s.arg(r);
        }
        if (limits.bays && recorder.arrayDisks + recorder.hotSpares > *limits.bays) {
            return u"recorder %1 over its bays"_s.arg(r);
        }
        if (plan.fields.diskTb > 0 && !plan.fields.disksPerRecorder && channels > 0) {
            const auto counts = CountDisks(
                layout, ReservedRequirement(recorder.requiredTb, plan.fields.reservePercent),
                plan.fields.diskTb);
            if (!counts || double(recorder.arrayDisks) != counts->exact) {
                return u"recorder %1's array is not the exact count"_s.arg(r);
            }
        }
    }
    for (std::size_t g = 0; g < figures.size(); ++g) {
        if (cameras[g] != figures[g].cameras || milli[g] != ToMilliTb(figures[g].requiredTb)) {
            return u"group %1: %2 cameras of %3 on recorders, or its requirement not whole"_s.arg(g)
                .arg(cameras[g])
                .arg(figures[g].cameras);
        }
        if (holders[g] < 2) {
            continue;
        }
        if (SharesOf(packed, int(g)).size() == 1) {
            return u"group %1 split though one recorder held it whole"_s.arg(g);
        }
        ++tally.split;
        const QList<int> shares = SharesOf(even, int(g));
        const int least = figures[g].cameras / holders[g];
        const int most = least + (figures[g].cameras % holders[g] != 0 ? 1 : 0);
        const auto [fewest, largest] = std::minmax_element(shares.begin(), shares.end());
        if (*fewest >= least && *largest <= most) {
            continue;
        }
        if (EvenDealFits(plan, layout, figures, int(g), even)) {
            return u"group %1 dealt %2 / %3 though the even deal fits"_s.arg(g).arg(*largest).arg(
                *fewest);
        }
        ++tally.uneven;
    }
    return {};
}

// Where two worst risks differ, what differs; empty where they are the same.
QString RiskDiffers(const std::optional<ArrayRisk>& a, const std::optional<ArrayRisk>& b) {
    if (a.has_value() != b.has_value()) {
        return u"a risk on one side only"_s;
    }
    if (!a) {
        return {};
    }
    if (a->rebuildHours != b->rebuildHours || a->rebuildRiskPercent != b->rebuildRiskPercent ||
        a->secondFailureRiskPercent != b->secondFailureRiskPercent) {
        return u"rebuild risks differ"_s;
    }
    if (a->losesFootage != b->losesFootage || a->overWorkload != b->overWorkload ||
        a->writeTbPerDiskYear != b->writeTbPerDiskYear) {
        return u"writing per disk %1 and %2"_s.arg(a->writeTbPerDiskYear)
            .arg(b->writeTbPerDiskYear);
    }
    return {};
}

// Where the totals-only assignment tells a comparison of the layouts anything other than the
// full one, what; empty where it tells the same.
QString TotalsDiffer(const RecorderAssignment& totals, const RecorderAssignment& full,
                     const SitePlan& plan, int layout) {
    if (totals.fits != full.fits || totals.problem != full.problem || totals.over != full.over ||
        totals.lowerBound != full.lowerBound) {
        return u"fits %1 against %2, problem %3 against %4"_s.arg(totals.fits)
            .arg(full.fits)
            .arg(int(totals.problem))
            .arg(int(full.problem));
    }
    const AssignmentTotals& a = totals.totals;
    const AssignmentTotals& b = full.totals;
    if (a.recorders != b.recorders || a.disks != b.disks || a.hotSpares != b.hotSpares ||
        a.usableTb != b.usableTb || a.failuresSurvived != b.failuresSurvived) {
        return u"totals: %1 recorders, %2 disks against %3, %4"_s.arg(a.recorders)
            .arg(a.disks)
            .arg(b.recorders)
            .arg(b.disks);
    }
    return RiskDiffers(WorstRisk(totals, layout, plan.fields.diskTb, plan.fields.disk),
                       WorstRisk(full, layout, plan.fields.diskTb, plan.fields.disk));
}

// Whether any recorder's cameras differ between two assignments of as many recorders.
bool CamerasMoved(const RecorderAssignment& a, const RecorderAssignment& b) {
    return a.fits && b.fits && a.recorders.size() == b.recorders.size() &&
           !std::equal(a.recorders.begin(), a.recorders.end(), b.recorders.begin(),
                       [](const AssignedRecorder& x, const AssignedRecorder& y) {
                           return x.channels == y.channels;
                       });
}

} // namespace

class EvenDealTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 4 Mbit/s cameras, 1.296 TB each, on RAID 5 of 8 TB disks (at least 3 disks, each more
    // holding 8 TB). Dealt before:
    // - 16 on 5 channels: 5/5/5/1 (the whole recorders' worth cut first, the bound of 4 met,
    //   nothing tried after): 6.48 TB or 1.296 TB, 3 disks each, 4 recorders, 12 disks. Even:
    //   4 x 5.184 TB, 3 disks each: 12.
    // - 36 on 32 channels and 125 Mbit/s (31 cameras): 31/5, 40.176 TB (6 + 1 disks) and
    //   6.48 TB (3): 2 recorders, 10 disks. Even: 18/18, 23.328 TB, 3 + 1 each: 8.
    // - 8 on 5 channels: 5/3, 3 disks each, 6. Even: 4/4, 6.
    // - 8 beside 3 more at 3 Mbit/s on 录像机台数 2 of 7 channels: one camera at a time onto
    //   the recorder less used, 5 beside nothing and 3 beside the 3; 3 disks each, 6. Even:
    //   4/4, the 3 beside 4 (7 channels): 6.
    // - 12 on 5 channels beside a whole group of 3 on 录像机台数 3: 15 cameras on 15
    //   channels, so the 3 stay whole beside 2 of the 12 and the 12 go 5/5/2, the most the
    //   channels allow.
    void handWorked_data() {
        QTest::addColumn<int>("cameras");
        QTest::addColumn<int>("channels");
        QTest::addColumn<double>("bandwidth"); // 0: no limit
        QTest::addColumn<int>("count");        // 录像机台数, 0: the fewest
        QTest::addColumn<int>("beside");       // cameras of a second group at 3 Mbit/s
        QTest::addColumn<QList<int>>("shares");
        QTest::addColumn<int>("recorders"); // before and after
        QTest::addColumn<int>("disks");     // after; never above before
        QTest::addRow("16 on 5 channels")
            << 16 << 5 << 0.0 << 0 << 0 << QList<int>{4, 4, 4, 4} << 4 << 12;
        QTest::addRow("36 on 31 cameras' bandwidth")
            << 36 << 32 << 125.0 << 0 << 0 << QList<int>{18, 18} << 2 << 8;
        QTest::addRow("8 on 5 channels") << 8 << 5 << 0.0 << 0 << 0 << QList<int>{4, 4} << 2 << 6;
        QTest::addRow("8 beside 3 on two recorders")
            << 8 << 7 << 0.0 << 2 << 3 << QList<int>{4, 4} << 2 << 6;
        QTest::addRow("12 beside 3, no room for more")
            << 12 << 5 << 0.0 << 3 << 3 << QList<int>{2, 5, 5} << 3 << 9;
    }

    void handWorked() {
        QFETCH(int, cameras);
        QFETCH(int, channels);
        QFETCH(double, bandwidth);
        QFETCH(int, count);
        QFETCH(int, beside);
        QFETCH(QList<int>, shares);
        QFETCH(int, recorders);
        QFETCH(int, disks);
        SitePlan plan;
        plan.groups.push_back(Measured("枪机", cameras, 4));
        if (beside > 0) {
            plan.groups.push_back(Measured("半球", beside, 3));
        }
        plan.fields.diskTb = 8;
        plan.fields.layoutIndex = kLayoutRaid5;
        plan.fields.recorder.channels = channels;
        if (bandwidth > 0) {
            plan.fields.recorder.bandwidth = bandwidth;
        }
        if (count > 0) {
            plan.fields.recorderCount = count;
        }
        const RecorderAssignment assignment = AssignRecorders(plan, FiguresOf(plan), kLayoutRaid5);
        QVERIFY(assignment.fits);
        QList<int> dealt = SharesOf(assignment, 0);
        std::sort(dealt.begin(), dealt.end());
        QCOMPARE(dealt, shares);
        QCOMPARE(assignment.totals.recorders, recorders);
        QCOMPARE(int(assignment.totals.disks), disks);
        if (beside > 0) {
            QCOMPARE(SharesOf(assignment, 1), QList<int>{beside}); // whole on one
        }
    }

    // Random sites: every camera on one recorder within its limits, no more recorders or
    // disks than the packing's own deal, and every split group even unless the even deal
    // breaks a limit or costs a disk there.
    void randomSitesDealEvenly() {
        // EVEN_DEAL_SEED draws other sites.
        bool given = false;
        const int asked = qEnvironmentVariableIntValue("EVEN_DEAL_SEED", &given);
        const unsigned seed = given ? unsigned(asked) : 20261214U;
        std::mt19937 random(seed);
        Tally tally;
        int fitted = 0;
        int fewerDisks = 0;
        int unevenPacked = 0;
        for (int site = 0; site < 600; ++site) {
            const SitePlan plan = RandomSite(random);
            const int layout = Between(random, 0, kLayoutCount - 1);
            const std::vector<GroupFigures> figures = FiguresOf(plan);
            const RecorderAssignment even = AssignRecorders(plan, figures, layout);
            const RecorderAssignment packed =
                AssignRecorders(plan, figures, layout, Detail::Full, Dealing::AsPacked);
            const QString broken = Broken(plan, figures, layout, even, packed, tally);
            QVERIFY2(broken.isEmpty(),
                     qPrintable(u"seed %1, site %2: "_s.arg(seed).arg(site) + broken));
            fitted += even.fits ? 1 : 0;
            fewerDisks += even.fits && even.totals.disks < packed.totals.disks ? 1 : 0;
            unevenPacked += packed.fits ? Uneven(packed, figures) : 0;
        }
        qInfo("%d sites fitted, %d groups split, %d left uneven of %d packed so, %d sites with "
              "fewer disks",
              fitted, tally.split, tally.uneven, unevenPacked, fewerDisks);
        // The sites drawn reach each case, so that the checks above are not vacuous.
        QVERIFY2(fitted >= 400, qPrintable(QString::number(fitted)));
        QVERIFY2(tally.split > 200, qPrintable(QString::number(tally.split)));
        QVERIFY2(fewerDisks > 0, "no site took fewer disks dealt evenly");
        // Left uneven only where the room or the disks forbid it (checked above): where
        // whole groups fill the room an even deal needs beside a group's last cameras, or the
        // uneven deal's arrays round up to fewer disks. Two in three of the packing's go.
        QVERIFY2(tally.uneven * 3 <= unevenPacked,
                 qPrintable(u"%1 of %2"_s.arg(tally.uneven).arg(unevenPacked)));
    }

    // Random sites: a comparison of the layouts, asked for the totals alone, reads what the
    // full assignment says: whether it fits and why not, its totals and its worst array.
    void totalsOnlyTellTheComparisonTheSame() {
        std::mt19937 random(20261215U);
        int fitted = 0;
        int fewerDisks = 0;       // the even deal changed a total: it cannot be left out
        int movedWithoutDisk = 0; // the even deal moved cameras where no recorder has an array
        for (int site = 0; site < 400; ++site) {
            const SitePlan plan = RandomSite(random);
            const int layout = Between(random, 0, kLayoutCount - 1);
            const std::vector<GroupFigures> figures = FiguresOf(plan);
            const RecorderAssignment full = AssignRecorders(plan, figures, layout);
            const RecorderAssignment totals =
                AssignRecorders(plan, figures, layout, Detail::TotalsOnly);
            const QString differs = TotalsDiffer(totals, full, plan, layout);
            QVERIFY2(differs.isEmpty(), qPrintable(u"site %1: "_s.arg(site) + differs));
            const RecorderAssignment packed =
                AssignRecorders(plan, figures, layout, Detail::Full, Dealing::AsPacked);
            fitted += full.fits ? 1 : 0;
            fewerDisks += full.fits && full.totals.disks < packed.totals.disks ? 1 : 0;
            movedWithoutDisk += plan.fields.diskTb <= 0 && CamerasMoved(full, packed) ? 1 : 0;
        }
        qInfo("%d sites fitted, %d with fewer disks dealt evenly, %d without a disk size dealt "
              "otherwise",
              fitted, fewerDisks, movedWithoutDisk);
        QVERIFY2(fitted >= 250, qPrintable(QString::number(fitted)));
        QVERIFY2(fewerDisks > 0, "no site whose totals the even deal changes");
        QVERIFY2(movedWithoutDisk > 0, "no site without disks whose cameras the even deal moves");
    }
};

QTEST_GUILESS_MAIN(EvenDealTest)
#include "even_deal_test.moc"
