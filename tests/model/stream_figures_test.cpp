/*
 * Checks the text figures that a stream estimate yields. Each row of figures applies seven list
 * labels to an EstimationState, then CalculateStreamFigures returns bitrate, bandwidth and a day's
 * storage as strings, which are compared as QString against the expected text. A second table sets
 * the factors directly to land on exact halves, which pins down the rounding. A fresh state must
 * still give zeros. Bitrate and bandwidth show two decimals and storage shows one, with the row's
 * separator as the decimal mark.
 */
#include "model/model.h"
#include "test_text.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

class StreamFiguresTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figures_data() {
        // Each row holds seven labels in the same order as the lists array in figures, so label i
        // is applied to list i.
        QTest::addColumn<QStringList>("choices"); // cameras, hours, codec, resolution,
                                                  // quality, activity, frames
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QString>("dayStorage");

        // p = 7.0523560 (H.265, 1080p, 12 frames): 1.5671902 Mbit/s, 8 of them 12.537522,
        // 7.0523560 x 24 x 8 / 10 = 135.40524 GB.
        QTest::addRow("start-up choices")
            << QStringList{u"8"_s,  u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                           u"中"_s, u"中"_s, u"12"_s}
            << u"."_s << u"1.57"_s << u"12.54"_s << u"135.4"_s;
        // These are the same labels as the start-up row, so the digits match that row and only the
        // decimal mark changes to a comma.
        QTest::addRow("comma separator")
            << QStringList{u"8"_s,  u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                           u"中"_s, u"中"_s, u"12"_s}
            << u","_s << u"1,57"_s << u"12,54"_s << u"135,4"_s;
        // p = 5381.5255: 1195.8946 Mbit/s, 64 of them 76537.252, 826602.32 GB a day.
        QTest::addRow("largest choices")
            << QStringList{u"64"_s, u"24"_s, u"MJPEG"_s, u"33.2MP (8K)"_s,
                           u"高"_s, u"高"_s, u"30"_s}
            << u"."_s << u"1195.89"_s << u"76537.25"_s << u"826602.3"_s;
        // p = 0.015677421: 0.0034839 Mbit/s and 0.0015677 GB, both below the last decimal.
        QTest::addRow("smallest choices")
            << QStringList{u"1"_s,  u"1"_s,  u"H.265+"_s, u"CIF (352x240)"_s,
                           u"低"_s, u"低"_s, u"1"_s}
            << u"."_s << u"0.00"_s << u"0.00"_s << u"0.0"_s;
        // p = 86.564432: 19.236540 Mbit/s, 16 of them 307.78465, x 12 x 16 / 10 = 1662.0371.
        QTest::addRow("H.264 8MP")
            << QStringList{u"16"_s, u"12"_s, u"H.264"_s, u"8MP (4K)"_s, u"中"_s, u"中"_s, u"25"_s}
            << u"."_s << u"19.24"_s << u"307.78"_s << u"1662.0"_s;
    }

    void figures() {
        QFETCH(QStringList, choices);
        QFETCH(QString, separator);
        QFETCH(QString, bitrate);
        QFETCH(QString, bandwidth);
        QFETCH(QString, dayStorage);

        // The order here must match the order of the choices column, because the loop pairs them
        // by index.
        const ListId lists[] = {ListId::CameraNum,         ListId::TimesNum,   ListId::FormatNum,
                                ListId::ResolvingPowerNum, ListId::QualityNum, ListId::ActFreNum,
                                ListId::FrameNum};
        EstimationState state;
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            // The separator is passed while applying labels as well as to CalculateStreamFigures
            // below, so both steps see the same decimal mark.
            ApplyListChoice(state, lists[i], S(choices.at(qsizetype(i))), S(separator));
        }
        const StreamFigures figures = CalculateStreamFigures(state, S(separator));
        QCOMPARE(Q(figures.bitrate), bitrate);
        QCOMPARE(Q(figures.bandwidth), bandwidth);
        QCOMPARE(Q(figures.dayStorage), dayStorage);
    }

    // Factors set directly, to reach figures that lie exactly on a half.
    void roundsHalfAwayFromZero_data() {
        QTest::addColumn<float>("frames");
        QTest::addColumn<float>("hours");
        QTest::addColumn<float>("cameras");
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QString>("bandwidth");
        QTest::addColumn<QString>("dayStorage");

        // 0.5625 x 2 / 9 is 0.125 exactly; 0.05625 GB.
        QTest::addRow("bitrate on a half")
            << 0.5625f << 1.0f << 1.0f << u"0.13"_s << u"0.13"_s << u"0.1"_s;
        // 0.125 x 3 = 0.375 Mbit/s; 0.5625 x 4 x 3 / 10 = 0.675 GB.
        QTest::addRow("bandwidth on a half")
            << 0.5625f << 4.0f << 3.0f << u"0.13"_s << u"0.38"_s << u"0.7"_s;
        // 1.5 / 10 is the double just below 0.15; the figure stands for 0.15 and shows 0.2.
        QTest::addRow("storage just below a half")
            << 1.5f << 1.0f << 1.0f << u"0.33"_s << u"0.33"_s << u"0.2"_s;
    }

    void roundsHalfAwayFromZero() {
        QFETCH(float, frames);
        QFETCH(float, hours);
        QFETCH(float, cameras);
        QFETCH(QString, bitrate);
        QFETCH(QString, bandwidth);
        QFETCH(QString, dayStorage);

        EstimationState state;
        // The other four factors are set to 1, so only frames, hours and cameras shape the figures
        // and the halves in the rows below stay exact.
        state.FormatNum = state.ResolvingPowerNum = state.QualityNum = state.ActFreNum = 1;
        state.FrameNum = frames;
        state.TimesNum = hours;
        state.CameraNum = cameras;
        // No separator is passed here, and the rows expect a point, so the point is the default
        // decimal mark.
        const StreamFigures figures = CalculateStreamFigures(state);
        QCOMPARE(Q(figures.bitrate), bitrate);
        QCOMPARE(Q(figures.bandwidth), bandwidth);
        QCOMPARE(Q(figures.dayStorage), dayStorage);
    }

    // A default-built state must still give figures with the usual two, two and one decimals, not
    // empty text.
    void freshStateGivesZeros() {
        const StreamFigures figures = CalculateStreamFigures(EstimationState{});
        QCOMPARE(Q(figures.bitrate), u"0.00"_s);
        QCOMPARE(Q(figures.bandwidth), u"0.00"_s);
        QCOMPARE(Q(figures.dayStorage), u"0.0"_s);
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(StreamFiguresTest)
#include "stream_figures_test.moc"
