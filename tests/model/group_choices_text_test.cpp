// A group's choices in one line: each choice in its place with its word, whatever the list
// or the count.
#include "model/group_choices_text.h"
#include "test_text.h"

#include <QTest>

using namespace sorvanta::model;
using namespace Qt::StringLiterals;

class GroupChoicesTextTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void choicesInOneLine_data() {
        QTest::addColumn<QStringList>("choices"); // the eight lists' texts in start-up order
        QTest::addColumn<QString>("expected");
        QTest::addRow("start-up")
            << QStringList{u"8"_s,  u"15"_s, u"24"_s, u"H.265"_s, u"1080p (1920x1080)"_s,
                           u"中"_s, u"中"_s, u"12"_s}
            << u"8路 1080p (1920x1080) H.265 中 12帧 24小时 15天"_s;
        // Counts past the lists' own texts, and every choice other than at start-up.
        QTest::addRow("large site") << QStringList{u"120"_s,      u"90"_s, u"10"_s, u"MJPEG"_s,
                                                   u"8MP (4K)"_s, u"高"_s, u"低"_s, u"25"_s}
                                    << u"120路 8MP (4K) MJPEG 高 25帧 10小时 90天"_s;
    }

    void choicesInOneLine() {
        QFETCH(QStringList, choices);
        QFETCH(QString, expected);
        CameraGroup group = DefaultGroup();
        for (qsizetype i = 0; i < choices.size(); ++i) {
            QCOMPARE(SetChoice(group, ParameterLists()[std::size_t(i)], S(choices[i])),
                     ChoiceProblem::None);
        }
        QCOMPARE(Q(GroupChoicesText(group)), expected);
    }
};

QTEST_GUILESS_MAIN(GroupChoicesTextTest)
#include "group_choices_text_test.moc"
