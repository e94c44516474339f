// The factory of three buildings priced: NVR-32-8 recorders at 6800 元, 8 TB disks at 1350 元,
// 安装调试 at 80 元 a camera, 13% tax. The order list carries each line's price and amount and
// the sums, worked here from the counts it shows; a plan without prices keeps its old columns.
// With it, the words every document shares: one usable capacity, spares said once, no
// program's window, powers of ten raised.
#include "model/model.h"
#include "model/price_list.h"
#include "project/sample_plans.h" // tests/ on the include path
#include "report/model_text.h"
#include "report/plan_report.h"
#include "report/recorder_tables.h"

#include <QTest>
#include <cmath>
#include <optional>

using namespace sorvanta;
using namespace Qt::StringLiterals;

namespace {

namespace o = report::order_column;

// The factory as its file holds it, and quoted by its installer's price list.
model::SitePlan Factory() {
    return testing::FactorySite();
}
model::SitePlan PricedFactory() {
    return testing::FactoryQuote();
}

report::PlanReport ReportOf(const model::SitePlan& plan) {
    std::vector<model::GroupFigures> figures;
    for (const model::CameraGroup& group : plan.groups) {
        figures.push_back(model::CalculateGroup(group));
    }
    return report::MakePlanReport(plan, figures, ".", QDate(2026, 12, 13));
}

// The row whose 项目 reads so; -1 for none.
qsizetype RowOf(const report::Table& table, const QString& item) {
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        if (report::PlainText(table.At(row, o::kItem)) == item) {
            return row;
        }
    }
    return -1;
}

QString Plain(const report::Table& table, qsizetype row, QStringView column) {
    return report::PlainText(table.At(row, column));
}

// Fen as the sheets write yuan: "6800.00".
QString Yuan(qint64 fen) {
    return u"%1.%2"_s.arg(fen / 100).arg(fen % 100, 2, 10, QChar(u'0'));
}

// Every text of a report a reader sees, table cells and paragraphs, in the window's view and
// the sheets'.
QStringList AllTexts(const report::PlanReport& report) {
    QStringList texts = report.assumptions;
    texts << report.recorder << report.recorderNotes << report.countNote << report.adviceRule
          << report.adviceNote << report.shortage;
    for (const report::Table* table :
         {&report.order, &report.groups, &report.recorders, &report.layouts}) {
        const report::TextTable shown = report::ShownTable(*table, ".");
        const report::TextTable csv = report::CsvTable(*table);
        texts << shown.headings << csv.headings;
        for (const QStringList& row : shown.rows + csv.rows) {
            texts << row;
        }
    }
    return texts;
}

} // namespace

Q_DECLARE_METATYPE(std::optional<int>)
Q_DECLARE_METATYPE(sorvanta::model::SitePlan)
Q_DECLARE_METATYPE(std::optional<double>)

class OrderQuoteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every line's price and amount, and the sums, in fen by hand: 13% of the subtotal to the
    // nearest fen.
    void factoryQuote() {
        const report::PlanReport report = ReportOf(PricedFactory());
        QVERIFY(report.quote.has_value());
        const report::Table& order = report.order;
        QCOMPARE(report::ShownTable(order, ".").headings,
                 (QStringList{u"项目"_s, u"型号"_s, u"数量"_s, u"单价(元)"_s, u"金额(元)"_s,
                              u"说明"_s}));
        QCOMPARE(report::CsvTable(order).headings,
                 (QStringList{u"项目"_s, u"型号"_s, u"数量"_s, u"单位"_s, u"单价(元)"_s,
                              u"金额(元)"_s, u"说明"_s}));

        const qsizetype recorderRow = RowOf(order, u"录像机"_s);
        const qsizetype diskRow = RowOf(order, u"硬盘 8 TB"_s);
        const qsizetype lineRow = RowOf(order, u"安装调试"_s);
        QVERIFY(recorderRow >= 0 && diskRow > recorderRow && lineRow > diskRow);
        // The counts the report shows elsewhere: its recorders, its disks, its cameras.
        const report::TextTable each = report::CsvTable(report.recorders);
        qint64 recorders = 0;
        for (const QStringList& row : each.rows) {
            recorders += row.at(each.headings.indexOf(u"台数"_s)).toLongLong();
        }
        const qint64 cameras = report.totals.at(0).value.toLongLong();
        const qint64 disks = Plain(order, diskRow, o::kQuantity).toLongLong();
        QCOMPARE(Plain(order, recorderRow, o::kQuantity).toLongLong(), recorders);
        QCOMPARE(Plain(order, lineRow, o::kQuantity).toLongLong(), cameras);
        QCOMPARE(recorders, 6);
        QCOMPARE(disks, 38);
        QCOMPARE(cameras, 86);

        QCOMPARE(Plain(order, recorderRow, o::kModel), u"NVR-32-8"_s);
        QCOMPARE(Plain(order, diskRow, o::kModel), u"HDD-8T"_s);
        QCOMPARE(Plain(order, lineRow, o::kModel), QString());
        QCOMPARE(Plain(order, recorderRow, o::kPrice), u"6800.00"_s);
        QCOMPARE(Plain(order, diskRow, o::kPrice), u"1350.00"_s);
        QCOMPARE(Plain(order, lineRow, o::kPrice), u"80.00"_s);
        QCOMPARE(Plain(order, lineRow, o::kUnit), u"路"_s);
        QCOMPARE(Plain(order, lineRow, o::kNote), u"按路"_s);
        const qint64 recorderFen = recorders * 680000;
        const qint64 diskFen = disks * 135000;
        const qint64 lineFen = cameras * 8000;
        QCOMPARE(Plain(order, recorderRow, o::kAmount), Yuan(recorderFen));
        QCOMPARE(Plain(order, diskRow, o::kAmount), Yuan(diskFen));
        QCOMPARE(Plain(order, lineRow, o::kAmount), Yuan(lineFen));
        // The window shows the same money: "6800.00", no separators of thousands.
        QCOMPARE(report::ShownText(order.At(recorderRow, o::kAmount), "."), Yuan(recorderFen));

        const qint64 subtotal = recorderFen + diskFen + lineFen;
        const qint64 tax = qint64(std::floor(double(subtotal) * 13 / 100 + 0.5));
        const qsizetype subtotalRow = RowOf(order, u"小计"_s);
        const qsizetype taxRow = RowOf(order, u"税额"_s);
        const qsizetype totalRow = RowOf(order, u"合计"_s);
        QCOMPARE(subtotalRow, lineRow + 1);
        QCOMPARE(taxRow, subtotalRow + 1);
        QCOMPARE(totalRow, taxRow + 1);
        QCOMPARE(Plain(order, subtotalRow, o::kAmount), Yuan(subtotal));
        QCOMPARE(Plain(order, taxRow, o::kAmount), Yuan(tax));
        QCOMPARE(Plain(order, taxRow, o::kNote), u"税率13%"_s);
        QCOMPARE(Plain(order, totalRow, o::kAmount), Yuan(subtotal + tax));
        QCOMPARE(Plain(order, totalRow, o::kNote), QString());
        QVERIFY(order.rows.at(subtotalRow).money == report::MoneySum::Subtotal);
        QVERIFY(order.rows.at(taxRow).money == report::MoneySum::Tax);
        QVERIFY(order.rows.at(totalRow).money == report::MoneySum::Total);
        QCOMPARE(report.quote->totalFen, subtotal + tax);
        // The places' rows stay words alone, before the priced lines.
        QCOMPARE(Plain(order, 0, o::kNote), u"A栋：录像机 3 台，硬盘 21 块"_s);
        QCOMPARE(Plain(order, 0, o::kAmount), QString());
    }

    // A line the list has no price for: no price, no amount, left out of the sums, and the
    // total says so.
    void lineWithoutPrice() {
        model::SitePlan plan = PricedFactory();
        plan.fields.prices.lines.push_back({.name = "线材",
                                            .unit = "项",
                                            .per = model::PriceBasis::Fixed,
                                            .quantity = 1,
                                            .price = std::nullopt});
        const report::PlanReport report = ReportOf(plan);
        const report::Table& order = report.order;
        const qsizetype row = RowOf(order, u"线材"_s);
        QVERIFY(row >= 0);
        QCOMPARE(Plain(order, row, o::kQuantity), u"1"_s);
        QCOMPARE(Plain(order, row, o::kNote), u"固定"_s);
        QVERIFY(order.At(row, o::kPrice).kind == report::Cell::Kind::Blank);
        QVERIFY(order.At(row, o::kAmount).kind == report::Cell::Kind::Blank);
        double sum = 0;
        for (const QString& item : {u"录像机"_s, u"硬盘 8 TB"_s, u"安装调试"_s}) {
            sum += Plain(order, RowOf(order, item), o::kAmount).toDouble();
        }
        QCOMPARE(Plain(order, RowOf(order, u"小计"_s), o::kAmount).toDouble(), sum);
        QCOMPARE(Plain(order, RowOf(order, u"合计"_s), o::kNote), u"未含无单价的项目"_s);
    }

    // Limits raised above the chosen model's after choosing it: that model cannot hold the
    // recorders as planned, so they are not priced, and the order says which limit it is.
    void recorderModelThatNoLongerFits_data() {
        QTest::addColumn<std::optional<int>>("channels");
        QTest::addColumn<std::optional<double>>("bandwidth");
        QTest::addColumn<std::optional<int>>("bays");
        QTest::addColumn<QString>("beyond"); // empty: the model holds the plan
        QTest::newRow("the model's own")
            << std::optional(32) << std::optional(256.0) << std::optional(8) << QString();
        QTest::newRow("fewer channels")
            << std::optional(16) << std::optional(200.0) << std::optional(8) << QString();
        QTest::newRow("more channels")
            << std::optional(64) << std::optional(256.0) << std::optional(8) << u"路数"_s;
        QTest::newRow("open bandwidth and more bays")
            << std::optional(32) << std::optional<double>() << std::optional(16)
            << u"接入带宽、盘位"_s;
    }
    void recorderModelThatNoLongerFits() {
        QFETCH(std::optional<int>, channels);
        QFETCH(std::optional<double>, bandwidth);
        QFETCH(std::optional<int>, bays);
        QFETCH(QString, beyond);
        model::SitePlan plan = PricedFactory();
        plan.fields.recorder.channels = channels;
        plan.fields.recorder.bandwidth = bandwidth;
        plan.fields.recorder.bays = bays;
        const report::PlanReport report = ReportOf(plan);
        const report::Table& order = report.order;
        const qsizetype row = RowOf(order, u"录像机"_s);
        QVERIFY(row >= 0);
        QCOMPARE(Plain(order, row, o::kModel), u"NVR-32-8"_s);
        const QString note = Plain(order, row, o::kNote);
        const QString total = Plain(order, RowOf(order, u"合计"_s), o::kNote);
        if (beyond.isEmpty()) {
            QCOMPARE(Plain(order, row, o::kPrice), u"6800.00"_s);
            QVERIFY2(!note.contains(u"超出"_s), qPrintable(note));
            QCOMPARE(total, QString());
            return;
        }
        QVERIFY(order.At(row, o::kPrice).kind == report::Cell::Kind::Blank);
        QVERIFY(order.At(row, o::kAmount).kind == report::Cell::Kind::Blank);
        QVERIFY2(note.endsWith(u"；%1超出型号NVR-32-8，未计价"_s.arg(beyond)), qPrintable(note));
        QCOMPARE(total, u"未含无单价的项目"_s);
        double sum = 0;
        for (const QString& item : {u"硬盘 8 TB"_s, u"安装调试"_s}) {
            sum += Plain(order, RowOf(order, item), o::kAmount).toDouble();
        }
        QCOMPARE(Plain(order, RowOf(order, u"小计"_s), o::kAmount).toDouble(), sum);
    }

    // Money past the most a quote prices: no amount and no sum is shown, the prices are, and
    // 合计 says why in words; a quote just within shows every figure.
    void quotePastTheMost_data() {
        QTest::addColumn<model::SitePlan>("plan");
        QTest::addColumn<bool>("refused");
        const double top = model::kPriceMost;
        const model::PriceLine byCamera{.name = "安装调试",
                                        .unit = "路",
                                        .per = model::PriceBasis::Camera,
                                        .quantity = 1,
                                        .price = top};
        // 86 cameras at 99,999,999.99 and the hardware: about 8,600,000,000 yuan.
        model::SitePlan within = PricedFactory();
        within.fields.prices.lines = {byCamera};
        within.fields.prices.taxPercent = 13;
        QTest::addRow("one line by the camera at the top price") << within << false;
        // Ten of them: about 86,000,000,000 yuan.
        model::SitePlan tenLines = within;
        tenLines.fields.prices.lines = std::vector<model::PriceLine>(10, byCamera);
        QTest::addRow("ten lines by the camera at the top price") << tenLines << true;
        // 9,999 cameras of a measured 100,000 Mbit/s kept 3,650 days on disks of 0.001 TB at
        // the top price, 100% tax: the disks' amount alone passes 64 bits.
        QTest::addRow("absurd figures") << testing::AbsurdQuote() << true;
    }

    void quotePastTheMost() {
        QFETCH(model::SitePlan, plan);
        QFETCH(bool, refused);
        const report::PlanReport report = ReportOf(plan);
        QVERIFY(report.quote.has_value());
        const report::Table& order = report.order;
        const qsizetype totalRow = RowOf(order, u"合计"_s);
        QVERIFY(totalRow >= 0);
        const QString note = Plain(order, totalRow, o::kNote);
        QCOMPARE(note.startsWith(u"金额超出可计算范围"_s), refused);
        if (!refused) {
            QVERIFY(order.At(totalRow, o::kAmount).IsNumber());
            return;
        }
        QCOMPARE(note, u"金额超出可计算范围：合计超过9,999,999,999.99元，请检查数量与单价。"_s);
        // No figure of money but the prices, in the window's view and the sheets'.
        for (qsizetype row = 0; row < order.rows.size(); ++row) {
            QVERIFY2(!order.At(row, o::kAmount).IsNumber(),
                     qPrintable(Plain(order, row, o::kItem)));
        }
        for (const QString& sum : {u"小计"_s, u"税额"_s, u"合计"_s}) {
            const qsizetype row = RowOf(order, sum);
            QCOMPARE(report::ShownText(order.At(row, o::kAmount), "."), report::Dash());
        }
        QCOMPARE(Plain(order, RowOf(order, u"安装调试"_s), o::kPrice), u"99999999.99"_s);
        for (const QString& text : AllTexts(report)) {
            QVERIFY2(!text.startsWith(u'-'), qPrintable(text));
        }
    }

    // Without prices the order list has the columns and rows it always had.
    void withoutPricesOldColumns() {
        const report::PlanReport report = ReportOf(Factory());
        QVERIFY(!report.quote.has_value());
        QCOMPARE(report::ShownTable(report.order, ".").headings,
                 (QStringList{u"项目"_s, u"数量"_s, u"说明"_s}));
        QCOMPARE(report::CsvTable(report.order).headings,
                 (QStringList{u"项目"_s, u"数量"_s, u"单位"_s, u"说明"_s}));
        for (const QString& item : {u"小计"_s, u"税额"_s, u"合计"_s, u"安装调试"_s}) {
            QCOMPARE(RowOf(report.order, item), -1);
        }
    }

    // One usable capacity in every view, TB with the TiB in words beside it; the spares said
    // in the disks' row alone.
    void oneUsableCapacity_data() {
        QTest::addColumn<bool>("priced");
        QTest::addRow("without prices") << false;
        QTest::addRow("priced") << true;
    }
    void oneUsableCapacity() {
        QFETCH(bool, priced);
        const report::PlanReport report = ReportOf(priced ? PricedFactory() : Factory());
        const report::Table& order = report.order;
        for (const report::View view : {report::kWindow, report::kCsv, report::kWorkbook}) {
            int capacity = 0;
            for (const qsizetype row : report::RowsIn(order, view)) {
                const QString item = Plain(order, row, o::kItem);
                QVERIFY2(item != u"其中热备盘"_s, "spares have a row of their own");
                capacity += item == u"可用容量合计"_s ? 1 : 0;
            }
            QCOMPARE(capacity, 1);
        }
        const qsizetype row = RowOf(order, u"可用容量合计"_s);
        const double tb = Plain(order, row, o::kQuantity).toDouble();
        QVERIFY(tb > 0);
        QCOMPARE(Plain(order, row, o::kUnit), u"TB"_s);
        const double tib = tb * 1e12 / std::pow(2.0, 40);
        QCOMPARE(Plain(order, row, o::kNote),
                 u"约 %1 TiB（录像机显示的二进制容量）"_s.arg(tib, 0, 'f', 2));
        QCOMPARE(Plain(order, RowOf(order, u"硬盘 8 TB"_s), o::kNote), u"含热备盘6块"_s);
    }

    // No text of a document speaks of the program's windows, nor writes a power as "10^9".
    void wordsOfADocument() {
        const QStringList texts = AllTexts(ReportOf(PricedFactory()));
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(u"窗口"_s), qPrintable(text));
            QVERIFY2(!text.contains(u'^'), qPrintable(text));
        }
        QVERIFY(
            texts.join(u'\n').contains(u"1 GB = 10⁹ 字节，1 TB = 10¹² 字节，1 Mbit = 10⁶ 位"_s));
    }

    // A plan that buys no spare says nowhere that its disks hold some.
    void sparesNeverSaidTwice_data() {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("hotSpares");
        QTest::addColumn<QString>("diskNote");
        QTest::addRow("no spares asked") << int(model::kLayoutRaid5) << 0 << u"不含热备盘"_s;
        QTest::addRow("JBOD takes none") << int(model::kLayoutJbod) << 1 << u"热备盘未计入"_s;
    }
    void sparesNeverSaidTwice() {
        QFETCH(int, layout);
        QFETCH(int, hotSpares);
        QFETCH(QString, diskNote);
        model::SitePlan plan = Factory();
        plan.fields.layoutIndex = layout;
        plan.fields.recorder.hotSpares = hotSpares;
        const report::PlanReport report = ReportOf(plan);
        QCOMPARE(Plain(report.order, RowOf(report.order, u"硬盘 8 TB"_s), o::kNote), diskNote);
        for (const QString& text : report.assumptions + report.recorderNotes) {
            QVERIFY2(!text.contains(u"含热备盘"_s) || text.contains(u"不含热备盘"_s),
                     qPrintable(text));
        }
        if (hotSpares == 0) {
            QVERIFY2(!report.countNote.contains(u"热备盘"_s), qPrintable(report.countNote));
        }
    }
};

QTEST_GUILESS_MAIN(OrderQuoteTest)
#include "order_quote_test.moc"
