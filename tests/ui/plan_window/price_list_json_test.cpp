// The price list as the desktop settings keep it: what is written reads back the same, and a
// stored text that does not read back whole, or holds a value the list's dialog refuses, is
// an empty list.
#include "ui/plan_window/price_list_json.h"

#include <QTest>

using namespace sorvanta;
using namespace sorvanta::ui;
using namespace Qt::StringLiterals;

// Registering PriceList as a metatype lets it serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(sorvanta::model::PriceList)

namespace {

// The list mixes Chinese model names, a fractional bandwidth of 80.5, a price with two decimals
// (1350.25), entries with no price, and both price bases, so each of these must survive the round
// trip.
model::PriceList Factory() {
    model::PriceList prices;
    prices.recorders = {{"NVR-32-8", 32, 256, 8, 6800}, {"旧款16路", 16, 80.5, 4, std::nullopt}};
    prices.disks = {{"HDD-8T", 8, 1350.25}};
    prices.lines = {{"安装调试", "路", model::PriceBasis::Camera, 1, 80},
                    {"线材", "项", model::PriceBasis::Fixed, 3, std::nullopt}};
    prices.taxPercent = 13;
    return prices;
}

} // namespace

class PriceListJsonTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsBackWhatItWrote_data() {
        QTest::addColumn<model::PriceList>("prices");
        QTest::addRow("factory") << Factory();
        QTest::addRow("none") << model::PriceList{};
        model::PriceList taxOnly;
        taxOnly.taxPercent = 6.5;
        QTest::addRow("tax only") << taxOnly;
    }

    void readsBackWhatItWrote() {
        QFETCH(model::PriceList, prices);
        // The round trip is checked with PriceList's own equality, so every field has to come back
        // exactly as written.
        QCOMPARE(PriceListOfJson(PriceListJson(prices)), prices);
    }

    // Each row spoils one thing of the factory's stored list.
    void spoiledTextIsEmpty_data() {
        // Only the first occurrence of `from` in the stored text is replaced by `to`.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addRow("cut short") << u"}]"_s << u""_s;
        QTest::addRow("not an object") << u"{\"disks\""_s << u"[{\"disks\""_s;
        QTest::addRow("channels 0") << u"\"channels\":32"_s << u"\"channels\":0"_s;
        QTest::addRow("channels as text") << u"\"channels\":32"_s << u"\"channels\":\"32\""_s;
        QTest::addRow("price past the fen") << u"1350.25"_s << u"1350.255"_s;
        QTest::addRow("negative price") << u"6800"_s << u"-6800"_s;
        QTest::addRow("unknown basis") << u"\"camera\""_s << u"\"floor\""_s;
        QTest::addRow("empty model") << u"\"HDD-8T\""_s << u"\"\""_s;
        QTest::addRow("tax past 100") << u"\"taxPercent\":13"_s << u"\"taxPercent\":130"_s;
        QTest::addRow("no disks") << u"\"disks\""_s << u"\"diskz\""_s;
        QTest::addRow("line break in a name") << u"安装调试"_s << u"安装\\n调试"_s;
        // Renaming the second recorder to the first one's model gives two recorders with the same
        // model, which must empty the list.
        QTest::addRow("a recorder model twice") << u"旧款16路"_s << u"NVR-32-8"_s;
        // An ideographic space followed by a plain space is a name made only of whitespace.
        QTest::addRow("a line named by spaces") << u"线材"_s << u"\u3000 "_s;
        // A tax rate even a hair past two decimals is refused, just like a price past the fen.
        QTest::addRow("tax a hair past the fen")
            << u"\"taxPercent\":13"_s << u"\"taxPercent\":13.0000000049"_s;
    }

    void spoiledTextIsEmpty() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QString stored = PriceListJson(Factory());
        // This check makes a row fail if its `from` text is not in the stored list, so the row
        // never passes on unspoiled text.
        QVERIFY2(stored.contains(from), qPrintable(stored));
        stored.replace(stored.indexOf(from), from.size(), to);
        QCOMPARE(PriceListOfJson(stored), model::PriceList{});
    }

    // A list of more entries than the dialog takes is none of them.
    void tooManyEntriesIsEmpty() {
        model::PriceList prices;
        // The loop is inclusive, so it makes kMostPriceEntries + 1 disks, with sizes from 1 up to
        // that count.
        for (std::size_t i = 0; i <= model::kMostPriceEntries; ++i) {
            prices.disks.push_back({"HDD", double(i + 1), 100});
        }
        QCOMPARE(PriceListOfJson(PriceListJson(prices)), model::PriceList{});
        // With one disk removed, exactly kMostPriceEntries remain, and the list must read back
        // whole.
        prices.disks.pop_back();
        QCOMPARE(PriceListOfJson(PriceListJson(prices)), prices);
    }
};

// The GUI-less main runs the test without a display.
QTEST_GUILESS_MAIN(PriceListJsonTest)
#include "price_list_json_test.moc"
