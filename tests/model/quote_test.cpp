// The quote in fen: each amount its quantity times its price, the tax rounded to the fen, and a
// quote whose money would pass the most it prices refused whole, never wrapped or cut.
#include "model/quote.h"

#include <QTest>
#include <optional>

using namespace sorvanta;

namespace {

constexpr double kTop = model::kPriceMost; // 99,999,999.99 yuan

// A line of the installer's own, at a price.
model::PriceLine Line(model::PriceBasis per, int quantity, double price) {
    return {.name = "安装调试", .unit = "项", .per = per, .quantity = quantity, .price = price};
}

// A plan of recorders of the kind "NVR" and disks of 8 TB at these prices, and these lines.
model::PlanFields Fields(double recorderPrice, double diskPrice,
                         const std::vector<model::PriceLine>& lines, double taxPercent) {
    model::PlanFields fields;
    fields.diskTb = 8;
    fields.recorderModel = "NVR";
    fields.recorder.channels = 32;
    fields.recorder.bandwidth = 256;
    fields.recorder.bays = 8;
    fields.prices.recorders = {
        {.model = "NVR", .channels = 32, .bandwidth = 256, .bays = 8, .price = recorderPrice}};
    fields.prices.disks = {{.model = "HDD-8T", .tb = 8, .price = diskPrice}};
    fields.prices.lines = lines;
    fields.prices.taxPercent = taxPercent;
    return fields;
}

} // namespace

Q_DECLARE_METATYPE(model::PlanFields)
Q_DECLARE_METATYPE(model::QuoteCounts)
Q_DECLARE_METATYPE(std::optional<qint64>)

class QuoteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void moneyWithinTheMost_data() {
        QTest::addColumn<model::PlanFields>("fields");
        QTest::addColumn<model::QuoteCounts>("counts");
        QTest::addColumn<std::optional<qint64>>("total"); // fen; none: refused

        using B = model::PriceBasis;
        const std::optional<qint64> refused;
        // 6 recorders at 6800, 38 disks at 1350, 86 cameras installed at 80: 98,980.00, and
        // 13% of it 12,867.40.
        QTest::addRow("the factory")
            << Fields(6800, 1350, {Line(B::Camera, 1, 80)}, 13)
            << model::QuoteCounts{.cameras = 86, .recorders = 6, .disks = 38}
            << std::optional<qint64>(11184740);
        // 100 × 99,999,999.99 and 99 disks at 0.01: 9,999,999,999.99, the most to the fen.
        QTest::addRow("the most, to the fen")
            << Fields(0, 0.01, {Line(B::Fixed, 100, kTop)}, 0)
            << model::QuoteCounts{.cameras = 0, .recorders = 0, .disks = 99}
            << std::optional<qint64>(model::kMostQuoteFen);
        QTest::addRow("a fen past the most")
            << Fields(0, 0.01, {Line(B::Fixed, 100, kTop)}, 0)
            << model::QuoteCounts{.cameras = 0, .recorders = 0, .disks = 100} << refused;
        // 5,999,999,999.40 and as much again in tax.
        QTest::addRow("the tax past the most")
            << Fields(0, 0, {Line(B::Fixed, 60, kTop)}, 100)
            << model::QuoteCounts{.cameras = 0, .recorders = 0, .disks = 0} << refused;
        // 10,000 groups of 9,999 cameras, ten lines by the camera at the top price: each line
        // 9.9989e17 fen, their sum past 2^63.
        QTest::addRow("ten lines by the camera past 64 bits")
            << Fields(kTop, kTop, std::vector<model::PriceLine>(10, Line(B::Camera, 1, kTop)), 100)
            << model::QuoteCounts{.cameras = 99990000, .recorders = 1000, .disks = 8000} << refused;
        // Disks of 0.001 TB for 9,999 cameras of 100,000 Mbit/s kept 3,650 days: one amount
        // alone far past 2^63.
        QTest::addRow("disks past 64 bits") << Fields(kTop, kTop, {Line(B::Disk, 1, kTop)}, 100)
                                            << model::QuoteCounts{.cameras = 9999,
                                                                  .recorders = 1000,
                                                                  .disks = 39'416'058'000'000'000}
                                            << refused;
    }

    // Within the most, every amount and sum to the fen; past it, no amount and no sum at all,
    // the prices still shown.
    void moneyWithinTheMost() {
        QFETCH(model::PlanFields, fields);
        QFETCH(model::QuoteCounts, counts);
        QFETCH(std::optional<qint64>, total);
        const std::optional<model::Quote> quote = model::MakeQuote(fields, counts);
        QVERIFY(quote.has_value());
        std::vector<model::QuoteLine> lines = quote->lines;
        lines.push_back(quote->recorders);
        lines.push_back(*quote->disks);
        if (!total) {
            QVERIFY(quote->tooLarge);
            for (const model::QuoteLine& line : lines) {
                QVERIFY(line.priceFen.has_value());
                QVERIFY2(!line.amountFen.has_value(), line.item.c_str());
            }
            QCOMPARE(quote->subtotalFen, qint64(0));
            QCOMPARE(quote->taxFen, qint64(0));
            QCOMPARE(quote->totalFen, qint64(0));
            return;
        }
        QVERIFY(!quote->tooLarge);
        qint64 subtotal = 0;
        for (const model::QuoteLine& line : lines) {
            QVERIFY(line.priceFen && line.amountFen);
            QCOMPARE(*line.amountFen, line.quantity * *line.priceFen);
            subtotal += *line.amountFen;
        }
        QCOMPARE(quote->subtotalFen, subtotal);
        QCOMPARE(quote->subtotalFen + quote->taxFen, quote->totalFen);
        QCOMPARE(quote->totalFen, *total);
    }
};

QTEST_GUILESS_MAIN(QuoteTest)
#include "quote_test.moc"
