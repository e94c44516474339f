/*
 * Fills an EstimationState through ApplyListChoice, as the main window does, and checks the
 * required-capacity text and the float CapacityResult behind it. Until every list is set,
 * ApplyListChoice returns "0"; the call that completes the state returns the capacity, and
 * CalculateCapacity recomputes it from the same state. The text drops trailing zeros of a
 * three-decimal figure and uses the separator passed in. Figures too large for a float give no
 * text and leave the stored result alone. CalculateRetentionDays turns a known capacity text into
 * days, storing its number in CapacityNum.
 */
#include "model/model.h"
#include "test_text.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

// The fields run days first, unlike the camera-group rows and the steps in Choose, so brace
// initialisers here must give days before cameras.
struct Choices {
    QString days, cameras, hours, codec, resolution, quality, activity, frames;
};

// Fills the state through the lists, as the window does, in start-up order.
std::optional<std::string> Choose(EstimationState& state, const Choices& c,
                                  std::string_view separator = ".") {
    // Only the last call's text is returned. Earlier calls return "0" while lists remain unset.
    std::optional<std::string> text;
    const std::pair<ListId, QString> steps[] = {
        {ListId::CameraNum, c.cameras},
        {ListId::DaysNum, c.days},
        {ListId::TimesNum, c.hours},
        {ListId::FormatNum, c.codec},
        {ListId::ResolvingPowerNum, c.resolution},
        {ListId::QualityNum, c.quality},
        {ListId::ActFreNum, c.activity},
        {ListId::FrameNum, c.frames},
    };
    for (const auto& [list, choice] : steps) {
        text = ApplyListChoice(state, list, S(choice), separator);
    }
    return text;
}

// These are the start-up choices: 15 days, 8 cameras.
const Choices kDefaults = {u"15"_s, u"8"_s,  u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                           u"中"_s, u"中"_s, u"12"_s};
const Choices kLargest = {u"365"_s,         u"64"_s, u"24"_s, u"MJPEG"_s,
                          u"33.2MP (8K)"_s, u"高"_s, u"高"_s, u"30"_s};
const Choices kSmallest = {u"1"_s,  u"1"_s,  u"1"_s, u"H.265+"_s, u"CIF (352x240)"_s,
                           u"低"_s, u"低"_s, u"1"_s};

} // namespace

class CapacityTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void capacity_data() {
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("cameras");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("activity");
        QTest::addColumn<QString>("frames");
        // stored is the float CapacityResult written to three decimals. shown is the text with
        // trailing zeros dropped: "3.000" shows as "3", "0.340" as "0.34", "0.000" as "0".
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");

        QTest::addRow("defaults") << u"15"_s << u"8"_s << u"24"_s << u"H.265"_s
                                  << u"1080p (1920x1080)"_s << u"中"_s << u"中"_s << u"12"_s
                                  << u"2.031"_s << u"2.031"_s;
        QTest::addRow("rounds to whole")
            << u"30"_s << u"64"_s << u"24"_s << u"H.265+"_s << u"CIF (352x240)"_s << u"中"_s
            << u"中"_s << u"30"_s << u"3.000"_s << u"3"_s;
        QTest::addRow("one tenth") << u"1"_s << u"1"_s << u"24"_s << u"H.264"_s << u"8MP (4K)"_s
                                   << u"中"_s << u"中"_s << u"12"_s << u"0.100"_s << u"0.1"_s;
        QTest::addRow("two decimals")
            << u"1"_s << u"1"_s << u"24"_s << u"MJPEG"_s << u"4MP (2688x1520)"_s << u"中"_s
            << u"中"_s << u"12"_s << u"0.340"_s << u"0.34"_s;
        QTest::addRow("above ten thousand")
            << u"30"_s << u"64"_s << u"24"_s << u"MJPEG"_s << u"33.2MP (8K)"_s << u"中"_s << u"中"_s
            << u"30"_s << u"13244.620"_s << u"13244.62"_s;
        QTest::addRow("largest") << u"365"_s << u"64"_s << u"24"_s << u"MJPEG"_s << u"33.2MP (8K)"_s
                                 << u"高"_s << u"高"_s << u"30"_s << u"301709.800"_s
                                 << u"301709.8"_s;
        QTest::addRow("rounds to zero")
            << u"1"_s << u"1"_s << u"24"_s << u"MJPEG"_s << u"CIF (352x240)"_s << u"低"_s << u"中"_s
            << u"1"_s << u"0.000"_s << u"0"_s;
    }

    void capacity() {
        QFETCH(QString, days);
        QFETCH(QString, cameras);
        QFETCH(QString, hours);
        QFETCH(QString, codec);
        QFETCH(QString, resolution);
        QFETCH(QString, quality);
        QFETCH(QString, activity);
        QFETCH(QString, frames);
        QFETCH(QString, stored);
        QFETCH(QString, shown);

        EstimationState state;
        const auto text =
            Choose(state, {days, cameras, hours, codec, resolution, quality, activity, frames});
        QCOMPARE(Q(text), shown);
        // The stored column is parsed as a single and compared with the float result, so it must
        // round to that exact float.
        QCOMPARE(state.CapacityResult, *ReadSingle(S(stored)));
        // Running it again gives the same figure.
        QCOMPARE(Q(CalculateCapacity(state)), shown);
    }

    void incompleteStateGivesZero() {
        EstimationState state;
        // With one list set the state is incomplete, so the text is "0" and the stored result
        // stays 0.
        QCOMPARE(Q(ApplyListChoice(state, ListId::CameraNum, "8")), u"0"_s);
        QCOMPARE(state.CapacityResult, 0.0f);
    }

    void startupSequenceFirstSevenAreZero() {
        EstimationState state;
        QStringList texts;
        for (const ListId list : ParameterLists()) {
            const OptionList& options = GetOptionList(list);
            // Setting each list's default in ParameterLists order shows that only the eighth,
            // completing call returns a figure.
            texts << Q(
                ApplyListChoice(state, list, options.texts.at(std::size_t(options.defaultIndex))));
        }
        QCOMPARE(texts,
                 QStringList({u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"0"_s, u"2.031"_s}));
    }

    void unmatchedChoiceStillRecomputes() {
        EstimationState state;
        Choose(state, kDefaults);
        state.CapacityResult = 2; // as if cut elsewhere
        // "h.265" matches no codec entry. The call still recomputes from the state, so the stored
        // 2 is replaced by 2.031 while the codec stays H.265.
        QCOMPARE(Q(ApplyListChoice(state, ListId::FormatNum, "h.265")), u"2.031"_s);
        QCOMPARE(state.CapacityResult, 2.031f);
    }

    void commaSeparator() {
        EstimationState state;
        QCOMPARE(Q(Choose(state, kDefaults, ",")), u"2,031"_s);
        QCOMPARE(state.CapacityResult, 2.031f);
        // Retention reads its number with the same separator: 1.5 TB at 2.031 TB per 15 days is
        // about 11.1 days, written with a comma.
        QCOMPARE(Q(CalculateRetentionDays(state, "1,5", ",")), u"11,1"_s);
    }

    void capacityBeyondSingleKeepsResult() {
        EstimationState state;
        Choose(state, kDefaults);
        // 3E38 cameras fits in a float. Days of 3E38 then push the product past a float's range,
        // so no text is returned and the result from before that call is kept.
        ApplyListChoice(state, ListId::CameraNum, "3E38");
        const float before = state.CapacityResult;
        QVERIFY(!ApplyListChoice(state, ListId::DaysNum, "3E38"));
        QVERIFY(!CalculateCapacity(state));
        QCOMPARE(state.CapacityResult, before);
    }

    void retentionDays_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("days");

        // Days are capacity divided by the per-day need: 1 / (2.031 / 15) = 7.39, which rounds to
        // 7.4. Ten times that is 73.9.
        QTest::addRow("1") << u"1"_s << u"7.4"_s;
        QTest::addRow("2") << u"2"_s << u"14.8"_s;
        QTest::addRow("4") << u"4"_s << u"29.5"_s;
        QTest::addRow("10") << u"10"_s << u"73.9"_s;
        QTest::addRow("0") << u"0"_s << u"0.0"_s;
        QTest::addRow("digit and separator") << u"1."_s << u"7.4"_s;
        QTest::addRow("half") << u".5"_s << u"3.7"_s;
        // Exponents, a bare trailing or leading separator and -0 all read as numbers. 1E-46
        // underflows a single to 0 and gives 0.0 days.
        QTest::addRow("exponent") << u"1E1"_s << u"73.9"_s;
        QTest::addRow("negative zero") << u"-0"_s << u"0.0"_s;
        QTest::addRow("below a single") << u"1E-46"_s << u"0.0"_s;
    }

    void retentionDays() {
        QFETCH(QString, text);
        QFETCH(QString, days);
        EstimationState state;
        Choose(state, kDefaults);
        QCOMPARE(Q(CalculateRetentionDays(state, S(text))), days);
        // CapacityNum stores the capacity as read into a single.
        QCOMPARE(state.CapacityNum, *ReadSingle(S(text)));
    }

    void retentionRefused_data() {
        QTest::addColumn<QString>("text");
        QTest::addRow("empty") << QString();
        QTest::addRow("letters") << u"abc"_s;
        QTest::addRow("lone minus") << u"-"_s;
        QTest::addRow("lone separator") << u"."_s;
        QTest::addRow("beyond a single") << u"1E39"_s;
        QTest::addRow("beyond a double") << u"1E400"_s;
        QTest::addRow("day count beyond a single") << u"3E38"_s;
        // A negative capacity holds no days; it is refused like a text that is not a number.
        QTest::addRow("negative") << u"-1"_s;
        QTest::addRow("negative fraction") << u"-0.5"_s;
    }

    void retentionRefused() {
        QFETCH(QString, text);
        EstimationState state;
        Choose(state, kDefaults);
        // A prior accepted "2" sets CapacityNum, so a refusal that wrongly overwrote it would
        // show.
        CalculateRetentionDays(state, "2");
        const EstimationState before = state;
        QVERIFY(!CalculateRetentionDays(state, S(text)));
        // Only texts that IsUsableKnownCapacity rejects must leave CapacityNum alone. A usable
        // number can still be refused when the day count it gives is beyond a single.
        if (!IsUsableKnownCapacity(S(text))) {
            QCOMPARE(state.CapacityNum, before.CapacityNum);
        }
    }

    void retentionWithoutParametersHasNoText() {
        EstimationState state;
        ApplyListChoice(state, ListId::CameraNum, "8");
        // With only cameras set there is no per-day need, so no retention text.
        QVERIFY(!CalculateRetentionDays(state, "1"));
    }

    void retentionIgnoresDays() {
        EstimationState state;
        Choose(state, kDefaults);
        ApplyListChoice(state, ListId::DaysNum, "365");
        // Changing days rescales the required capacity by the same factor, so capacity per day,
        // and with it the retention, is unchanged.
        QCOMPARE(Q(CalculateRetentionDays(state, "1")), u"7.4"_s);
    }

    void retentionAtTheExtremes() {
        EstimationState largest;
        Choose(largest, kLargest);
        // At the largest choices 1 TB lasts under a twentieth of a day and shows as 0.0. At the
        // smallest, 100 TB lasts millions of days.
        QCOMPARE(Q(CalculateRetentionDays(largest, "1")), u"0.0"_s);
        EstimationState smallest;
        Choose(smallest, kSmallest);
        QCOMPARE(Q(CalculateRetentionDays(smallest, "100")), u"63786000.0"_s);
    }
};

QTEST_GUILESS_MAIN(CapacityTest)
#include "capacity_test.moc"
