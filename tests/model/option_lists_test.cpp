/*
 * Checks the option lists behind every choice: each list's texts, default and display order, and
 * how ApplyListChoice stores a choice into the EstimationState field that the list names by a
 * pointer to member. Factor lists store one positive factor per text, falling along the display
 * order. Number lists store the number their text shows, rounded down. A text that matches nothing
 * leaves the field as it was. Ids outside the enum make GetOptionList throw std::out_of_range.
 * ParameterLists gives the eight parameters in start-up order, each with its own key, prompt and
 * heading.
 */
#include "model/model.h"
#include "test_text.h"

#include <QTest>
#include <algorithm>
#include <set>
#include <stdexcept>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

// Lets ListId serve as the type of a QTest data column.
Q_DECLARE_METATYPE(sorvanta::model::ListId)

class OptionListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every field starts at zero, which later cases rely on when a nonzero value proves a choice
    // was stored.
    void freshStateIsZero() {
        const EstimationState state;
        for (const float value :
             {state.CameraNum, state.DaysNum, state.TimesNum, state.FormatNum,
              state.ResolvingPowerNum, state.QualityNum, state.ActFreNum, state.FrameNum,
              state.CapacityResult, state.CapacityNum, state.CapacityNums}) {
            QCOMPARE(value, 0.0f);
        }
    }

    void lists_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");

        // The camera list runs 1 to 16 and then 24, 32, 48, 64, so index 7 is "8". The hours list
        // starts at 24, so its default index is 0.
        QTest::addRow("cameras") << ListId::CameraNum << 20 << 7 << u"8"_s << u"1"_s << u"64"_s;
        QTest::addRow("days") << ListId::DaysNum << 365 << 14 << u"15"_s << u"1"_s << u"365"_s;
        QTest::addRow("hours") << ListId::TimesNum << 24 << 0 << u"24"_s << u"24"_s << u"1"_s;
        QTest::addRow("codec") << ListId::FormatNum << 4 << 2 << u"H.265"_s << u"MJPEG"_s
                               << u"H.265+"_s;
        QTest::addRow("resolution")
            << ListId::ResolvingPowerNum << 17 << 8 << u"1080p (1920x1080)"_s << u"33.2MP (8K)"_s
            << u"CIF (352x240)"_s;
        QTest::addRow("quality") << ListId::QualityNum << 3 << 1 << u"中"_s << u"高"_s << u"低"_s;
        QTest::addRow("activity") << ListId::ActFreNum << 3 << 1 << u"中"_s << u"高"_s << u"低"_s;
        QTest::addRow("frames") << ListId::FrameNum << 16 << 11 << u"12"_s << u"1"_s << u"30"_s;
        QTest::addRow("layout") << ListId::Array << 6 << 0 << u"跨区卷(JBOD)"_s << u"跨区卷(JBOD)"_s
                                << u"带区集与双重奇偶校验(RAID6)"_s;
    }

    void lists() {
        QFETCH(ListId, list);
        QFETCH(int, count);
        QFETCH(int, defaultIndex);
        QFETCH(QString, defaultText);
        QFETCH(QString, first);
        QFETCH(QString, last);

        const OptionList& options = GetOptionList(list);
        QCOMPARE(options.id, list);
        QCOMPARE(int(options.texts.size()), count);
        QCOMPARE(options.defaultIndex, defaultIndex);
        // at() makes a default index beyond the texts throw rather than read past the end.
        QCOMPARE(Q(options.texts.at(std::size_t(defaultIndex))), defaultText);
        QCOMPARE(Q(options.texts.front()), first);
        QCOMPARE(Q(options.texts.back()), last);
    }

    void textsInDisplayOrder_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QStringList>("texts");

        // 16 + 4 = 20 camera texts and 12 + 4 = 16 frame texts, matching the counts checked in
        // lists.
        QStringList cameras;
        for (int n = 1; n <= 16; ++n) {
            cameras << QString::number(n);
        }
        cameras << u"24"_s << u"32"_s << u"48"_s << u"64"_s;
        QStringList frames;
        for (int n = 1; n <= 12; ++n) {
            frames << QString::number(n);
        }
        frames << u"18"_s << u"24"_s << u"25"_s << u"30"_s;

        QTest::addRow("cameras") << ListId::CameraNum << cameras;
        QTest::addRow("frames") << ListId::FrameNum << frames;
        QTest::addRow("codec") << ListId::FormatNum
                               << QStringList{u"MJPEG"_s, u"H.264"_s, u"H.265"_s, u"H.265+"_s};
        QTest::addRow("resolution")
            << ListId::ResolvingPowerNum
            << QStringList{u"33.2MP (8K)"_s,     u"12MP (4000x3072)"_s, u"8MP (4K)"_s,
                           u"6MP (3072x2048)"_s, u"5MP (2592x1944)"_s,  u"4MP (2688x1520)"_s,
                           u"3MP (2048x1536)"_s, u"2K (2048x1080)"_s,   u"1080p (1920x1080)"_s,
                           u"2MP (1600x1200)"_s, u"1.3MP(1280x1024)"_s, u"960p (1280x960)"_s,
                           u"720p (1280x720)"_s, u"960H (960x480)"_s,   u"D1 (704x480)"_s,
                           u"HD1 (704x240)"_s,   u"CIF (352x240)"_s};
        QTest::addRow("layout") << ListId::Array
                                << QStringList{
                                       u"跨区卷(JBOD)"_s,         u"条带集(RAID 0)"_s,
                                       u"镜像(RAID 1)"_s,         u"带区集与奇偶校验(RAID5)"_s,
                                       u"条带集的镜像(RAID10)"_s, u"带区集与双重奇偶校验(RAID6)"_s};
    }

    void textsInDisplayOrder() {
        QFETCH(ListId, list);
        QFETCH(QStringList, texts);
        QStringList actual;
        for (const auto& text : GetOptionList(list).texts) {
            actual << Q(text);
        }
        QCOMPARE(actual, texts);
    }

    // An id from outside the enum, such as a stray cast, finds no list and reads nothing.
    void unknownIdIsRefused() {
        // kListCount lies one past the last id and -1 below the first; both are refused with
        // std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GetOptionList(static_cast<ListId>(kListCount)));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GetOptionList(static_cast<ListId>(-1)));
    }

    void parameterListsInStartupOrder() {
        const auto lists = ParameterLists();
        const std::vector<ListId> expected = {
            ListId::CameraNum,         ListId::DaysNum,    ListId::TimesNum,  ListId::FormatNum,
            ListId::ResolvingPowerNum, ListId::QualityNum, ListId::ActFreNum, ListId::FrameNum};
        // std::equal with four iterators also fails when the lengths differ.
        QVERIFY(std::equal(lists.begin(), lists.end(), expected.begin(), expected.end()));
    }

    // The factor tables as the estimates need them: each text of a factor list has exactly
    // one positive factor; the middle quality and activity and H.265+ are the reference (1),
    // so that a recorder without such an option is figured as the lists advise ("请选择[中]");
    // and along the display order, which goes from most to least footage, every factor is
    // below the one before. The exact factors are held by the capacity's worked examples.
    void factorTablesServeTheEstimates_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QString>("reference"); // the text whose factor is 1
        QTest::addColumn<bool>("descending");   // along the display order
        QTest::addRow("codec") << ListId::FormatNum << u"H.265+"_s << true;
        // Resolution has no reference: an empty text matches none of its texts.
        QTest::addRow("resolution") << ListId::ResolvingPowerNum << QString() << true;
        QTest::addRow("quality") << ListId::QualityNum << u"中"_s << true;
        QTest::addRow("activity") << ListId::ActFreNum << u"中"_s << true;
    }

    void factorTablesServeTheEstimates() {
        QFETCH(ListId, list);
        QFETCH(QString, reference);
        QFETCH(bool, descending);
        const OptionList& options = GetOptionList(list);
        QCOMPARE(options.rule, ListRule::Factor);
        QCOMPARE(options.factors.size(), options.texts.size());
        float previous = 0;
        for (std::size_t i = 0; i < options.texts.size(); ++i) {
            const std::string& text = options.texts[i];
            // A text with no row or with two rows would leave its factor missing or in doubt, so
            // exactly one row is required.
            const auto rows = std::count_if(options.factors.begin(), options.factors.end(),
                                            [&](const FactorRow& row) { return row.text == text; });
            QCOMPARE(rows, 1);
            // A fresh state for each text, so the value read is set by this choice alone; being
            // above zero shows that it was written.
            EstimationState state;
            ApplyListChoice(state, list, text);
            const float factor = state.*options.field;
            QVERIFY2(factor > 0, text.c_str());
            if (Q(text) == reference) {
                QCOMPARE(factor, 1.0f);
            }
            // Each factor must be strictly below the one before it in display order.
            if (i > 0 && descending) {
                QVERIFY2(factor < previous, text.c_str());
            }
            previous = factor;
        }
    }

    // A number list stores the number its text shows.
    void numberListsStoreTheirNumber_data() {
        QTest::addColumn<ListId>("list");
        for (const ListId id : ParameterLists()) {
            // Rows are made only for number-rule lists and are named by their keys.
            if (GetOptionList(id).rule == ListRule::Numeric) {
                QTest::addRow("%s", GetOptionList(id).key.data()) << id;
            }
        }
    }

    void numberListsStoreTheirNumber() {
        QFETCH(ListId, list);
        for (const std::string& text : GetOptionList(list).texts) {
            EstimationState state;
            ApplyListChoice(state, list, text);
            // The expected number comes from Qt's own reading of the text as a float.
            QCOMPARE(state.*GetOptionList(list).field, Q(text).toFloat());
        }
    }

    // Each parameter is described once: a key of its own for stored plans, a prompt and a
    // heading for the plan, and a group may hold every text of the main window's list.
    void eachParameterDescribedOnce() {
        std::set<std::string_view> keys;
        for (const ListId id : ParameterLists()) {
            const OptionList& options = GetOptionList(id);
            QVERIFY(!options.key.empty());
            // insert() reports false for a key already in the set, so a shared key fails here.
            QVERIFY(keys.insert(options.key).second);
            QVERIFY(!options.prompt.empty());
            QVERIFY(!options.heading.empty());
            // ParameterIndex must be each id's position in ParameterLists.
            QCOMPARE(ParameterIndex(id),
                     std::size_t(std::distance(
                         ParameterLists().begin(),
                         std::find(ParameterLists().begin(), ParameterLists().end(), id))));
            for (const std::string& text : options.texts) {
                QCOMPARE(CheckChoice(id, text), ChoiceProblem::None);
            }
        }
        // Array is no parameter, so it has no index.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, ParameterIndex(ListId::Array));
    }

    void unmatchedTextKeepsField_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");

        // Matching is exact: a change of case, an added blank or another language all miss.
        QTest::addRow("lower-case codec") << ListId::FormatNum << u"H.264"_s << u"h.264"_s;
        QTest::addRow("resolution with a blank")
            << ListId::ResolvingPowerNum << u"1.3MP(1280x1024)"_s << u"1.3MP (1280x1024)"_s;
        QTest::addRow("quality in English") << ListId::QualityNum << u"高"_s << u"high"_s;
        QTest::addRow("empty activity") << ListId::ActFreNum << u"低"_s << QString();
        QTest::addRow("letters for cameras") << ListId::CameraNum << u"8"_s << u"abc"_s;
        // 1E39 is beyond the largest float, so a number list refuses it rather than storing
        // infinity.
        QTest::addRow("frames beyond a single") << ListId::FrameNum << u"12"_s << u"1E39"_s;
    }

    void unmatchedTextKeepsField() {
        QFETCH(ListId, list);
        QFETCH(QString, before);
        QFETCH(QString, text);
        EstimationState state;
        // A known nonzero value is stored first, so keeping the field can be told apart from
        // resetting it to zero.
        ApplyListChoice(state, list, S(before));
        const float kept = state.*GetOptionList(list).field;
        QVERIFY(kept != 0);
        ApplyListChoice(state, list, S(text));
        QCOMPARE(state.*GetOptionList(list).field, kept);
    }

    void numericRuleTakesTheFloor() {
        EstimationState state;
        // A number list stores the floor of what it reads: 7.9 becomes 7 cameras.
        ApplyListChoice(state, ListId::CameraNum, "7.9");
        QCOMPARE(state.CameraNum, 7.0f);
    }

    // Each list has its own factor table, so the same text stores a different factor in quality
    // and in activity.
    void sameTextDifferentFactors() {
        EstimationState state;
        ApplyListChoice(state, ListId::QualityNum, "低");
        ApplyListChoice(state, ListId::ActFreNum, "低");
        QCOMPARE(state.QualityNum, 0.74654377f);
        QCOMPARE(state.ActFreNum, 0.967742f);
    }
};

QTEST_GUILESS_MAIN(OptionListsTest)
#include "option_lists_test.moc"
