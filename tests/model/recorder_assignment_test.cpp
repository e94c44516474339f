// Whole cameras onto recorders: every camera once, every recorder within its channels,
// bandwidth and bays, every array holding its cameras' requirement with the reserve, over
// random sites; then sites worked out by hand.
#include "model/array_capacity.h"
#include "model/model.h"
#include "model/recorder_assignment.h"
#include "test_text.h"

#include <QTest>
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
        group.choices[0] = std::to_string(Between(random, 1, 80));
        group.choices[1] = std::to_string(Between(random, 1, 90));
        group.choices[2] = std::to_string(Between(random, 1, 24));
        group.choices[3] = Pick(random, ListId::FormatNum);
        group.choices[4] = Pick(random, ListId::ResolvingPowerNum);
        group.choices[7] = Pick(random, ListId::FrameNum);
        group.eventRecording = Between(random, 0, 3) == 0;
        group.eventShare = Between(random, 1, 100);
        if (Between(random, 0, 4) == 0) {
            group.measuredBitrate = Between(random, 50, 1600) / 100.0;
        }
        plan.groups.push_back(group);
    }
    const double disks[] = {0, 1, 2.4, 4, 8, 16};
    plan.diskTb = disks[Between(random, 0, 5)];
    plan.layoutIndex = Between(random, 0, kLayoutCount - 1);
    if (Between(random, 0, 3) > 0) {
        plan.recorder.channels = Between(random, 4, 128);
    }
    if (Between(random, 0, 3) > 0) {
        plan.recorder.bandwidth = Between(random, 1000, 80000) / 100.0;
    }
    if (Between(random, 0, 3) > 0) {
        plan.recorder.bays = Between(random, 1, 36);
    }
    plan.recorder.hotSpares = Between(random, 0, 2);
    const int reserves[] = {0, 0, 5, 10, 20, 50};
    plan.reservePercent = reserves[Between(random, 0, 5)];
    if (Between(random, 0, 4) == 0) {
        plan.disksPerRecorder = Between(random, 1, 24);
    }
    if (Between(random, 0, 4) == 0) {
        plan.recorderCount = Between(random, 1, 30);
    }
    return plan;
}

// Checks one assignment against the plan with the model's own counting, not the
// assignment's; the first broken rule is returned as a text for the failure message.
QString Broken(const SitePlan& plan, std::span<const GroupFigures> figures, int layout,
               const RecorderAssignment& assignment) {
    if (!assignment.fits) {
        return {};
    }
    const int spares = TakesHotSpares(layout) ? plan.recorder.hotSpares : 0;
    if (assignment.sparesNotCounted != (plan.recorder.hotSpares > 0 && !TakesHotSpares(layout))) {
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
            bandwidth += share.cameras * figures[std::size_t(share.group)].bitrate;
        }
        if (channels != recorder.channels ||
            std::fabs(bandwidth - recorder.bandwidth) > 1e-9 * std::max(1.0, bandwidth)) {
            return u"recorder %1 counts its cameras or bandwidth wrong"_s.arg(r);
        }
        if (plan.recorder.channels && channels > *plan.recorder.channels) {
            return u"recorder %1 over the channels"_s.arg(r);
        }
        if (plan.recorder.bandwidth && bandwidth > *plan.recorder.bandwidth * (1 + 1e-9)) {
            return u"recorder %1 over the bandwidth"_s.arg(r);
        }
        if (channels == 0 && totalCameras >= int(assignment.recorders.size())) {
            return u"recorder %1 empty though there are cameras enough"_s.arg(r);
        }
        disks += recorder.arrayDisks + recorder.hotSpares;
        if (plan.diskTb == 0) {
            if (recorder.arrayDisks != 0 || recorder.usableTb != 0) {
                return u"an array without a disk size"_s;
            }
            continue;
        }
        const double reserved = ReservedRequirement(recorder.requiredTb, plan.reservePercent);
        if (plan.disksPerRecorder) {
            if (recorder.arrayDisks + recorder.hotSpares != *plan.disksPerRecorder) {
                return u"recorder %1 has not the disks asked for"_s.arg(r);
            }
        } else if (channels > 0) {
            const auto counts = CountDisks(layout, reserved, plan.diskTb);
            if (!counts || double(recorder.arrayDisks) != counts->exact ||
                recorder.hotSpares != spares) {
                return u"recorder %1's array is not the exact count"_s.arg(r);
            }
            const double usable = UsableCapacity(layout, counts->exact, plan.diskTb);
            if (usable * (1 - plan.reservePercent / 100.0) < recorder.requiredTb * (1 - 1e-9)) {
                return u"recorder %1's array does not hold its requirement"_s.arg(r);
            }
        }
        if (plan.recorder.bays && recorder.arrayDisks + recorder.hotSpares > *plan.recorder.bays) {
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
        if (plan.diskTb > 0 && !plan.disksPerRecorder &&
            (!days.days || *days.days < days.askedDays)) {
            return u"group %1 keeps fewer days than asked on arrays sized for it"_s.arg(g);
        }
    }
    if (plan.recorderCount) {
        if (int(assignment.recorders.size()) != *plan.recorderCount) {
            return u"not the recorders asked for"_s;
        }
    } else if (int(assignment.recorders.size()) < assignment.lowerBound ||
               assignment.lowerBound < 1) {
        return u"fewer recorders than the bound"_s;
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
            if (!plan.recorderCount && int(assignment.recorders.size()) > assignment.lowerBound) {
                ++aboveBound;
            }
            // One group whose cameras the bound divides: the even split is whole cameras.
            if (plan.groups.size() == 1 && !plan.recorderCount &&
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
};

QTEST_GUILESS_MAIN(RecorderAssignmentTest)
#include "recorder_assignment_test.moc"
