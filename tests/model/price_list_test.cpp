// The price list's rules, one for the dialog, a project file and the settings: a price and the
// tax to the fen exactly, no blank model or name, no recorder model or disk size given twice.
#include "model/price_list.h"

#include <QTest>
#include <cstdlib>
#include <optional>
#include <string>

using namespace sorvanta;

namespace {

// The list of the quoted factory: one recorder kind, one disk, one line.
model::PriceList Factory() {
    model::PriceList prices;
    prices.recorders = {
        {.model = "NVR-32-8", .channels = 32, .bandwidth = 256, .bays = 8, .price = 6800}};
    prices.disks = {{.model = "HDD-8T", .tb = 8, .price = 1350}};
    prices.lines = {{.name = "安装调试",
                     .unit = "路",
                     .per = model::PriceBasis::Camera,
                     .quantity = 1,
                     .price = 80}};
    prices.taxPercent = 13;
    return prices;
}

// A figure as a file's text gives it.
double Read(const char* text) {
    return std::strtod(text, nullptr);
}

} // namespace

Q_DECLARE_METATYPE(model::PriceList)
Q_DECLARE_METATYPE(std::optional<model::PriceListProblem>)

class PriceListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void figuresToTheFen_data() {
        QTest::addColumn<double>("figure");
        QTest::addColumn<double>("most");
        QTest::addColumn<int>("problem");
        const auto none = int(model::PriceProblem::None);
        const auto precise = int(model::PriceProblem::TooPrecise);
        const auto range = int(model::PriceProblem::OutOfRange);
        QTest::addRow("13 percent") << Read("13") << model::kTaxPercentMost << none;
        QTest::addRow("13.13 percent") << Read("13.13") << model::kTaxPercentMost << none;
        QTest::addRow("13.0000000049 percent")
            << Read("13.0000000049") << model::kTaxPercentMost << precise;
        QTest::addRow("13.000001 percent")
            << Read("13.000001") << model::kTaxPercentMost << precise;
        QTest::addRow("0.005 yuan") << Read("0.005") << model::kPriceMost << precise;
        QTest::addRow("0.07 yuan") << Read("0.07") << model::kPriceMost << none;
        QTest::addRow("the top price") << Read("99999999.99") << model::kPriceMost << none;
        QTest::addRow("the top price and a hair")
            << Read("99999999.9800001") << model::kPriceMost << precise;
        QTest::addRow("past the top price") << Read("99999999.991") << model::kPriceMost << range;
        QTest::addRow("0.1 + 0.2") << 0.1 + 0.2 << model::kPriceMost << precise;
    }

    // A figure is a whole number of fen as a text of two decimals reads, or refused, however
    // near it lies: a spreadsheet works with the figure as written.
    void figuresToTheFen() {
        QFETCH(double, figure);
        QFETCH(double, most);
        QFETCH(int, problem);
        QCOMPARE(int(model::CheckPrice(figure, most)), problem);
    }

    // Every text of two decimals reads as a figure the rule takes: the small ones, and those
    // by the top price, where a double's steps are coarsest.
    void everyFenIsTaken() {
        for (long long fen = 0; fen <= 200000; ++fen) {
            for (const long long at : {fen, 9999999999LL - fen}) {
                const std::string text = std::to_string(at / 100) + "." +
                                         std::to_string(at % 100 / 10) + std::to_string(at % 10);
                QVERIFY2(model::CheckPrice(Read(text.c_str())) == model::PriceProblem::None,
                         text.c_str());
            }
        }
    }

    void wholeListRules_data() {
        QTest::addColumn<model::PriceList>("prices");
        QTest::addColumn<std::optional<model::PriceListProblem>>("problem");
        using F = model::PriceListFault;
        using K = model::PriceEntryKind;
        const auto problem = [](F fault, K kind, std::size_t entry, std::size_t earlier) {
            return std::optional(model::PriceListProblem{fault, kind, entry, earlier});
        };
        QTest::addRow("the factory's") << Factory() << std::optional<model::PriceListProblem>();

        model::PriceList twice = Factory();
        twice.recorders.push_back(twice.recorders[0]);
        twice.recorders.back().price = 7200;
        QTest::addRow("a recorder model twice")
            << twice << problem(F::RepeatedModel, K::Recorder, 1, 0);

        model::PriceList spaced = Factory();
        spaced.recorders.insert(
            spaced.recorders.begin(),
            {.model = "NVR-16-4", .channels = 16, .bandwidth = 160, .bays = 4, .price = 3200});
        spaced.recorders.push_back(spaced.recorders[1]);
        spaced.recorders.back().model = " NVR-32-8\u3000";
        QTest::addRow("a model twice but for spaces at its ends")
            << spaced << problem(F::RepeatedModel, K::Recorder, 2, 1);

        model::PriceList models = Factory();
        models.recorders.push_back(models.recorders[0]);
        models.recorders.back().model = "NVR-32-8 PoE";
        models.disks.push_back({.model = "HDD-8T", .tb = 8.5, .price = 1400});
        QTest::addRow("models and sizes that differ")
            << models << std::optional<model::PriceListProblem>();

        model::PriceList disks = Factory();
        disks.disks.push_back({.model = "HDD-8T-NAS", .tb = 8, .price = 1500});
        QTest::addRow("two disks of 8 TB") << disks << problem(F::RepeatedDiskSize, K::Disk, 1, 0);

        model::PriceList blankRecorder = Factory();
        blankRecorder.recorders[0].model = "";
        QTest::addRow("a recorder without a model")
            << blankRecorder << problem(F::BlankName, K::Recorder, 0, 0);

        model::PriceList blankDisk = Factory();
        blankDisk.disks.push_back({.model = "   ", .tb = 4, .price = 700});
        QTest::addRow("a disk model of spaces")
            << blankDisk << problem(F::BlankName, K::Disk, 1, 1);

        model::PriceList blankLine = Factory();
        blankLine.lines[0].name = "\u3000\u00a0";
        QTest::addRow("a line named by spaces alone")
            << blankLine << problem(F::BlankName, K::Line, 0, 0);

        // The recorders are told before the disks.
        model::PriceList both = disks;
        both.recorders.push_back(both.recorders[0]);
        QTest::addRow("the first problem in the list's order")
            << both << problem(F::RepeatedModel, K::Recorder, 1, 0);
    }

    // The first problem of the list, by kind and entry, or none.
    void wholeListRules() {
        QFETCH(model::PriceList, prices);
        QFETCH(std::optional<model::PriceListProblem>, problem);
        const std::optional<model::PriceListProblem> found = model::CheckPriceList(prices);
        QCOMPARE(found.has_value(), problem.has_value());
        if (found) {
            QCOMPARE(int(found->fault), int(problem->fault));
            QCOMPARE(int(found->kind), int(problem->kind));
            QCOMPARE(found->entry, problem->entry);
            QCOMPARE(found->earlier, problem->earlier);
        }
    }
};

QTEST_GUILESS_MAIN(PriceListTest)
#include "price_list_test.moc"
