// What a row of the layouts' comparison makes of the plan's fields, whether or not the
// comparison says what each row builds.
#include "ui/plan_window/layout_row_choice.h"

#include <QTest>
#include <vector>

using namespace sorvanta;
using namespace sorvanta::ui;

namespace {

constexpr int kLayouts = 6;

model::LayoutOption Row(int layout, bool withoutSpares = false) {
    model::LayoutOption option;
    option.layoutIndex = layout;
    option.withoutSpares = withoutSpares;
    return option;
}

// The six layouts in their order, then RAID 6 without the hot spares.
std::vector<model::LayoutOption> SevenRows() {
    std::vector<model::LayoutOption> options;
    for (int layout = 0; layout < kLayouts; ++layout) {
        options.push_back(Row(layout));
    }
    options.push_back(Row(5, true));
    return options;
}

// The rows of a comparison listed in another order than the layouts', so that a row is read
// for what it builds rather than taken for its place.
std::vector<model::LayoutOption> ReorderedRows() {
    return {Row(5, true), Row(3), Row(0)};
}

} // namespace

Q_DECLARE_METATYPE(sorvanta::model::LayoutOption)
Q_DECLARE_METATYPE(std::vector<sorvanta::model::LayoutOption>)

class LayoutRowChoiceTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void rowChoosesItsLayout_data() {
        QTest::addColumn<std::vector<model::LayoutOption>>("options");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("layout"); // -1: no choice
        QTest::addColumn<int>("spares");
        using Options = std::vector<model::LayoutOption>;
        QTest::addRow("unsaid: row 2 is layout 2") << Options{} << 2 << 2 << 2;
        QTest::addRow("unsaid: the last layout") << Options{} << 5 << 5 << 2;
        QTest::addRow("unsaid: past the layouts") << Options{} << 6 << -1 << 2;
        QTest::addRow("unsaid: before the first") << Options{} << -1 << -1 << 2;
        QTest::addRow("RAID 10 keeps the spares") << SevenRows() << 4 << 4 << 2;
        QTest::addRow("RAID 6 without spares") << SevenRows() << 6 << 5 << 0;
        QTest::addRow("past the rows") << SevenRows() << 7 << -1 << 2;
        QTest::addRow("reordered: the first row") << ReorderedRows() << 0 << 5 << 0;
        QTest::addRow("reordered: the second row") << ReorderedRows() << 1 << 3 << 2;
        QTest::addRow("reordered: past its three rows") << ReorderedRows() << 3 << -1 << 2;
        QTest::addRow("a row of no listed layout")
            << std::vector<model::LayoutOption>{Row(kLayouts)} << 0 << -1 << 2;
    }

    void rowChoosesItsLayout() {
        QFETCH(std::vector<model::LayoutOption>, options);
        QFETCH(int, row);
        QFETCH(int, layout);
        QFETCH(int, spares);
        model::PlanFields before;
        before.layoutIndex = 1;
        before.recorder.hotSpares = 2;
        before.diskTb = 8;
        const std::optional<model::PlanFields> after =
            FieldsOfLayoutRow(options, row, kLayouts, before);
        QCOMPARE(after.has_value(), layout >= 0);
        if (!after) {
            return;
        }
        model::PlanFields expected = before;
        expected.layoutIndex = layout;
        expected.recorder.hotSpares = spares;
        QCOMPARE(*after, expected);
    }
};

QTEST_APPLESS_MAIN(LayoutRowChoiceTest)
#include "layout_row_choice_test.moc"
