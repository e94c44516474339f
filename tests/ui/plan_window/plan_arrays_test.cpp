// The layouts' comparison page driven by its controls' names: the disks' class chosen or
// typed, a row of the comparison chosen by mouse or keyboard, and the advice beside it.
#include "plan_fixture.h"
#include "project/sample_plans.h" // tests/ on the include path
#include "report/plan_summary.h"
#include "ui/plan_window/plan_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>

using namespace sorvanta;
using namespace sorvanta::ui;
using namespace plan_test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(sorvanta::model::DiskClass)

namespace {

constexpr model::DiskClass kSurveillance{180, 14, 100};
constexpr model::DiskClass kEnterprise{550, 15, 150};

QStringList DiskTexts(const QWidget& window) {
    return {TextOf(window, u"Text_DiskWorkload"_s), TextOf(window, u"Text_DiskUre"_s),
            TextOf(window, u"Text_DiskRebuild"_s)};
}

// A key that types a Chinese character, as a keyboard's input method hands it over.
void TypeKey(QWidget* widget, const QString& character) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, character);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, character);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

// The mixed site of RAID 5 with a hot spare a recorder, its disks of this class, shown on the
// comparison's page with no step taken yet.
void ShowSite(PlanWindow& window, const model::DiskClass& disk) {
    model::SitePlan plan = testing::ThreeGroupSite();
    plan.fields.disk = disk;
    window.PlanDocument().Reset(plan);
    window.Show(InputsFor(StartUpChoices()));
    Find<QTabBar>(window, u"TabBar_Site"_s)->setCurrentIndex(1);
}

} // namespace

class PlanArraysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { desktop_ = FakeDesktop{}; }

    // A class chosen fills the three figures as one step; one undo brings all three back.
    void presetFillsTheDisksFigures_data() {
        QTest::addColumn<model::DiskClass>("before");
        QTest::addColumn<QString>("typed"); // what finds the class in the list
        QTest::addColumn<model::DiskClass>("after");
        QTest::addColumn<QStringList>("shown");
        QTest::addRow("enterprise")
            << kSurveillance << u"企"_s << kEnterprise << QStringList{u"550"_s, u"15"_s, u"150"_s};
        QTest::addRow("surveillance, from figures of no class")
            << model::DiskClass{300, 15, 120} << u"监"_s << kSurveillance
            << QStringList{u"180"_s, u"14"_s, u"100"_s};
    }

    void presetFillsTheDisksFigures() {
        QFETCH(model::DiskClass, before);
        QFETCH(QString, typed);
        QFETCH(model::DiskClass, after);
        QFETCH(QStringList, shown);
        PlanWindow window(desktop_.Services());
        ShowSite(window, before);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* combo = Find<QComboBox>(window, u"Combo_DiskClass"_s);
        const QString beforeName = combo->currentText();
        const QStringList beforeTexts = DiskTexts(window);
        combo->setFocus();
        TypeKey(combo, typed);
        QVERIFY(combo->currentText().startsWith(typed));
        QCOMPARE(window.SitePlan().fields.disk, after);
        QCOMPARE(DiskTexts(window), shown);
        QCOMPARE(window.PlanDocument().History().count(), 1);
        window.PlanDocument().History().undo();
        QCOMPARE(window.SitePlan().fields.disk, before);
        QCOMPARE(DiskTexts(window), beforeTexts);
        QCOMPARE(combo->currentText(), beforeName);
    }

    // A figure typed makes the class the one the three figures now are, or 自定义.
    void typedFigureNamesTheClass_data() {
        QTest::addColumn<model::DiskClass>("before");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("named");
        QTest::addRow("read errors of an enterprise disk")
            << kSurveillance << u"Text_DiskUre"_s << u"15"_s << u"自定义"_s;
        QTest::addRow("the last figure of an enterprise disk")
            << model::DiskClass{550, 14, 150} << u"Text_DiskUre"_s << u"15"_s << u"企业级"_s;
        QTest::addRow("back to a surveillance disk")
            << model::DiskClass{180, 14, 120} << u"Text_DiskRebuild"_s << u"100"_s << u"监控级"_s;
    }

    void typedFigureNamesTheClass() {
        QFETCH(model::DiskClass, before);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, named);
        PlanWindow window(desktop_.Services());
        ShowSite(window, before);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* combo = Find<QComboBox>(window, u"Combo_DiskClass"_s);
        QVERIFY(combo->currentText() != named);
        auto* edit = Find<QLineEdit>(window, box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(combo->currentText(), named);
    }

    // A row of the comparison chooses what it builds, by a click or by Enter on it, as one
    // step: its layout, and for RAID 6 without hot spares none in the plan either.
    void rowChoosesWhatItBuilds_data() {
        QTest::addColumn<bool>("keyboard");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("spares");
        QTest::addRow("RAID 10 by a click") << false << 4 << 4 << 1;
        QTest::addRow("RAID 10 by Enter") << true << 4 << 4 << 1;
        QTest::addRow("RAID 6 without spares by a click") << false << 6 << 5 << 0;
        QTest::addRow("RAID 6 without spares by Enter") << true << 6 << 5 << 0;
    }

    void rowChoosesWhatItBuilds() {
        QFETCH(bool, keyboard);
        QFETCH(int, row);
        QFETCH(int, layout);
        QFETCH(int, spares);
        PlanWindow window(desktop_.Services());
        ShowSite(window, kSurveillance);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* table = Find<QTableView>(window, u"Table_Layouts"_s);
        QVERIFY(row < table->model()->rowCount());
        const model::PlanFields before = window.SitePlan().fields;
        QCOMPARE(before.layoutIndex, 3);
        QCOMPARE(before.recorder.hotSpares, 1);
        if (keyboard) {
            table->setFocus();
            table->setCurrentIndex(table->model()->index(0, 0));
            for (int down = 0; down < row; ++down) {
                QTest::keyClick(table, Qt::Key_Down);
            }
            QCOMPARE(window.PlanDocument().History().count(), 0); // moving chooses nothing
            QTest::keyClick(table, Qt::Key_Return);
        } else {
            table->scrollTo(table->model()->index(row, 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                              table->visualRect(table->model()->index(row, 1)).center());
        }
        QCOMPARE(window.SitePlan().fields.layoutIndex, layout);
        QCOMPARE(window.SitePlan().fields.recorder.hotSpares, spares);
        QCOMPARE(Find<QComboBox>(window, u"Combo_Layout"_s)->currentIndex(), layout);
        QCOMPARE(TextOf(window, u"Text_HotSpares"_s), QString::number(spares));
        QCOMPARE(window.PlanDocument().History().count(), 1);
        window.PlanDocument().History().undo();
        QCOMPARE(window.SitePlan().fields, before);
    }

    // The rule under the comparison and the note on the recorders' page are the plan's
    // summary's; the note is out of the way while the plan keeps the rule.
    void adviceShowsTheSummarysTexts_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("spares");
        QTest::addRow("RAID 5 with a spare") << 3 << 1;
        QTest::addRow("RAID 6 without spares") << 5 << 0;
    }

    void adviceShowsTheSummarysTexts() {
        QFETCH(int, layout);
        QFETCH(int, spares);
        PlanWindow window(desktop_.Services());
        ShowSite(window, kSurveillance);
        model::PlanFields fields = window.SitePlan().fields;
        fields.layoutIndex = layout;
        fields.recorder.hotSpares = spares;
        window.PlanDocument().ChangeFields(fields);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        document::PlanDocument& document = window.PlanDocument();
        const report::PlanSummary summary = report::MakePlanSummary(
            document.Plan(), document.Figures(), model::kDefaultSeparator, &document.Assignment());
        auto* rule = Find<QLabel>(window, u"Label_AdviceRule"_s);
        auto* note = Find<QLabel>(window, u"Label_AdviceNote"_s);
        // Each a line, cut short where narrow, whole in its tool tip.
        QCOMPARE(rule->toolTip(), summary.adviceRule);
        QCOMPARE(note->toolTip(), summary.adviceNote);
        QCOMPARE(note->isHidden(), summary.adviceNote.isEmpty());
        QCOMPARE(rule->isHidden(), summary.adviceRule.isEmpty());
        QVERIFY(!summary.adviceRule.isEmpty());
    }

private:
    FakeDesktop desktop_;
};

QTEST_MAIN(PlanArraysTest)
#include "plan_arrays_test.moc"
