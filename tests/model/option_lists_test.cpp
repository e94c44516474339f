#include "model/model.h"
#include "test_text.h"

#include <QTest>
#include <stdexcept>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(sorvanta::model::ListId)

class OptionListsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
        QCOMPARE(Q(options.texts.at(std::size_t(defaultIndex))), defaultText);
        QCOMPARE(Q(options.texts.front()), first);
        QCOMPARE(Q(options.texts.back()), last);
    }

    void textsInDisplayOrder_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QStringList>("texts");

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
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GetOptionList(static_cast<ListId>(kListCount)));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, GetOptionList(static_cast<ListId>(-1)));
    }

    void parameterListsInStartupOrder() {
        const auto lists = ParameterLists();
        const std::vector<ListId> expected = {
            ListId::CameraNum,         ListId::DaysNum,    ListId::TimesNum,  ListId::FormatNum,
            ListId::ResolvingPowerNum, ListId::QualityNum, ListId::ActFreNum, ListId::FrameNum};
        QVERIFY(std::equal(lists.begin(), lists.end(), expected.begin(), expected.end()));
    }

    void factorStored_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("stored");

        QTest::addRow("MJPEG") << ListId::FormatNum << u"MJPEG"_s << 11.22119998931884765625;
        QTest::addRow("H.264") << ListId::FormatNum << u"H.264"_s << 1.62212002277374267578125;
        QTest::addRow("H.265") << ListId::FormatNum << u"H.265"_s << 1.10137999057769775390625;
        QTest::addRow("H.265+") << ListId::FormatNum << u"H.265+"_s << 1.0;

        const std::pair<const char16_t*, double> resolutions[] = {
            {u"CIF (352x240)", 0.02170000039041042327880859375},
            {u"HD1 (704x240)", 0.043499998748302459716796875},
            {u"D1 (704x480)", 0.08699999749660491943359375},
            {u"960H (960x480)", 0.118582002818584442138671875},
            {u"720p (1280x720)", 0.23716400563716888427734375},
            {u"960p (1280x960)", 0.316219985485076904296875},
            {u"1.3MP(1280x1024)", 0.337300002574920654296875},
            {u"2MP (1600x1200)", 0.4941000044345855712890625},
            {u"1080p (1920x1080)", 0.53359997272491455078125},
            {u"2K (2048x1080)", 0.56917297840118408203125},
            {u"3MP (2048x1536)", 0.8094999790191650390625},
            {u"4MP (2688x1520)", 1.05149996280670166015625},
            {u"5MP (2592x1944)", 1.296700000762939453125},
            {u"6MP (3072x2048)", 1.61909997463226318359375},
            {u"8MP (4K)", 2.1345999240875244140625},
            {u"12MP (4000x3072)", 3.16230010986328125},
            {u"33.2MP (8K)", 8.53820037841796875},
        };
        for (const auto& [text, stored] : resolutions) {
            const QString name = QString::fromUtf16(text);
            QTest::addRow("%s", qPrintable(name)) << ListId::ResolvingPowerNum << name << stored;
        }
        QTest::addRow("quality low") << ListId::QualityNum << u"低"_s << 0.74654376506805419921875;
        QTest::addRow("quality medium") << ListId::QualityNum << u"中"_s << 1.0;
        QTest::addRow("quality high") << ListId::QualityNum << u"高"_s << 1.774199962615966796875;
        QTest::addRow("activity low") << ListId::ActFreNum << u"低"_s << 0.967742025852203369140625;
        QTest::addRow("activity medium") << ListId::ActFreNum << u"中"_s << 1.0;
        QTest::addRow("activity high") << ListId::ActFreNum << u"高"_s << 1.0552999973297119140625;
        QTest::addRow("thirty frames") << ListId::FrameNum << u"30"_s << 30.0;
        QTest::addRow("sixty-four cameras") << ListId::CameraNum << u"64"_s << 64.0;
        QTest::addRow("365 days") << ListId::DaysNum << u"365"_s << 365.0;
        QTest::addRow("one hour") << ListId::TimesNum << u"1"_s << 1.0;
    }

    void factorStored() {
        QFETCH(ListId, list);
        QFETCH(QString, text);
        QFETCH(double, stored);
        EstimationState state;
        ApplyListChoice(state, list, S(text));
        QCOMPARE(double(state.*GetOptionList(list).field), stored);
    }

    void unmatchedTextKeepsField_data() {
        QTest::addColumn<ListId>("list");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");

        QTest::addRow("lower-case codec") << ListId::FormatNum << u"H.264"_s << u"h.264"_s;
        QTest::addRow("resolution with a blank")
            << ListId::ResolvingPowerNum << u"1.3MP(1280x1024)"_s << u"1.3MP (1280x1024)"_s;
        QTest::addRow("quality in English") << ListId::QualityNum << u"高"_s << u"high"_s;
        QTest::addRow("empty activity") << ListId::ActFreNum << u"低"_s << QString();
        QTest::addRow("letters for cameras") << ListId::CameraNum << u"8"_s << u"abc"_s;
        QTest::addRow("frames beyond a single") << ListId::FrameNum << u"12"_s << u"1E39"_s;
    }

    void unmatchedTextKeepsField() {
        QFETCH(ListId, list);
        QFETCH(QString, before);
        QFETCH(QString, text);
        EstimationState state;
        ApplyListChoice(state, list, S(before));
        const float kept = state.*GetOptionList(list).field;
        QVERIFY(kept != 0);
        ApplyListChoice(state, list, S(text));
        QCOMPARE(state.*GetOptionList(list).field, kept);
    }

    void numericRuleTakesTheFloor() {
        EstimationState state;
        ApplyListChoice(state, ListId::CameraNum, "7.9");
        QCOMPARE(state.CameraNum, 7.0f);
    }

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
