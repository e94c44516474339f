// A group's bitrate shown with the decimals its sheet needs: the cameras times the figure the
// sheet shows give the bandwidth, the storage a day and the required capacity it shows.
#include "choice_group.h"
#include "model/bitrate_decimals.h"
#include "model/model.h"
#include "test_text.h"

#include <QTest>
#include <cmath>
#include <random>

Q_DECLARE_METATYPE(sorvanta::model::CameraGroup)

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

namespace {

CameraGroup Group(const QStringList& choices) {
    return ChoiceGroup(choices);
}

// The sheet's figures worked here by hand from the shown bitrates, as a spreadsheet reads
// them: the bitrate texts read back as numbers.
struct ByHand {
    QString bandwidth;
    QString dayStorage;
    QString required;
};

ByHand WorkedByHand(const CameraGroup& group, const GroupFigures& figures, int decimals) {
    const double b =
        QString::fromStdString(PatternTextDouble(figures.bitrate, decimals)).toDouble();
    const double s =
        QString::fromStdString(PatternTextDouble(figures.subBitrate, decimals)).toDouble();
    const double n = figures.cameras;
    const double h = group.hours;
    const double p = MainShare(group);
    const double d = group.days;
    const double sd = group.subStream ? group.subStream->days : 0;
    return {Q(PatternTextDouble(n * (b + s), 2)),
            Q(PatternTextDouble(n * b * 0.45 * h * p + n * s * 0.45 * h, 1)),
            Q(UpToThreeDecimals((n * b * 0.45 * h * p * d + n * s * 0.45 * h * sd) / 1000))};
}

} // namespace

class BitrateDecimalsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shownBitrateGivesShownFigures_data() {
        QTest::addColumn<CameraGroup>("group");
        QTest::addColumn<QString>("bitrate"); // as shown

        // The factory's domes: 6.4339… Mbit/s; at two decimals 48 × 6.43 = 308.64, not the
        // 308.83 shown.
        const CameraGroup domes = Group({u"48"_s, u"30"_s, u"24"_s, u"H.265"_s,
                                         u"4MP (2688x1520)"_s, u"中"_s, u"中"_s, u"25"_s});
        QTest::addRow("factory 4MP domes") << domes << u"6.4339"_s;
        CameraGroup bullets = Group(
            {u"24"_s, u"30"_s, u"24"_s, u"H.265"_s, u"8MP (4K)"_s, u"中"_s, u"中"_s, u"25"_s});
        bullets.eventRecording = true;
        bullets.eventShare = 30;
        QTest::addRow("factory bullets on events") << bullets << QString();
        CameraGroup measured = Group({u"4"_s, u"30"_s});
        measured.measuredBitrate = 4.0;
        QTest::addRow("measured") << measured << u"4.00"_s;
        CameraGroup withSub = domes;
        withSub.subStream = SubStream{};
        withSub.subStream->days = 90;
        QTest::addRow("sub-stream kept 90 days") << withSub << QString();
    }

    void shownBitrateGivesShownFigures() {
        QFETCH(CameraGroup, group);
        QFETCH(QString, bitrate);
        // Each stream its own days, as the sheet worked by hand keeps them.
        const GroupFigures figures = CalculateGroup(group, true);
        const int decimals = BitrateDecimals(group, figures, true);
        QVERIFY(decimals >= 2 && decimals < kMostBitrateDecimals);
        if (!bitrate.isEmpty()) {
            QCOMPARE(Q(PatternTextDouble(figures.bitrate, decimals)), bitrate);
        }
        const FigureTexts shown = FormatFigures(figures);
        const ByHand sheet = WorkedByHand(group, figures, decimals);
        QCOMPARE(sheet.bandwidth, Q(shown.bandwidth));
        QCOMPARE(sheet.dayStorage, Q(shown.dayStorage));
        QCOMPARE(sheet.required, Q(shown.required));
        // Fewer decimals would not do.
        if (decimals > 2) {
            const ByHand fewer = WorkedByHand(group, figures, decimals - 1);
            QVERIFY(fewer.bandwidth != Q(shown.bandwidth) ||
                    fewer.dayStorage != Q(shown.dayStorage) || fewer.required != Q(shown.required));
        }
    }

    // Groups of every kind, drawn from a fixed seed: the decimals found give the shown
    // bandwidth and storage a day, and the required capacity but where the model takes it from
    // the main window's own figure (a continuous estimate, worked in single precision, rounded
    // before a sub-stream's is added).
    void randomGroups() {
        std::mt19937 random(20261213);
        const auto pick = [&random](ListId list) {
            const OptionList& options = GetOptionList(list);
            if (options.least != 0 || options.most != 0) {
                return std::to_string(std::uniform_int_distribution<int>(
                    options.least, std::min(options.most, 500))(random));
            }
            return options.texts[std::uniform_int_distribution<std::size_t>(
                0, options.texts.size() - 1)(random)];
        };
        int exact = 0;
        for (int i = 0; i < 3000; ++i) {
            CameraGroup group = DefaultGroup();
            for (const ListId list : ParameterLists()) {
                QCOMPARE(SetChoice(group, list, pick(list)), ChoiceProblem::None);
            }
            const int kind = i % 4;
            if (kind == 1) {
                group.eventRecording = true;
                group.eventShare = std::uniform_int_distribution<int>(1, 100)(random);
            } else if (kind == 2) {
                group.measuredBitrate = std::uniform_int_distribution<int>(1, 5000)(random) / 100.0;
            } else if (kind == 3) {
                group.subStream = SubStream{};
                group.subStream->days = std::uniform_int_distribution<int>(1, 365)(random);
            }
            // Each stream its own days, as the sheet worked by hand keeps them.
            const GroupFigures figures = CalculateGroup(group, true);
            const int decimals = BitrateDecimals(group, figures, true);
            const FigureTexts shown = FormatFigures(figures);
            const ByHand sheet = WorkedByHand(group, figures, decimals);
            const QString what = u"group %1: %2 decimals"_s.arg(i).arg(decimals);
            QVERIFY2(decimals >= 2 && decimals < kMostBitrateDecimals, qPrintable(what));
            QVERIFY2(sheet.bandwidth == Q(shown.bandwidth), qPrintable(what));
            QVERIFY2(sheet.dayStorage == Q(shown.dayStorage), qPrintable(what));
            const bool mainWindowFigure = !group.eventRecording && !group.measuredBitrate;
            if (!mainWindowFigure) {
                QVERIFY2(sheet.required == Q(shown.required), qPrintable(what));
            }
            exact += sheet.required == Q(shown.required) ? 1 : 0;
        }
        // The continuous estimates whose required capacity no bitrate gives are few: 221 of
        // the 3000 drawn.
        QVERIFY2(exact > 2700, qPrintable(QString::number(exact)));
    }
};

QTEST_GUILESS_MAIN(BitrateDecimalsTest)
#include "bitrate_decimals_test.moc"
