// The project file's format: plans saved and read back whole, to the byte; a file of this
// version that stays readable; and each kind of bad file refused with its own message.
#include "model/field_text.h"
#include "model/recorder_ranges.h"
#include "model/sub_stream_field.h"
#include "project/project_format.h"
#include "project/project_reader.h"
#include "project/project_writer.h"
#include "sample_plans.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <algorithm>
#include <random>

using namespace sorvanta;
using namespace sorvanta::testing;
using namespace Qt::StringLiterals;

// Tests the project file reader and writer as a pair. Plans are written with WriteProject, read
// back with ReadProject, and compared both as plans and as bytes, while stored sample files pin
// the current and earlier formats. Small helpers take the three-group site's written JSON and
// insert, change or remove one field of the file, its recorder limits or one group. They hand the
// resulting bytes to the data-driven refusal test, which expects no plan and the row's exact
// message. A seeded generator drives a round trip of three hundred plans drawn across the editors'
// ranges. The metatype declaration here lets SitePlan travel through QTest data columns.
Q_DECLARE_METATYPE(sorvanta::model::SitePlan)

namespace {

// The plan's fields' keys as stored files hold them, written out here so that a key changed in
// the program, which would lose every user's stored value, fails these tests.
namespace stored {
constexpr QLatin1StringView kCustomer{"customer"};
constexpr QLatin1StringView kSite{"site"};
constexpr QLatin1StringView kAuthor{"author"};
constexpr QLatin1StringView kCompany{"company"};
constexpr QLatin1StringView kPlanNumber{"planNumber"};
constexpr QLatin1StringView kDiskTb{"diskTb"};
constexpr QLatin1StringView kLayout{"layout"};
constexpr QLatin1StringView kChannels{"channels"};
constexpr QLatin1StringView kBandwidth{"bandwidth"};
constexpr QLatin1StringView kBays{"bays"};
constexpr QLatin1StringView kHotSpares{"hotSpares"};
// The reserve, the disks per recorder and the count of recorders are stored inside the recorder
// limits object, not the file's own object, as the rows that remove them there show.
constexpr QLatin1StringView kReservePercent{"reservePercent"};
constexpr QLatin1StringView kDisksPerRecorder{"disksPerRecorder"};
constexpr QLatin1StringView kRecorderCount{"recorderCount"};
// Days kept apart also live in the recorder limits object, which is why OfVersion and RecorderWith
// reach into that object for it.
constexpr QLatin1StringView kSeparateDays{"separateDays"};
constexpr QLatin1StringView kRecorderModel{"recorderModel"};
constexpr QLatin1StringView kComparisonAppendix{"comparisonAppendix"};
constexpr QLatin1StringView kStreamQuotas{"streamQuotas"};
constexpr QLatin1StringView kSettingsAppendix{"settingsAppendix"};
constexpr QLatin1StringView kPrices{"prices"};
// A group's place.
constexpr QLatin1StringView kLocation{"location"};
} // namespace stored

// Builds the failure text for QVERIFY2: a read that produced a plan reads as such, and a refused
// one carries the reader's message, so a failing row shows why the file was refused.
QString Describe(const project::ProjectReadResult& result) {
    return result.plan ? u"a plan"_s : u"refused: "_s + result.message;
}

// Names of every kind a user can type: Chinese, quotes, backslashes, slashes, characters
// beyond the basic plane, and exactly forty characters.
const QStringList kAwkwardNames = {
    u"一号楼 \"东门\""_s,
    u"C:\\录像\\2号机"_s,
    u"</script>&amp;'"_s,
    u"😀 表情 𠀋"_s,
    u"一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十"_s,
    u"\u200f右至左"_s, // a direction mark; the overrides are refused
};

// Puts one text into the customer, site and author fields and into every group's name of the
// three-group site, leaving places and all other fields as they were. A round trip of awkward
// characters therefore touches both the file's own texts and the groups' texts.
model::SitePlan PlanWithNames(const QString& text) {
    model::SitePlan plan = ThreeGroupSite();
    plan.fields.customer = text.toStdString();
    plan.fields.site = text.toStdString();
    plan.fields.author = text.toStdString();
    for (model::CameraGroup& group : plan.groups) {
        group.name = text.toStdString();
    }
    return plan;
}

// A plan as random as the editors allow: any number of groups, any list text or number in
// range, any name of up to forty characters, a measured bitrate or none, any limits, any
// reserve, and disks per recorder and a count of recorders or none.
class RandomPlans {
public:
    // A fixed seed gives the same sequence of plans on every run, so a failure found by the round
    // trip can be rebuilt from the plan's index and the seed.
    explicit RandomPlans(std::uint32_t seed) : random_(seed) {}

    // Builds one plan field by field. Each optional field stays at its start-up value about half
    // the time, so both a written value and its absence reach the writer. All draws come from one
    // engine in a fixed order, so adding or moving a draw changes every later plan of the seed.
    model::SitePlan Next() {
        model::SitePlan plan;
        plan.fields.customer = Name();
        plan.fields.site = Name();
        plan.fields.author = Name();
        // One plan in ten may hold up to 200 groups, the rest 0 to 6. Chance(10) is true when
        // Between(1, 10) gives 1, and Between includes both ends, so an empty group list can
        // occur.
        const int groups = Between(0, Chance(10) ? 200 : 6);
        for (int i = 0; i < groups; ++i) {
            plan.groups.push_back(Group());
        }
        // A third of the plans keep a disk size of 0, the no-size case; the rest take a figure in
        // the disk size range.
        plan.fields.diskTb = Chance(3) ? 0 : Amount(model::kDiskTbLeast, model::kDiskTbMost);
        // Any index into the array layout list, from 0 to its last entry.
        plan.fields.layoutIndex =
            Between(0, int(model::GetOptionList(model::ListId::Array).texts.size()) - 1);
        if (Chance(2)) {
            plan.fields.recorder.channels = Between(model::kChannelsLeast, model::kChannelsMost);
        }
        if (Chance(2)) {
            plan.fields.recorder.bandwidth = Amount(model::kBandwidthLeast, model::kBandwidthMost);
        }
        if (Chance(2)) {
            plan.fields.recorder.bays = Between(model::kBaysLeast, model::kBaysMost);
        }
        // Hot spares and the reserve are always set, matching the file, where both must be numbers
        // and a null is refused.
        plan.fields.recorder.hotSpares = Between(model::kHotSparesLeast, model::kHotSparesMost);
        plan.fields.reservePercent =
            Between(model::kReservePercentLeast, model::kReservePercentMost);
        if (Chance(2)) {
            plan.fields.disksPerRecorder =
                Between(model::kDisksPerRecorderLeast, model::kDisksPerRecorderMost);
        }
        if (Chance(2)) {
            plan.fields.recorderCount =
                Between(model::kRecorderCountLeast, model::kRecorderCountMost);
        }
        plan.fields.separateDays = Chance(2);
        // Here a recorder model is only chosen together with a price list, though the writer also
        // keeps a model without one, as a row of the round-trip data shows.
        if (Chance(2)) {
            plan.fields.prices = Prices();
            plan.fields.recorderModel = Text(model::kPriceModelMostCharacters);
        }
        plan.fields.comparisonAppendix = Chance(2);
        return plan;
    }

private:
    // Returns an int drawn evenly from least to most, both ends included; least must not exceed
    // most.
    int Between(int least, int most) { return std::uniform_int_distribution(least, most)(random_); }
    // True once in `oneIn` draws on average: Chance(2) is a coin flip, and Chance(1) is always
    // true.
    bool Chance(int oneIn) { return Between(1, oneIn) == 1; }

    // Any double of the range, its ends and plain decimals of three places.
    double Amount(double least, double most) {
        switch (Between(0, 3)) {
        case 0:
            // A raw double with its full binary precision, which tests that the writer keeps every
            // digit needed to read back the same double.
            return std::uniform_real_distribution(least, most)(random_);
        case 1:
            // Gives a three-place decimal such as 42137 / 1000 = 42.137. The value is clamped into
            // the range, so a narrow range gets its end rather than a figure the reader would
            // refuse.
            return std::clamp(double(Between(1, 100000)) / 1000, least, most);
        case 2:
            return least;
        default:
            return most;
        }
    }

    // Yuan and fen, 0 to the most a price may be, or none.
    std::optional<double> Price() {
        // One price in five is left empty, which the file holds as null.
        if (Chance(5)) {
            return std::nullopt;
        }
        switch (Between(0, 3)) {
        case 0:
            return 0.0;
        case 1:
            return model::kPriceMost;
        case 2:
            // Any whole yuan up to 99999999 plus 0 to 99 fen: 1234 and 5 give 1234.05, and the
            // largest is 99999999.99.
            return double(Between(0, 99999999)) + double(Between(0, 99)) / 100;
        default:
            // Fen up to a thousand yuan: 123456 gives 1234.56.
            return double(Between(0, 100000)) / 100;
        }
    }

    // A price list as the editors allow: up to a few entries of each kind (once in a while the
    // most), each figure within its range, names of one to sixty characters, no recorder model
    // or disk size twice.
    model::PriceList Prices() {
        model::PriceList prices;
        // Each of the three lists draws its own count: once in twenty the most a list may hold,
        // otherwise 0 to 3 entries.
        const auto count = [this] {
            return Chance(20) ? int(model::kMostPriceEntries) : Between(0, 3);
        };
        // Text may come back empty or all spaces, which the reader refuses as a blank name, so the
        // draw repeats until IsBlankName no longer holds.
        const auto name = [this] {
            std::string text;
            while (model::IsBlankName(text)) {
                text = Text(model::kPriceModelMostCharacters);
            }
            return text;
        };
        for (int i = count(); i > 0; --i) {
            std::string chosen = name();
            // A model that SameModel matches with one already in the list is drawn again, since
            // the reader refuses two recorders of one model.
            while (std::any_of(prices.recorders.begin(), prices.recorders.end(),
                               [&chosen](const model::RecorderPrice& kind) {
                                   return model::SameModel(kind.model, chosen);
                               })) {
                chosen = name();
            }
            prices.recorders.push_back(
                {.model = chosen,
                 .channels = Between(model::kChannelsLeast, model::kChannelsMost),
                 .bandwidth = Amount(model::kBandwidthLeast, model::kBandwidthMost),
                 .bays = Between(model::kBaysLeast, model::kBaysMost),
                 .price = Price()});
        }
        for (int i = count(); i > 0; --i) {
            double tb = Amount(model::kDiskTbLeast, model::kDiskTbMost);
            // A size that DiskKind already finds in the list is drawn again, because the reader
            // refuses two disks of one size.
            while (model::DiskKind(prices, tb) != nullptr) {
                tb = Amount(model::kDiskTbLeast, model::kDiskTbMost);
            }
            prices.disks.push_back({.model = name(), .tb = tb, .price = Price()});
        }
        // Bases are picked by index into the model's own list of bases, so every basis it offers
        // can appear.
        const std::span<const model::PriceBasis> bases = model::PriceBases();
        for (int i = count(); i > 0; --i) {
            // Lines need no distinct names. Each gets a unit of up to the price-model length, a
            // random basis, and a quantity that is the most allowed one time in four and otherwise
            // 1 to the most. Its price may be empty.
            prices.lines.push_back({.name = name(),
                                    .unit = Text(model::kPriceModelMostCharacters),
                                    .per = bases[std::size_t(Between(0, int(bases.size()) - 1))],
                                    .quantity = Chance(4) ? model::kLineQuantityMost
                                                          : Between(1, model::kLineQuantityMost),
                                    .price = Price()});
        }
        // A third of the lists carry no tax; the rest take 0 to 100 in hundredths, so 1325 gives
        // 13.25, within the two places the reader allows.
        prices.taxPercent = Chance(3) ? 0 : double(Between(0, 10000)) / 100;
        return prices;
    }

    // The plan's own texts and the groups' names share the group name's length limit here.
    std::string Name() { return Text(model::kGroupNameMostCharacters); }

    // Any one line of up to `most` characters.
    std::string Text(std::size_t most) {
        QString name;
        // Length counts characters, not UTF-16 units or bytes: a character beyond the basic plane
        // is one step of the loop but two UTF-16 units in the string.
        const int length = Between(0, int(most));
        for (int i = 0; i < length; ++i) {
            char32_t c = 0;
            // Four equal-chance ranges are used: printable ASCII, CJK ideographs, the rest of the
            // basic plane below the surrogates, and the planes beyond it. Between them they
            // produce UTF-8 sequences of one to four bytes.
            switch (Between(0, 3)) {
            case 0:
                c = char32_t(Between(0x20, 0x7e));
                break;
            case 1:
                c = char32_t(Between(0x4e00, 0x9fff));
                break;
            case 2:
                c = char32_t(Between(0xa0, 0xd7ff));
                break;
            default:
                c = char32_t(Between(0x10000, 0x10ffff));
                break;
            }
            // Those a name may not hold: line separators, direction overrides, noncharacters.
            if (model::CharacterProblem(c) != model::FieldProblem::None) {
                // A refused character is swapped for an ideograph rather than dropped, which keeps
                // the drawn length.
                c = u'线';
            }
            // fromUcs4 turns a character beyond the basic plane into its surrogate pair.
            name += QString::fromUcs4(&c, 1);
        }
        return name.toStdString();
    }

    // Builds one camera group. Every draw stays within a list's own texts or its numeric range, so
    // SetChoice's result is not checked here.
    model::CameraGroup Group() {
        model::CameraGroup group;
        group.name = Name();
        if (Chance(2)) {
            group.location = Name();
        }
        // Lists with a numeric range (most above 0) take a number half the time and one of their
        // listed texts otherwise; lists without a range always take a listed text.
        for (const model::ListId list : model::ParameterLists()) {
            const model::OptionList& options = model::GetOptionList(list);
            const std::string choice =
                options.most > 0 && Chance(2)
                    ? std::to_string(Between(options.least, options.most))
                    : options.texts[std::size_t(Between(0, int(options.texts.size()) - 1))];
            model::SetChoice(group, list, choice);
        }
        group.eventRecording = Chance(2);
        group.eventShare = Between(model::kEventShareLeast, model::kEventShareMost);
        if (Chance(2)) {
            group.measuredBitrate = Amount(model::kBitrateLeast, model::kBitrateMost);
        }
        // In a third of the groups, events per day and seconds per event are set together.
        if (Chance(3)) {
            group.eventsPerDay = Between(model::kEventsPerDayLeast, model::kEventsPerDayMost);
            group.secondsPerEvent =
                Between(model::kSecondsPerEventLeast, model::kSecondsPerEventMost);
        }
        // A third of the groups get a sub-stream, filled through the field table's own setters.
        // Its amount fields are each set on a coin flip, and its list fields always take a listed
        // text or a number in range.
        if (Chance(3)) {
            model::SubStream stream;
            for (const model::SubStreamField& field : model::SubStreamFields()) {
                if (field.kind == model::SubStreamFieldKind::Amount) {
                    if (Chance(2)) {
                        field.putNumber(stream, Amount(field.least, field.most));
                    }
                    continue;
                }
                const model::OptionList& options = model::GetOptionList(field.list);
                field.putText(
                    stream,
                    options.most > 0
                        ? std::to_string(Between(options.least, options.most))
                        : options.texts[std::size_t(Between(0, int(options.texts.size()) - 1))]);
            }
            group.subStream = stream;
        }
        return group;
    }

    // The single engine every draw uses; its running state is why the order of draws fixes each
    // plan.
    std::mt19937 random_;
};

// The three-group site as written, parsed into a fresh object on each call so every caller edits
// its own copy.
QJsonObject SiteObject() {
    return QJsonDocument::fromJson(project::WriteProject(ThreeGroupSite())).object();
}

// Bytes for the reader from an edited object, produced by QJsonDocument's indented output rather
// than WriteProject, so the rows built on it test what the reader accepts, not the writer's
// layout.
QByteArray Bytes(const QJsonObject& root) {
    return QJsonDocument(root).toJson();
}

// The three-group site's file with one field of the file changed; an undefined value
// removes it.
QByteArray FileWith(QLatin1StringView key, const QJsonValue& value) {
    QJsonObject root = SiteObject();
    // kRemoved is an undefined value and takes the key out, which is how rows test a missing
    // field.
    if (value.isUndefined()) {
        root.remove(key);
    } else {
        root.insert(key, value);
    }
    return Bytes(root);
}

// Changes one field inside the recorder limits object and puts the whole object back into a fresh
// copy of the site, with the same remove-or-insert rule as FileWith.
QByteArray RecorderWith(QLatin1StringView key, const QJsonValue& value) {
    QJsonObject recorder = SiteObject().value(project::key::kRecorder).toObject();
    if (value.isUndefined()) {
        recorder.remove(key);
    } else {
        recorder.insert(key, value);
    }
    return FileWith(project::key::kRecorder, recorder);
}

// Group 1 is the first.
QByteArray GroupWith(int number, QLatin1StringView key, const QJsonValue& value) {
    // Only the named group changes and the others stay as the site wrote them, so a row's message
    // names that group by its 1-based number.
    QJsonArray groups = SiteObject().value(project::key::kGroups).toArray();
    QJsonObject group = groups.at(number - 1).toObject();
    if (value.isUndefined()) {
        group.remove(key);
    } else {
        group.insert(key, value);
    }
    groups.replace(number - 1, group);
    return FileWith(project::key::kGroups, groups);
}

// The file's own fields as a version before the eighth wrote them, without those it brought.
QJsonObject BeforeVersion8(QJsonObject root) {
    root.remove(stored::kStreamQuotas);
    root.remove(stored::kSettingsAppendix);
    return root;
}

// The same before the seventh.
QJsonObject BeforeVersion7(QJsonObject root) {
    root = BeforeVersion8(root);
    root.remove(stored::kRecorderModel);
    root.remove(stored::kComparisonAppendix);
    root.remove(stored::kPrices);
    return root;
}

// A file as a version before this one wrote it: that version's number, and none of the fields
// later ones brought to the file's own object and its recorders' object.
QJsonObject OfVersion(const QByteArray& file, int version) {
    // Strips fields of the file's own object and the recorder object only. A group's fields stay
    // as they are, so a row can put a later group field, such as a note or a place, into an older
    // file and expect it refused by name.
    QJsonObject root = BeforeVersion7(QJsonDocument::fromJson(file).object());
    QJsonObject recorder = root.value(project::key::kRecorder).toObject();
    recorder.remove(stored::kSeparateDays);
    root.insert(project::key::kRecorder, recorder);
    // The version is set last, over whatever number the written file held.
    root.insert(project::key::kVersion, version);
    return root;
}

// Sentinels for the helpers: kRemoved takes a key out, while kNull writes a JSON null, which
// several rows expect to be refused differently from a missing key.
const QJsonValue kRemoved(QJsonValue::Undefined);
const QJsonValue kNull(QJsonValue::Null);

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table that its
// namesake then runs once per row.
class ProjectFormatTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Rows for the byte-exact round trip: an empty plan, the sample sites, each optional field
    // both present and absent, the ends of each range, awkward and longest texts, and the fullest
    // price list.
    void savedPlanReadsBackToTheByte_data() {
        QTest::addColumn<model::SitePlan>("plan");
        QTest::addRow("empty plan") << model::SitePlan{};
        QTest::addRow("three-group site") << ThreeGroupSite();

        // Measured bitrates of a few digits, a small fraction and the least allowed, one per
        // group.
        model::SitePlan measured = ThreeGroupSite();
        measured.groups[0].measuredBitrate = 4.096;
        measured.groups[1].measuredBitrate = 0.1;
        measured.groups[2].measuredBitrate = model::kBitrateLeast;
        QTest::addRow("measured bitrates") << measured;

        // Bays are left empty while the other limits are set, together with a half-terabyte disk,
        // so the writer's form for an empty limit sits beside numbers.
        model::SitePlan limits = ThreeGroupSite();
        limits.fields.recorder = {
            .channels = 64, .bandwidth = 256.5, .bays = std::nullopt, .hotSpares = 2};
        limits.fields.diskTb = 0.5;
        QTest::addRow("some recorder limits, no bays") << limits;

        model::SitePlan fixed = ThreeGroupSite();
        fixed.fields.reservePercent = 20;
        fixed.fields.disksPerRecorder = 12;
        fixed.fields.recorderCount = 3;
        QTest::addRow("reserve, disks per recorder and recorder count") << fixed;
        // The same plan with only the count of recorders, showing that the two figures are stored
        // independently.
        fixed.fields.disksPerRecorder = std::nullopt;
        QTest::addRow("recorder count without disks per recorder") << fixed;
        model::SitePlan signed_ = ThreeGroupSite();
        signed_.fields.company = "安防工程有限公司";
        signed_.fields.planNumber = "SV-2026-118";
        QTest::addRow("company and plan number") << signed_;
        QTest::addRow("places, days kept apart") << PlacedSite();
        model::SitePlan onePlace = ThreeGroupSite();
        // The limit minus one of ASCII letters, plus one ideograph, makes exactly the limit in
        // characters but two more than that in UTF-8 bytes, so a limit counted in bytes would
        // refuse it.
        onePlace.groups[2].location =
            std::string(model::kGroupLocationMostCharacters - 1, 'B') + "栋";
        QTest::addRow("one place of forty characters") << onePlace;

        model::SitePlan none = ThreeGroupSite();
        // An empty recorder struct and a disk size of 0, so every limit is absent rather than a
        // figure.
        none.fields.recorder = {};
        none.fields.diskTb = 0;
        QTest::addRow("no limits, no disk size") << none;

        model::SitePlan edges = ThreeGroupSite();
        // Numeric lists get their largest number on group 1 and their smallest on group 2.
        // QCOMPARE here fails the data function itself if SetChoice rejects an edge.
        for (const model::ListId list : model::ParameterLists()) {
            const model::OptionList& options = model::GetOptionList(list);
            if (options.most > 0) {
                QCOMPARE(model::SetChoice(edges.groups[0], list, std::to_string(options.most)),
                         model::ChoiceProblem::None);
                QCOMPARE(model::SetChoice(edges.groups[1], list, std::to_string(options.least)),
                         model::ChoiceProblem::None);
            }
        }
        edges.groups[0].eventRecording = true;
        edges.groups[0].eventShare = model::kEventShareLeast;
        edges.groups[1].eventShare = 37; // kept while continuous, for a switch back to events
        // Each recorder limit is set at one end of its range.
        edges.fields.recorder = {.channels = model::kChannelsMost,
                                 .bandwidth = model::kBandwidthLeast,
                                 .bays = model::kBaysMost,
                                 .hotSpares = model::kHotSparesMost};
        edges.fields.layoutIndex = 5;
        edges.fields.reservePercent = model::kReservePercentMost;
        edges.fields.disksPerRecorder = model::kDisksPerRecorderMost;
        edges.fields.recorderCount = model::kRecorderCountMost;
        QTest::addRow("edges of every range") << edges;
        // The same edges with the three recorder figures at their least, so both ends of each
        // figure appear across the two rows.
        edges.fields.reservePercent = model::kReservePercentLeast;
        edges.fields.disksPerRecorder = model::kDisksPerRecorderLeast;
        edges.fields.recorderCount = model::kRecorderCountLeast;
        QTest::addRow("least reserve, disks per recorder and recorder count") << edges;

        // One row per awkward name, labelled by its index.
        for (qsizetype i = 0; i < kAwkwardNames.size(); ++i) {
            QTest::addRow("awkward names %d", int(i)) << PlanWithNames(kAwkwardNames[i]);
        }

        // Characters, not UTF-16 units: a hundred emoji are a hundred characters.
        model::SitePlan longest = PlanWithNames(QString(40, u'名'));
        // Each emoji is two UTF-16 units and four UTF-8 bytes, so a limit's worth of them is twice
        // the limit in QString length, yet the text must still be accepted.
        longest.fields.customer =
            QString(u"😀"_s).repeated(int(model::kHandOverMostCharacters)).toStdString();
        longest.fields.site =
            QString(u"𠀋"_s).repeated(int(model::kHandOverMostCharacters)).toStdString();
        // Plain ASCII at the limit beside the emoji, so a one-byte text and a four-byte text, each
        // at the limit, both round-trip.
        longest.fields.author = std::string(model::kHandOverMostCharacters, 'a');
        longest.groups[0].name = QString(u"😀"_s).repeated(40).toStdString();
        longest.fields.company = std::string(model::kHandOverMostCharacters, 'c');
        longest.fields.planNumber = QString(u"号"_s).repeated(40).toStdString();
        QTest::addRow("longest texts") << longest;

        model::SitePlan exact = ThreeGroupSite();
        // Digits a float would lose: 12345.678 and 4.0000001 must come back as the same doubles
        // and be written with the same digits.
        exact.fields.diskTb = 12345.678;
        exact.groups[0].measuredBitrate = 4.0000001;
        QTest::addRow("numbers beyond single precision") << exact;
        // The same plan pushed to the top of each number's range, and in the next row to the
        // bottom.
        exact.fields.diskTb = model::kDiskTbMost;
        exact.groups[0].measuredBitrate = model::kBitrateMost;
        exact.fields.recorder.bandwidth = model::kBandwidthMost;
        QTest::addRow("numbers at the ends of their ranges") << exact;
        exact.fields.diskTb = model::kDiskTbLeast;
        exact.groups[0].measuredBitrate = model::kBitrateLeast;
        exact.fields.recorder.bandwidth = model::kBandwidthLeast;
        QTest::addRow("numbers at the starts of their ranges") << exact;

        QTest::addRow("the factory quoted") << FactoryQuote();
        // The quote with one entry of each kind unpriced, no model chosen and the comparison
        // appendix on, so nulls and a true flag must survive the round trip.
        model::SitePlan unpriced = FactoryQuote();
        unpriced.fields.prices.recorders[0].price = std::nullopt;
        unpriced.fields.prices.disks[0].price = std::nullopt;
        unpriced.fields.prices.lines[0].price = std::nullopt;
        unpriced.fields.recorderModel.clear();
        unpriced.fields.comparisonAppendix = true;
        QTest::addRow("kinds without prices, no model chosen, the layouts appended") << unpriced;
        model::SitePlan taxOnly = ThreeGroupSite();
        // A tax with no entries is enough for the price list to be written and read back.
        taxOnly.fields.prices.taxPercent = 6;
        QTest::addRow("a tax and no entries") << taxOnly;
        model::SitePlan modelOnly = ThreeGroupSite();
        modelOnly.fields.recorderModel = "NVR-16";
        QTest::addRow("a recorder model without a price list") << modelOnly;

        // Fills the price list to its most entries, using the longest distinct names and the
        // largest figures, then sets one recorder and one disk to the least, so both ends of each
        // range meet in one file.
        model::SitePlan most = FactoryQuote();
        model::PriceList& prices = most.fields.prices;
        // Models of sixty characters, each its own: no list holds a model or a disk size twice.
        const auto longestOf = [](std::size_t i) {
            // Three fewer emoji than the limit, plus a three-digit zero-padded index, give exactly
            // the limit in characters with each name its own: longestOf(7) ends in 007.
            const QString name = QString(u"😀"_s).repeated(model::kPriceModelMostCharacters - 3) +
                                 u"%1"_s.arg(i, 3, 10, QChar(u'0'));
            return name.toStdString();
        };
        const std::string longestModel = longestOf(0);
        prices.recorders.clear();
        prices.disks.clear();
        for (std::size_t i = 0; i < model::kMostPriceEntries; ++i) {
            prices.recorders.push_back({.model = longestOf(i),
                                        .channels = model::kChannelsMost,
                                        .bandwidth = model::kBandwidthMost,
                                        .bays = model::kBaysMost,
                                        .price = model::kPriceMost});
            // Disk sizes step down by one terabyte from the largest, so no two of them match.
            prices.disks.push_back(
                {.model = longestOf(i), .tb = model::kDiskTbMost - double(i), .price = 0.01});
        }
        // The second recorder drops to the least of each figure, with a one-letter model and a
        // price of 0, and the second disk drops to the least size.
        prices.recorders[1] = {.model = "N",
                               .channels = model::kChannelsLeast,
                               .bandwidth = model::kBandwidthLeast,
                               .bays = model::kBaysLeast,
                               .price = 0};
        prices.disks[1].tb = model::kDiskTbLeast;
        prices.lines.clear();
        for (std::size_t i = 0; i < model::kMostPriceEntries; ++i) {
            // Bases cycle in turn, so with more lines than bases every basis appears. Quantities
            // alternate between the most and 1, and every line shares one name, since lines may
            // repeat a name.
            const model::PriceBasis per = model::PriceBases()[i % model::PriceBases().size()];
            prices.lines.push_back({.name = longestModel,
                                    .unit = std::string(model::kPriceModelMostCharacters, 'u'),
                                    .per = per,
                                    .quantity = i % 2 == 0 ? model::kLineQuantityMost : 1,
                                    .price = 12345.67});
        }
        prices.taxPercent = model::kTaxPercentMost;
        most.fields.recorderModel = longestModel;
        QTest::addRow("the most entries, the longest names, the ends of every range") << most;
    }

    // A number in the file is the number the plan holds, to the last digit the file gives.
    void numbersAreKeptAsWritten_data() {
        QTest::addColumn<QString>("written");
        QTest::addRow("12345.678") << u"12345.678"_s;
        QTest::addRow("99999.9999") << u"99999.9999"_s;
        QTest::addRow("0.001") << u"0.001"_s;
        QTest::addRow("8") << u"8"_s;
    }

    void numbersAreKeptAsWritten() {
        QFETCH(QString, written);
        // Writes 1234 as the disk size, then swaps those digits for the row's text in the bytes,
        // so the reader sees the number exactly as the row spells it.
        QByteArray bytes = FileWith(stored::kDiskTb, 1234);
        bytes.replace("1234", written.toUtf8());
        const project::ProjectReadResult read = project::ReadProject(bytes);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QCOMPARE(read.plan->fields.diskTb, written.toDouble());
        // The comma keeps a longer number from passing: for the row 8, a written 80 would
        // otherwise match. The writer must give back the written digits, not a longer expansion of
        // the double.
        const QByteArray field = "\"diskTb\": " + written.toUtf8() + ",";
        QVERIFY(project::WriteProject(*read.plan).contains(field));
    }

    // Beyond the plan comparing equal, a second write must give the same bytes. That holds only if
    // the writer is deterministic and reading keeps everything the writer put in. A successful
    // read must also carry no message.
    void savedPlanReadsBackToTheByte() {
        QFETCH(model::SitePlan, plan);
        const QByteArray bytes = project::WriteProject(plan);
        const project::ProjectReadResult read = project::ReadProject(bytes);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(read.message.isEmpty());
        QVERIFY(*read.plan == plan);
        QCOMPARE(project::WriteProject(*read.plan), bytes);
    }

    void randomPlansReadBackToTheByte() {
        // The seed goes into every failure message beside the plan's index, so a failing plan can
        // be rebuilt by running the generator up to that index.
        constexpr std::uint32_t kSeed = 20240611;
        RandomPlans plans(kSeed);
        for (int i = 0; i < 300; ++i) {
            const model::SitePlan plan = plans.Next();
            const QByteArray bytes = project::WriteProject(plan);
            const project::ProjectReadResult read = project::ReadProject(bytes);
            const QString where = u"plan %1 of seed %2: "_s.arg(i).arg(kSeed);
            QVERIFY2(read.plan, qPrintable(where + Describe(read)));
            QVERIFY2(*read.plan == plan, qPrintable(where + u"read back differently"_s));
            QVERIFY2(project::WriteProject(*read.plan) == bytes,
                     qPrintable(where + u"written back differently"_s));
        }
    }

    // The files of this version that the program writes today: a later program must still
    // read them, and this one must still write them, byte for byte.
    void fileOfThisVersionStaysTheSame_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<model::SitePlan>("plan");
        QTest::addRow("three-group site") << u"three_group_site.sorvanta"_s << ThreeGroupSite();
        QTest::addRow("places, days kept apart") << u"placed_site.sorvanta"_s << PlacedSite();
        QTest::addRow("clips and sub-streams") << u"two_stream_site.sorvanta"_s << TwoStreamSite();
        QTest::addRow("the factory quoted") << u"factory_quote.sorvanta"_s << FactoryQuote();
    }

    // A stored file must read to its sample plan, and the sample plan must write that file's exact
    // bytes. The last check ties each file to kFormatVersion, so raising the version fails here
    // until the files are written anew.
    void fileOfThisVersionStaysTheSame() {
        QFETCH(QString, file);
        QFETCH(model::SitePlan, plan);
        QFile stored(QFINDTESTDATA(file));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray bytes = stored.readAll();
        const project::ProjectReadResult read = project::ReadProject(bytes);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(*read.plan == plan);
        QCOMPARE(project::WriteProject(plan), bytes);
        QCOMPARE(QJsonDocument::fromJson(bytes).object().value(project::key::kVersion).toInt(),
                 project::kFormatVersion);
    }

    // A file of an earlier version opens with no places and days not kept apart, and is
    // written back as a file of this version.
    void olderFileIsWrittenBackAsThisVersion_data() {
        QTest::addColumn<QString>("file");
        QTest::addRow("version 2") << u"version2/three_group_site.sorvanta"_s;
        QTest::addRow("version 3") << u"version3/three_group_site.sorvanta"_s;
        QTest::addRow("version 4") << u"version4/three_group_site.sorvanta"_s;
        QTest::addRow("version 5") << u"version5/three_group_site.sorvanta"_s;
        QTest::addRow("version 6") << u"version6/three_group_site.sorvanta"_s;
        QTest::addRow("version 7") << u"version7/three_group_site.sorvanta"_s;
    }

    // Each older file must hold the three-group site. After the checks that later fields are at
    // their start-up values, its plan is written and compared with the current version's file of
    // the same site.
    void olderFileIsWrittenBackAsThisVersion() {
        QFETCH(QString, file);
        QFile older(QFINDTESTDATA(file));
        QVERIFY(older.open(QIODevice::ReadOnly));
        const project::ProjectReadResult read = project::ReadProject(older.readAll());
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(!read.plan->fields.separateDays);
        QVERIFY(read.plan->fields.prices == model::PriceList{});
        QVERIFY(read.plan->fields.recorderModel.empty());
        QVERIFY(!read.plan->fields.comparisonAppendix);
        QVERIFY(!read.plan->fields.streamQuotas);
        QVERIFY(!read.plan->fields.settingsAppendix);
        for (const model::CameraGroup& group : read.plan->groups) {
            QVERIFY(group.location.empty());
        }
        QFile current(QFINDTESTDATA("three_group_site.sorvanta"));
        QVERIFY(current.open(QIODevice::ReadOnly));
        QCOMPARE(project::WriteProject(*read.plan), current.readAll());
    }

    // A file of version 7 with sub-streams opens with each group's two streams rolling over
    // together, as its recorders kept them, and sized so: the sub-stream's 90 days hold both.
    void version7SubStreamsRollOverTogether() {
        QFile older(QFINDTESTDATA("version7/two_stream_site.sorvanta"));
        QVERIFY(older.open(QIODevice::ReadOnly));
        const project::ProjectReadResult read = project::ReadProject(older.readAll());
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(!read.plan->fields.streamQuotas);
        // At least one group's sub-stream must keep more days than its main stream. What the plan
        // made of that pair must then survive a write and a read of this version.
        QVERIFY(std::any_of(read.plan->groups.begin(), read.plan->groups.end(),
                            [](const model::CameraGroup& group) {
                                return group.subStream && group.subStream->days > group.days;
                            }));
        // The write is parsed and serialised again through QJsonDocument before the second read,
        // so this check is on content, not layout.
        const QJsonObject written =
            QJsonDocument::fromJson(project::WriteProject(*read.plan)).object();
        QCOMPARE(written.value(project::key::kVersion).toInt(), project::kFormatVersion);
        const project::ProjectReadResult again =
            project::ReadProject(QJsonDocument(written).toJson());
        QVERIFY2(again.plan, qPrintable(Describe(again)));
        QVERIFY(*again.plan == *read.plan);
    }

    // The disks' class is kept when it is not the start-up one, and a file without it holds
    // the start-up one; a field left out of it holds its own start-up figure.
    void diskClassIsKeptWhenNotTheStartUpOne() {
        // The start-up disk class is not written at all: no key named disk appears in the file.
        QVERIFY(!project::WriteProject(ThreeGroupSite()).contains("\"disk\""));
        model::SitePlan plan = ThreeGroupSite();
        // The second preset, whose three fields the checks below expect as written.
        plan.fields.disk = model::DiskPresets()[1].disk;
        const QByteArray written = project::WriteProject(plan);
        const QJsonObject disk =
            QJsonDocument::fromJson(written).object().value(u"disk"_s).toObject();
        QCOMPARE(disk.value(u"workloadTbYear"_s).toDouble(), 550.0);
        QCOMPARE(disk.value(u"ureExponent"_s).toInt(), 15);
        QCOMPARE(disk.value(u"rebuildMBs"_s).toDouble(), 150.0);
        const project::ProjectReadResult read = project::ReadProject(written);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(*read.plan == plan);

        // A disk object holding only one field. The reader fills the others from a default-built
        // DiskClass, so the expected value starts from one and sets the same field.
        const project::ProjectReadResult partial = project::ReadProject(
            FileWith(QLatin1StringView("disk"), QJsonObject{{u"ureExponent"_s, 15}}));
        QVERIFY2(partial.plan, qPrintable(Describe(partial)));
        model::DiskClass expected;
        expected.ureExponent = 15;
        QVERIFY(partial.plan->fields.disk == expected);
    }

    // A plan without a quote is written as before there were prices: no list, no model; one
    // with a list keeps it whole, with every line's quantity and a null for each missing price.
    void aQuoteIsKeptWhenGiven() {
        const QByteArray plain = project::WriteProject(FactorySite());
        QVERIFY(!plain.contains("\"prices\""));
        QVERIFY(!plain.contains("\"recorderModel\""));
        // The appendix flag is written even when false, unlike the price list and the model, which
        // are left out when absent.
        QVERIFY(plain.contains("\"comparisonAppendix\": false"));

        model::SitePlan quoted = FactoryQuote();
        quoted.fields.prices.lines.push_back({.name = "线材",
                                              .unit = "项",
                                              .per = model::PriceBasis::Fixed,
                                              .quantity = 3,
                                              .price = std::nullopt});
        // The written lines array holds two entries, so the pushed line is the second. The first
        // is by camera with a quantity of 1, and the pushed one is fixed, with 3 and a null price.
        const QJsonObject root = QJsonDocument::fromJson(project::WriteProject(quoted)).object();
        QCOMPARE(root.value(stored::kRecorderModel).toString(), u"NVR-32-8"_s);
        const QJsonObject prices = root.value(stored::kPrices).toObject();
        QCOMPARE(prices.value(u"taxPercent"_s).toDouble(), 13.0);
        const QJsonArray lines = prices.value(u"lines"_s).toArray();
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).toObject().value(u"per"_s).toString(), u"camera"_s);
        QCOMPARE(lines.at(0).toObject().value(u"quantity"_s).toInt(), 1);
        QCOMPARE(lines.at(1).toObject().value(u"per"_s).toString(), u"fixed"_s);
        QCOMPARE(lines.at(1).toObject().value(u"quantity"_s).toInt(), 3);
        QVERIFY(lines.at(1).toObject().value(u"price"_s).isNull());
        const QJsonObject recorder = prices.value(u"recorders"_s).toArray().at(0).toObject();
        QCOMPARE(recorder.value(u"channels"_s).toInt(), 32);
        QCOMPARE(recorder.value(u"price"_s).toDouble(), 6800.0);
        QCOMPARE(prices.value(u"disks"_s).toArray().at(0).toObject().value(u"tb"_s).toDouble(),
                 8.0);
    }

    // A group's place is kept in the file when it has one, and only then.
    void aPlaceIsKeptWhenGiven() {
        // separateDays is written as a boolean whether it is true or false, while a place is
        // written only for a group that has one.
        const QByteArray written = project::WriteProject(PlacedSite());
        model::SitePlan onePlace = ThreeGroupSite();
        onePlace.groups[2].location = "门卫室";
        const QJsonArray groups = QJsonDocument::fromJson(project::WriteProject(onePlace))
                                      .object()
                                      .value(project::key::kGroups)
                                      .toArray();
        QVERIFY(!groups.at(0).toObject().contains(stored::kLocation));
        QCOMPARE(groups.at(2).toObject().value(stored::kLocation).toString(), u"门卫室"_s);
        QVERIFY(!project::WriteProject(ThreeGroupSite()).contains("\"location\""));
        QVERIFY(written.contains("\"separateDays\": true"));
        QVERIFY(project::WriteProject(ThreeGroupSite()).contains("\"separateDays\": false"));
    }

    // Every text of every list and counts beyond the lists' own texts, as the program wrote
    // them when a group kept its choices as texts (the file's version number aside): held as
    // entries and numbers, the plan reads back the same and is written back to the byte.
    void everyKindOfChoiceIsWrittenAsBefore() {
        QFile file(QFINDTESTDATA("every_choice.sorvanta"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        const project::ProjectReadResult read = project::ReadProject(stored);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(*read.plan == EveryChoiceSite());
        // Both the sample plan and the plan read from the file must write exactly the stored
        // bytes.
        QCOMPARE(project::WriteProject(EveryChoiceSite()), stored);
        QCOMPARE(project::WriteProject(*read.plan), stored);
    }

    // A group's note is kept in the file when it holds one, and only then: a plan without
    // notes is written as before notes were.
    void aNoteIsKeptWhenGiven() {
        model::SitePlan noted = ThreeGroupSite();
        noted.groups[1].note = "东门岗亭，夜间红外";
        const QByteArray written = project::WriteProject(noted);
        const project::ProjectReadResult read = project::ReadProject(written);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(*read.plan == noted);
        const QJsonArray groups =
            QJsonDocument::fromJson(written).object().value(project::key::kGroups).toArray();
        // Group 1 has no note and so no note key, while group 2's note is written as given.
        QVERIFY(!groups.at(0).toObject().contains(u"note"_s));
        QCOMPARE(groups.at(1).toObject().value(u"note"_s).toString(), u"东门岗亭，夜间红外"_s);
        QVERIFY(!project::WriteProject(ThreeGroupSite()).contains("\"note\""));
    }

    // Files of this version written before the reserve, the disks per recorder and the count
    // of recorders were stored: each missing one is its default, the others are kept.
    void fieldsAddedLaterMayBeMissing_data() {
        using stored::kDisksPerRecorder, stored::kRecorderCount, stored::kReservePercent;
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<model::SitePlan>("plan");
        model::SitePlan fixed = ThreeGroupSite();
        fixed.fields.reservePercent = 20;
        fixed.fields.disksPerRecorder = 12;
        fixed.fields.recorderCount = 3;
        // The plan with all three recorder figures set, written once; the lambda copies it and
        // removes keys from the recorder object only.
        const QJsonObject written = QJsonDocument::fromJson(project::WriteProject(fixed)).object();
        const auto without = [&written](std::initializer_list<QLatin1StringView> keys) {
            QJsonObject root = written;
            QJsonObject recorder = root.value(project::key::kRecorder).toObject();
            for (const QLatin1StringView key : keys) {
                recorder.remove(key);
            }
            root.insert(project::key::kRecorder, recorder);
            return Bytes(root);
        };

        model::SitePlan expected = fixed;
        expected.fields.reservePercent = 0;
        QTest::addRow("no reserve") << without({kReservePercent}) << expected;
        expected = fixed;
        expected.fields.disksPerRecorder = std::nullopt;
        QTest::addRow("no disks per recorder") << without({kDisksPerRecorder}) << expected;
        expected = fixed;
        expected.fields.recorderCount = std::nullopt;
        QTest::addRow("no recorder count") << without({kRecorderCount}) << expected;
        // Without all three figures the plan equals the plain three-group site. So `fixed` differs
        // from that site in these fields alone, and the defaults are a reserve of 0 and no figure
        // for the other two.
        QTest::addRow("none of the three")
            << without({kReservePercent, kDisksPerRecorder, kRecorderCount}) << ThreeGroupSite();
        // PlacedSite with separateDays dropped from its recorder object must read back as
        // PlacedSite with days not kept apart.
        QJsonObject apart = QJsonDocument::fromJson(project::WriteProject(PlacedSite())).object();
        QJsonObject apartRecorder = apart.value(project::key::kRecorder).toObject();
        apartRecorder.remove(stored::kSeparateDays);
        apart.insert(project::key::kRecorder, apartRecorder);
        expected = PlacedSite();
        expected.fields.separateDays = false;
        QTest::addRow("days apart not said") << Bytes(apart) << expected;

        QFile file(QFINDTESTDATA("version2_early/three_group_site.sorvanta"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray early = file.readAll();
        // Guards the sample itself: this early file must truly lack the reserve, or the row would
        // prove nothing.
        QVERIFY(!early.contains(kReservePercent.data()));
        QTest::addRow("the three-group site as saved then") << early << ThreeGroupSite();
        // Version 2 as written last, before a group held a note: every group's note empty.
        QFile second(QFINDTESTDATA("version2/three_group_site.sorvanta"));
        QVERIFY(second.open(QIODevice::ReadOnly));
        QTest::addRow("version 2, before notes") << second.readAll() << ThreeGroupSite();
        QFile third(QFINDTESTDATA("version3/three_group_site.sorvanta"));
        QVERIFY(third.open(QIODevice::ReadOnly));
        QTest::addRow("version 3, before places") << third.readAll() << ThreeGroupSite();
        // The factory the window's and the exports' tests open, written before it was quoted.
        QFile factory(QFINDTESTDATA("factory.sorvanta"));
        QVERIFY(factory.open(QIODevice::ReadOnly));
        QTest::addRow("the factory, not quoted") << factory.readAll() << FactorySite();
    }

    void fieldsAddedLaterMayBeMissing() {
        QFETCH(QByteArray, bytes);
        QFETCH(model::SitePlan, plan);
        const project::ProjectReadResult read = project::ReadProject(bytes);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(*read.plan == plan);
    }

    void filesWrittenOtherwiseRead_data() {
        QTest::addColumn<QByteArray>("bytes");
        // Three byte-level variants of one file, each of which must read as the three-group site:
        // compact on one line, with a UTF-8 byte order mark before the brace, and with CR LF line
        // ends.
        const QByteArray written = project::WriteProject(ThreeGroupSite());
        QTest::addRow("on one line")
            << QJsonDocument::fromJson(written).toJson(QJsonDocument::Compact);
        QTest::addRow("with a byte order mark") << "\xEF\xBB\xBF" + written;
        QTest::addRow("with CR LF line ends") << QByteArray(written).replace("\n", "\r\n");
    }

    void filesWrittenOtherwiseRead() {
        QFETCH(QByteArray, bytes);
        const project::ProjectReadResult read = project::ReadProject(bytes);
        QVERIFY2(read.plan, qPrintable(Describe(read)));
        QVERIFY(*read.plan == ThreeGroupSite());
    }

    // Each row holds bytes and the one message the reader must give. Most rows start from the
    // three-group site with a single change, so the message shows which check fired.
    void badFileIsRefusedWithItsMessage_data() {
        using project::key::kFormat, project::key::kGroups, project::key::kRecorder,
            project::key::kVersion;
        // A group's keys as the files hold them.
        const auto kName = QLatin1StringView("name");
        const auto kEventRecording = QLatin1StringView("eventRecording");
        const auto kEventShare = QLatin1StringView("eventShare");
        const auto kMeasuredBitrate = QLatin1StringView("measuredBitrate");
        using stored::kBandwidth, stored::kBays, stored::kChannels, stored::kCustomer,
            stored::kDiskTb, stored::kHotSpares, stored::kLayout, stored::kReservePercent,
            stored::kDisksPerRecorder, stored::kRecorderCount;
        // Keys of a group's choices as stored, used by the GroupWith rows.
        const auto cameras = QLatin1StringView("cameras");
        const auto days = QLatin1StringView("days");
        const auto hours = QLatin1StringView("hours");
        const auto codec = QLatin1StringView("codec");
        const auto resolution = QLatin1StringView("resolution");
        const auto frames = QLatin1StringView("frames");

        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");

        // Padded with spaces to one byte past kMostFileBytes. It is still valid JSON, so only the
        // size limit can refuse it.
        QByteArray padded = project::WriteProject(ThreeGroupSite());
        padded.append(QByteArray(project::kMostFileBytes + 1 - padded.size(), ' '));
        QTest::addRow("over 16 MiB") << padded << u"文件大于16 MiB，不是Sorvanta方案文件"_s;
        // Cut-off and malformed JSON; the messages carry the line and column where the parser
        // stopped.
        QTest::addRow("not JSON") << QByteArray("{\"format\": \"sorvanta-project\",")
                                  << u"文件不是有效的JSON：对象没有结束（第1行第31列）"_s;
        QTest::addRow("not JSON, second line")
            << QByteArray("{\n  \"客户\" 1}")
            << u"文件不是有效的JSON：字段名后缺少冒号（第2行第9列）"_s;
        // An invalid byte inside a string, and UTF-16 with its byte order mark, both get the
        // encoding message rather than a JSON one.
        QTest::addRow("not UTF-8")
            << QByteArray("{\"customer\": \"\xff\"}") << u"文件不是UTF-8编码的方案文件"_s;
        QTest::addRow("UTF-16 with its byte order mark")
            << QByteArray("\xFF\xFE{\0}\0", 6) << u"文件不是UTF-8编码的方案文件"_s;
        // NULs that run to the end of the file after a complete object are reported as extra
        // bytes, with their count and where they start. A NUL followed by other bytes, UTF-16
        // without a byte order mark and a lone NUL get the encoding message instead.
        QTest::addRow("a NUL at the end")
            << QByteArray("{\n}\n\0", 5) << u"文件末尾有多余的字节（第3行第1列起，1个空字节）"_s;
        QTest::addRow("NULs after the last brace")
            << QByteArray("{\"format\": \"sorvanta-project\"}\0\0\0", 33)
            << u"文件末尾有多余的字节（第1行第31列起，3个空字节）"_s;
        QTest::addRow("a NUL within")
            << QByteArray("{}\0\n", 4) << u"文件不是UTF-8编码的方案文件"_s;
        QTest::addRow("UTF-16 without a byte order mark")
            << QByteArray("{\0}\0", 4) << u"文件不是UTF-8编码的方案文件"_s;
        QTest::addRow("NUL alone") << QByteArray("\0", 1) << u"文件不是UTF-8编码的方案文件"_s;
        // An empty file, and valid JSON that is not an object of the project format, get different
        // messages.
        QTest::addRow("empty file") << QByteArray() << u"文件是空的"_s;
        QTest::addRow("JSON array") << QByteArray("[]") << u"这不是Sorvanta方案文件"_s;
        QTest::addRow("no format name")
            << FileWith(kFormat, kRemoved) << u"这不是Sorvanta方案文件"_s;
        QTest::addRow("another format")
            << FileWith(kFormat, u"sorvanta-settings"_s) << u"这不是Sorvanta方案文件"_s;
        // The version's checks, by kind of value: missing, not a number, not whole, zero, and
        // newer than this program reads.
        QTest::addRow("no version") << FileWith(kVersion, kRemoved) << u"文件缺少格式版本"_s;
        QTest::addRow("version as text") << FileWith(kVersion, u"1"_s) << u"格式版本应为数字"_s;
        QTest::addRow("version not whole") << FileWith(kVersion, 1.5) << u"格式版本“1.5”无效"_s;
        QTest::addRow("version 0") << FileWith(kVersion, 0) << u"格式版本“0”无效"_s;
        QTest::addRow("newer version")
            << FileWith(kVersion, 9) << u"此文件的格式版本为9，需要更新版本的Sorvanta才能打开"_s;
        const auto note = QLatin1StringView("note");
        // Notes allow 100 characters, so 101 is refused with the group's number.
        QTest::addRow("a note over 100 characters")
            << GroupWith(1, note, QString(101, u'注')) << u"第1个分组的备注超过100个字符"_s;
        // A note put into a file set back to version 2 is refused as unknown there.
        QJsonObject older = OfVersion(GroupWith(2, note, u"东门"_s), 2);
        QTest::addRow("a note in a file of version 2")
            << Bytes(older)
            << u"第2个分组含有此版本不认识的字段“note”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        using stored::kLocation, stored::kSeparateDays;
        QTest::addRow("a place over 40 characters")
            << GroupWith(3, kLocation, QString(41, u'位')) << u"第3个分组的位置超过40个字符"_s;
        QTest::addRow("a place with a line break")
            << GroupWith(1, kLocation, u"A栋\n机房"_s)
            << u"第1个分组的位置含有换行符、制表符或其他控制字符"_s;
        QTest::addRow("a place as a number")
            << GroupWith(2, kLocation, 3) << u"第2个分组的位置应为文字"_s;
        // A place in a version 3 file is likewise refused as unknown.
        const QJsonObject placedV3 = OfVersion(GroupWith(2, kLocation, u"门卫室"_s), 3);
        QTest::addRow("a place in a file of version 3")
            << Bytes(placedV3)
            << u"第2个分组含有此版本不认识的字段“location”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        // BeforeVersion7 is used here rather than OfVersion, which would strip the separateDays
        // just put in.
        QJsonObject apartV3 =
            BeforeVersion7(QJsonDocument::fromJson(RecorderWith(kSeparateDays, true)).object());
        apartV3.insert(kVersion, 3);
        QTest::addRow("days apart in a file of version 3")
            << Bytes(apartV3)
            << u"录像机限制含有此版本不认识的字段“separateDays”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        const auto events = QLatin1StringView("eventsPerDay");
        const auto seconds = QLatin1StringView("secondsPerEvent");
        const auto sub = QLatin1StringView("subStream");
        // Clip fields: counts that must be whole numbers inside their ranges.
        QTest::addRow("negative events")
            << GroupWith(3, events, -1) << u"第3个分组的每天事件次数“-1”不在0到86400之间"_s;
        QTest::addRow("seconds over a day")
            << GroupWith(3, seconds, 86401) << u"第3个分组的每次录像秒数“86401”不在1到86400之间"_s;
        QTest::addRow("events not whole")
            << GroupWith(3, events, 2.5) << u"第3个分组的每天事件次数“2.5”不是整数"_s;
        // A valid sub-stream object whose values are texts like a group's choices, with a null
        // bitrate; streamWith changes or removes one of its keys for each row.
        const QJsonObject stream{{u"resolution"_s, u"D1 (704x480)"_s},
                                 {u"frames"_s, u"6"_s},
                                 {u"measuredBitrate"_s, kNull},
                                 {u"days"_s, u"90"_s}};
        const auto streamWith = [&stream](const QString& key, const QJsonValue& value) {
            QJsonObject changed = stream;
            if (value.isUndefined()) {
                changed.remove(key);
            } else {
                changed.insert(key, value);
            }
            return changed;
        };
        QTest::addRow("a sub-stream resolution not in the list")
            << GroupWith(2, sub, streamWith(u"resolution"_s, u"9K"_s))
            << u"第2个分组的子码流分辨率“9K”不在列表中"_s;
        QTest::addRow("a sub-stream frame rate not in the list")
            << GroupWith(2, sub, streamWith(u"frames"_s, u"13"_s))
            << u"第2个分组的子码流帧数“13”不在列表中"_s;
        QTest::addRow("sub-stream days out of range")
            << GroupWith(1, sub, streamWith(u"days"_s, u"3651"_s))
            << u"第1个分组的子码流存储天数“3651”不在1到3650之间"_s;
        QTest::addRow("a negative sub-stream bitrate")
            << GroupWith(1, sub, streamWith(u"measuredBitrate"_s, -1))
            << u"第1个分组的子码流实测码流“-1”应大于0"_s;
        QTest::addRow("a sub-stream without its days")
            << GroupWith(1, sub, streamWith(u"days"_s, kRemoved))
            << u"第1个分组缺少子码流存储天数"_s;
        QTest::addRow("a sub-stream field unknown")
            << GroupWith(1, sub, streamWith(u"bitrate"_s, 1))
            << u"第1个分组的子码流含有此版本不认识的字段“bitrate”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        QTest::addRow("a sub-stream as a number")
            << GroupWith(1, sub, 1) << u"第1个分组的子码流应为JSON对象"_s;
        // Sub-streams and clips put into a file set back to version 4 are refused by their field
        // names.
        QTest::addRow("a sub-stream in a file of version 4")
            << Bytes(OfVersion(GroupWith(2, sub, stream), 4))
            << u"第2个分组含有此版本不认识的字段“subStream”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        QTest::addRow("clips in a file of version 4")
            << Bytes(OfVersion(GroupWith(2, events, 48), 4))
            << u"第2个分组含有此版本不认识的字段“eventsPerDay”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        const auto disk = QLatin1StringView("disk");
        // The disk class as written for the second preset; each row changes one of its fields.
        const QJsonObject enterprise{
            {u"workloadTbYear"_s, 550}, {u"ureExponent"_s, 15}, {u"rebuildMBs"_s, 150}};
        const auto diskWith = [&enterprise](const QString& key, const QJsonValue& value) {
            QJsonObject changed = enterprise;
            changed.insert(key, value);
            return changed;
        };
        QTest::addRow("read errors beyond 10^20") << FileWith(disk, diskWith(u"ureExponent"_s, 21))
                                                  << u"硬盘不可恢复读错误“21”不在10到20之间"_s;
        QTest::addRow("no workload")
            << FileWith(disk, diskWith(u"workloadTbYear"_s, 0)) << u"硬盘年写入负载“0”应大于0"_s;
        QTest::addRow("a rebuild speed as text")
            << FileWith(disk, diskWith(u"rebuildMBs"_s, u"100"_s)) << u"硬盘重建速度应为数字"_s;
        QTest::addRow("a disk field unknown")
            << FileWith(disk, diskWith(u"mtbf"_s, 1))
            << u"硬盘类型含有此版本不认识的字段“mtbf”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        QTest::addRow("the disks as a number") << FileWith(disk, 1) << u"硬盘类型应为JSON对象"_s;
        // A disk class in a file set back to version 5, with the version 7 fields removed, is
        // refused at the file level by its key.
        QJsonObject diskV5 =
            BeforeVersion7(QJsonDocument::fromJson(FileWith(disk, enterprise)).object());
        diskV5.insert(kVersion, 5);
        QTest::addRow("the disks in a file of version 5")
            << Bytes(diskV5)
            << u"文件含有此版本不认识的字段“disk”，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;
        QTest::addRow("days apart as a number")
            << RecorderWith(kSeparateDays, 1) << u"按存储天数分开应为true或false"_s;

        // A field this version does not know would be lost by the next save.
        const QString unknown = u"，可能由更新版本的Sorvanta保存；打开后保存会丢失它"_s;

        // The quoted factory's price list, with one field of an entry or of the list changed.
        const QJsonObject quoted = QJsonDocument::fromJson(project::WriteProject(FactoryQuote()))
                                       .object()
                                       .value(stored::kPrices)
                                       .toObject();
        // Works on a copy of the object, then inserts a key or, for an undefined value, removes
        // it, following the same rule as the file helpers.
        const auto changed = [](QJsonObject object, const QString& key, const QJsonValue& value) {
            if (value.isUndefined()) {
                object.remove(key);
            } else {
                object.insert(key, value);
            }
            return object;
        };
        // Puts the changed list into the three-group site's file as its prices field.
        const auto pricesWith = [&](const QString& key, const QJsonValue& value) {
            return FileWith(stored::kPrices, changed(quoted, key, value));
        };
        // Entry `number` of the list, the first one copied up to it, with a field changed.
        const auto entryWith = [&](const QString& list, int number, const QString& key,
                                   const QJsonValue& value) {
            QJsonArray entries = quoted.value(list).toArray();
            // A shorter list is filled with copies of the first entry up to `number`. Such copies
            // share the first entry's model and size, which is how the duplicate rows below arise.
            while (entries.size() < number) {
                entries.append(entries.at(0));
            }
            entries.replace(number - 1, changed(entries.at(number - 1).toObject(), key, value));
            return pricesWith(list, entries);
        };
        const QString recorders = u"recorders"_s;
        const QString disks = u"disks"_s;
        const QString lines = u"lines"_s;
        // Each figure of an entry is tried in turn: a price below 0, above 99999999.99, with a
        // third decimal, as text, or missing. A null price passes, as the round-trip rows show.
        QTest::addRow("a recorder's price below 0")
            << entryWith(recorders, 2, u"price"_s, -1)
            << u"价格表第2个录像机的单价“-1”不在0到99999999.99之间"_s;
        // 99999999.999 gets the range message, not the one for too many decimals.
        QTest::addRow("a line's price over the most")
            << entryWith(lines, 1, u"price"_s, 99999999.999)
            << u"价格表第1个其他项目的单价“99999999.999”不在0到99999999.99之间"_s;
        QTest::addRow("a disk's price of three decimals")
            << entryWith(disks, 1, u"price"_s, 1350.005)
            << u"价格表第1个硬盘的单价“1350.005”超过两位小数"_s;
        QTest::addRow("a price as text") << entryWith(recorders, 1, u"price"_s, u"6800"_s)
                                         << u"价格表第1个录像机的单价应为数字或null"_s;
        QTest::addRow("a disk without its price")
            << entryWith(disks, 1, u"price"_s, kRemoved) << u"价格表第1个硬盘缺少单价"_s;
        QTest::addRow("a disk of 0 TB")
            << entryWith(disks, 1, u"tb"_s, 0) << u"价格表第1个硬盘的容量“0”应大于0"_s;
        // Entry 3 gets its own range message even though the copies before it share a size, so
        // each entry's own checks run before the checks across the whole list.
        QTest::addRow("a disk beyond the largest")
            << entryWith(disks, 3, u"tb"_s, 100001)
            << u"价格表第3个硬盘的容量“100001”不在0.001到100000之间"_s;
        // The basis must be one of four stored words. An unknown word and a word other than those
        // four are both refused, with the text quoted back.
        QTest::addRow("a line by the day")
            << entryWith(lines, 1, u"per"_s, u"day"_s)
            << u"价格表第1个其他项目的计量“day”应为camera、recorder、disk或fixed"_s;
        QTest::addRow("a line's basis by its name")
            << entryWith(lines, 1, u"per"_s, u"按路"_s)
            << u"价格表第1个其他项目的计量“按路”应为camera、recorder、disk或fixed"_s;
        QTest::addRow("a quantity of 0") << entryWith(lines, 1, u"quantity"_s, 0)
                                         << u"价格表第1个其他项目的数量“0”不在1到1000000之间"_s;
        QTest::addRow("a quantity over the most")
            << entryWith(lines, 2, u"quantity"_s, 1000001)
            << u"价格表第2个其他项目的数量“1000001”不在1到1000000之间"_s;
        QTest::addRow("a recorder of 0 channels") << entryWith(recorders, 1, u"channels"_s, 0)
                                                  << u"价格表第1个录像机的路数“0”不在1到9999之间"_s;
        QTest::addRow("channels not whole") << entryWith(recorders, 1, u"channels"_s, 2.5)
                                            << u"价格表第1个录像机的路数“2.5”不是整数"_s;
        QTest::addRow("a recorder of 1000 bays")
            << entryWith(recorders, 1, u"bays"_s, 1000)
            << u"价格表第1个录像机的盘位“1000”不在1到999之间"_s;
        QTest::addRow("a recorder without bandwidth") << entryWith(recorders, 1, u"bandwidth"_s, 0)
                                                      << u"价格表第1个录像机的接入带宽“0”应大于0"_s;
        // Texts of entries follow the text rules: a 60-character limit for models, and no control
        // or direction characters.
        QTest::addRow("a model of 61 characters")
            << entryWith(recorders, 1, u"model"_s, QString(61, u'型'))
            << u"价格表第1个录像机的型号超过60个字符"_s;
        QTest::addRow("a line's name with a line break")
            << entryWith(lines, 1, u"name"_s, u"安装\n调试"_s)
            << u"价格表第1个其他项目的名称含有换行符、制表符或其他控制字符"_s;
        QTest::addRow("a unit with a direction override")
            << entryWith(lines, 1, u"unit"_s, u"\u202E路"_s)
            << u"价格表第1个其他项目的单位含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069）"_s;
        QTest::addRow("a disk's model as a number")
            << entryWith(disks, 1, u"model"_s, 8) << u"价格表第1个硬盘的型号应为文字"_s;
        QTest::addRow("a recorder as text") << pricesWith(recorders, QJsonArray{u"NVR-32-8"_s})
                                            << u"价格表第1个录像机应为JSON对象"_s;
        QTest::addRow("a field of an entry unknown")
            << entryWith(recorders, 1, u"fans"_s, 2)
            << u"价格表第1个录像机含有此版本不认识的字段“fans”"_s + unknown;
        QTest::addRow("a field of the list unknown")
            << pricesWith(u"currency"_s, u"CNY"_s)
            << u"价格表含有此版本不认识的字段“currency”"_s + unknown;
        QTest::addRow("tax 101") << pricesWith(u"taxPercent"_s, 101)
                                 << u"价格表的税率“101”不在0到100之间"_s;
        QTest::addRow("tax of three decimals")
            << pricesWith(u"taxPercent"_s, 13.125) << u"价格表的税率“13.125”超过两位小数"_s;
        // A tax or a price with digits far below a fen is still refused, because the decimal check
        // does not round away a tiny excess.
        QTest::addRow("tax a hair past the fen") << pricesWith(u"taxPercent"_s, 13.0000000049)
                                                 << u"价格表的税率“13.0000000049”超过两位小数"_s;
        QTest::addRow("a price a hair past the fen")
            << entryWith(recorders, 1, u"price"_s, 6800.000000001)
            << u"价格表第1个录像机的单价“6800.000000001”超过两位小数"_s;
        // The list as a whole, by the dialog's rules.
        QTest::addRow("a recorder model twice")
            << entryWith(recorders, 2, u"price"_s, 7200)
            << u"价格表第2个录像机与第1个录像机的型号同为“NVR-32-8”，选用时无法区分"_s;
        // Models are compared with their surrounding spaces ignored, and the message quotes the
        // second model as written, spaces included.
        QTest::addRow("a recorder model twice but for spaces")
            << entryWith(recorders, 2, u"model"_s, u" NVR-32-8 "_s)
            << u"价格表第2个录像机与第1个录像机的型号同为“ NVR-32-8 ”，选用时无法区分"_s;
        QTest::addRow("two disks of one size")
            << entryWith(disks, 2, u"model"_s, u"HDD-8T-NAS"_s)
            << u"价格表第2个硬盘与第1个硬盘的容量同为8 TB，同一容量只能有一个单价"_s;
        // An empty model, a model of spaces and a name of a single ideographic space all count as
        // blank.
        QTest::addRow("a recorder without a model")
            << entryWith(recorders, 1, u"model"_s, u""_s) << u"价格表第1个录像机的型号不能为空"_s;
        QTest::addRow("a disk model of spaces")
            << entryWith(disks, 1, u"model"_s, u"   "_s) << u"价格表第1个硬盘的型号不能为空"_s;
        QTest::addRow("a line named by an ideographic space")
            << entryWith(lines, 1, u"name"_s, u"\u3000"_s)
            << u"价格表第1个其他项目的名称不能为空"_s;
        // The tax may not be null, unlike a price. A missing lines array and recorders given as an
        // object are refused as malformed lists.
        QTest::addRow("tax null") << pricesWith(u"taxPercent"_s, kNull)
                                  << u"价格表的税率应为数字"_s;
        QTest::addRow("no other lines") << pricesWith(lines, kRemoved) << u"价格表缺少其他项目"_s;
        QTest::addRow("the recorders as an object")
            << pricesWith(recorders, QJsonObject()) << u"价格表的录像机应为JSON数组"_s;
        QJsonArray tooManyDisks;
        // One more entry than the most allowed, each a copy of the first disk; the count message
        // comes rather than the one for a duplicate size.
        for (std::size_t i = 0; i <= model::kMostPriceEntries; ++i) {
            tooManyDisks.append(quoted.value(disks).toArray().at(0));
        }
        QTest::addRow("201 disks") << pricesWith(disks, tooManyDisks) << u"价格表的硬盘超过200个"_s;
        QTest::addRow("the price list as a list")
            << FileWith(stored::kPrices, QJsonArray()) << u"价格表应为JSON对象"_s;
        // The chosen recorder model follows the price list's model rules: at most 60 characters
        // and no tab.
        QTest::addRow("a recorder model of 61 characters")
            << FileWith(stored::kRecorderModel, QString(61, u'N')) << u"录像机型号超过60个字符"_s;
        QTest::addRow("a recorder model with a tab")
            << FileWith(stored::kRecorderModel, u"NVR\t32"_s)
            << u"录像机型号含有换行符、制表符或其他控制字符"_s;
        QTest::addRow("the appendix as text")
            << FileWith(stored::kComparisonAppendix, u"是"_s) << u"附：阵列比较应为true或false"_s;
        // A file of version 6 holding what version 7 brought, each refused by its name.
        const auto version6With = [](QLatin1StringView key, const QJsonValue& value) {
            QJsonObject root = BeforeVersion7(SiteObject());
            root.insert(key, value);
            root.insert(project::key::kVersion, 6);
            return Bytes(root);
        };
        QTest::addRow("a price list in a file of version 6")
            << version6With(stored::kPrices, quoted)
            << u"文件含有此版本不认识的字段“prices”"_s + unknown;
        QTest::addRow("a recorder model in a file of version 6")
            << version6With(stored::kRecorderModel, u"NVR-32-8"_s)
            << u"文件含有此版本不认识的字段“recorderModel”"_s + unknown;
        QTest::addRow("the appendix in a file of version 6")
            << version6With(stored::kComparisonAppendix, false)
            << u"文件含有此版本不认识的字段“comparisonAppendix”"_s + unknown;
        QTest::addRow("the quotas per stream as text")
            << FileWith(stored::kStreamQuotas, u"是"_s) << u"按码流分别设置配额应为true或false"_s;
        QTest::addRow("the settings appendix as a number")
            << FileWith(stored::kSettingsAppendix, 1) << u"附：录像机设置表应为true或false"_s;
        // A file of version 7 holding what version 8 brought, each refused by its name.
        const auto version7With = [](QLatin1StringView key, const QJsonValue& value) {
            QJsonObject root = BeforeVersion8(SiteObject());
            root.insert(key, value);
            root.insert(project::key::kVersion, 7);
            return Bytes(root);
        };
        QTest::addRow("quotas per stream in a file of version 7")
            << version7With(stored::kStreamQuotas, true)
            << u"文件含有此版本不认识的字段“streamQuotas”"_s + unknown;
        QTest::addRow("the settings appendix in a file of version 7")
            << version7With(stored::kSettingsAppendix, false)
            << u"文件含有此版本不认识的字段“settingsAppendix”"_s + unknown;

        // The file's own text and number fields: missing, of the wrong JSON type, out of range,
        // not in a list, or given as a list index instead of its text.
        QTest::addRow("no customer") << FileWith(kCustomer, kRemoved) << u"文件缺少客户名称"_s;
        QTest::addRow("customer as number") << FileWith(kCustomer, 7) << u"客户名称应为文字"_s;
        QTest::addRow("disk size as text") << FileWith(kDiskTb, u"8"_s) << u"单盘容量应为数字"_s;
        QTest::addRow("negative disk size")
            << FileWith(kDiskTb, -0.5) << u"单盘容量“-0.5”不能小于0"_s;
        QTest::addRow("layout not in list")
            << FileWith(kLayout, u"RAID 7"_s) << u"阵列布局“RAID 7”不在列表中"_s;
        QTest::addRow("layout by index") << FileWith(kLayout, 3) << u"阵列布局应为文字"_s;
        // A 100-character value is quoted back cut to its first 40 characters followed by an
        // ellipsis.
        QTest::addRow("long text cut short in the message")
            << FileWith(kLayout, QString(100, u'阵'))
            << u"阵列布局“"_s + QString(40, u'阵') + u"…”不在列表中"_s;

        // Recorder limits: first the object itself, then each figure. Channels and disks per
        // recorder may be null, while hot spares and the reserve must be numbers.
        QTest::addRow("no recorder limits")
            << FileWith(kRecorder, kRemoved) << u"文件缺少录像机限制"_s;
        QTest::addRow("recorder limits as list")
            << FileWith(kRecorder, QJsonArray{32, 320, 8, 1}) << u"录像机限制应为JSON对象"_s;
        QTest::addRow("no channels")
            << RecorderWith(kChannels, kRemoved) << u"文件缺少录像机路数"_s;
        QTest::addRow("channels as text")
            << RecorderWith(kChannels, u"32"_s) << u"录像机路数应为数字或null"_s;
        QTest::addRow("channels 0")
            << RecorderWith(kChannels, 0) << u"录像机路数“0”不在1到9999之间"_s;
        QTest::addRow("channels not whole")
            << RecorderWith(kChannels, 2.5) << u"录像机路数“2.5”不是整数"_s;
        QTest::addRow("bandwidth 0")
            << RecorderWith(kBandwidth, 0) << u"录像机接入带宽“0”应大于0"_s;
        QTest::addRow("bays 1000")
            << RecorderWith(kBays, 1000) << u"录像机盘位“1000”不在1到999之间"_s;
        QTest::addRow("hot spares null")
            << RecorderWith(kHotSpares, kNull) << u"热备盘数应为数字"_s;
        QTest::addRow("hot spares -1")
            << RecorderWith(kHotSpares, -1) << u"热备盘数“-1”不在0到999之间"_s;
        QTest::addRow("reserve 51")
            << RecorderWith(kReservePercent, 51) << u"预留空间“51”不在0到50之间"_s;
        QTest::addRow("reserve -1")
            << RecorderWith(kReservePercent, -1) << u"预留空间“-1”不在0到50之间"_s;
        QTest::addRow("reserve not whole")
            << RecorderWith(kReservePercent, 1.5) << u"预留空间“1.5”不是整数"_s;
        QTest::addRow("reserve null")
            << RecorderWith(kReservePercent, kNull) << u"预留空间应为数字"_s;
        QTest::addRow("disks per recorder 0")
            << RecorderWith(kDisksPerRecorder, 0) << u"每台硬盘数“0”不在1到999之间"_s;
        QTest::addRow("disks per recorder 1000")
            << RecorderWith(kDisksPerRecorder, 1000) << u"每台硬盘数“1000”不在1到999之间"_s;
        QTest::addRow("disks per recorder as text")
            << RecorderWith(kDisksPerRecorder, u"12"_s) << u"每台硬盘数应为数字或null"_s;
        QTest::addRow("recorder count 1001")
            << RecorderWith(kRecorderCount, 1001) << u"录像机台数“1001”不在1到1000之间"_s;
        QTest::addRow("recorder count 0")
            << RecorderWith(kRecorderCount, 0) << u"录像机台数“0”不在1到1000之间"_s;
        QTest::addRow("recorder count not whole")
            << RecorderWith(kRecorderCount, 2.5) << u"录像机台数“2.5”不是整数"_s;

        // Groups: the array itself, its size, each entry's type, then each choice and figure of a
        // group.
        QTest::addRow("no groups") << FileWith(kGroups, kRemoved) << u"文件缺少分组"_s;
        QTest::addRow("groups as object")
            << FileWith(kGroups, QJsonObject()) << u"分组应为JSON数组"_s;
        QJsonArray tooMany;
        const QJsonValue oneGroup = SiteObject().value(kGroups).toArray().at(0);
        // One more group than kMostGroups, each a copy of the first group.
        for (qsizetype i = 0; i <= project::kMostGroups; ++i) {
            tooMany.append(oneGroup);
        }
        QTest::addRow("10,001 groups") << FileWith(kGroups, tooMany) << u"分组超过10000个"_s;
        QJsonArray withText = SiteObject().value(kGroups).toArray();
        // The second entry becomes a string, so the message names group 2.
        withText.replace(1, u"枪机"_s);
        QTest::addRow("group as text") << FileWith(kGroups, withText) << u"第2个分组应为JSON对象"_s;
        QTest::addRow("group without resolution")
            << GroupWith(2, resolution, kRemoved) << u"第2个分组缺少分辨率"_s;
        QTest::addRow("resolution not in list")
            << GroupWith(3, resolution, u"9K"_s) << u"第3个分组的分辨率“9K”不在列表中"_s;
        QTest::addRow("codec not in list")
            << GroupWith(1, codec, u"h.265"_s) << u"第1个分组的视频压缩格式“h.265”不在列表中"_s;
        QTest::addRow("frames not in list")
            << GroupWith(1, frames, u"60"_s) << u"第1个分组的每秒帧数“60”不在列表中"_s;
        // Cameras are stored as text like the other choices, so a JSON number is refused. The text
        // must be a whole number in range without a leading zero.
        QTest::addRow("cameras as number")
            << GroupWith(1, cameras, 16) << u"第1个分组的摄像头数量应为文字"_s;
        QTest::addRow("cameras not whole")
            << GroupWith(1, cameras, u"1.5"_s) << u"第1个分组的摄像头数量“1.5”不是整数"_s;
        QTest::addRow("cameras 0")
            << GroupWith(1, cameras, u"0"_s) << u"第1个分组的摄像头数量“0”不在1到9999之间"_s;
        QTest::addRow("cameras 10000") << GroupWith(1, cameras, u"10000"_s)
                                       << u"第1个分组的摄像头数量“10000”不在1到9999之间"_s;
        QTest::addRow("days 3651")
            << GroupWith(2, days, u"3651"_s) << u"第2个分组的存储天数“3651”不在1到3650之间"_s;
        QTest::addRow("hours 25") << GroupWith(1, hours, u"25"_s)
                                  << u"第1个分组的每天录像时间“25”不在1到24之间"_s;
        QTest::addRow("name of 41 characters")
            << GroupWith(1, kName, QString(41, u'名')) << u"第1个分组的名称超过40个字符"_s;
        QTest::addRow("name as null") << GroupWith(1, kName, kNull) << u"第1个分组的名称应为文字"_s;
        QTest::addRow("recording mode as text")
            << GroupWith(3, kEventRecording, u"事件"_s) << u"第3个分组的录像方式应为true或false"_s;
        QTest::addRow("event share 0")
            << GroupWith(3, kEventShare, 0) << u"第3个分组的事件录像比例“0”不在1到100之间"_s;
        QTest::addRow("event share 101")
            << GroupWith(3, kEventShare, 101) << u"第3个分组的事件录像比例“101”不在1到100之间"_s;
        QTest::addRow("event share not whole")
            << GroupWith(3, kEventShare, 20.5) << u"第3个分组的事件录像比例“20.5”不是整数"_s;
        QTest::addRow("measured bitrate 0")
            << GroupWith(1, kMeasuredBitrate, 0) << u"第1个分组的实测码流“0”应大于0"_s;
        QTest::addRow("measured bitrate negative")
            << GroupWith(1, kMeasuredBitrate, -2.5) << u"第1个分组的实测码流“-2.5”应大于0"_s;
        QTest::addRow("measured bitrate as text")
            << GroupWith(1, kMeasuredBitrate, u"4"_s) << u"第1个分组的实测码流应为数字或null"_s;
        // Extreme figures fail the range checks and are quoted back in exponent form when large,
        // as 1e+308 and 1e+07 show.
        QTest::addRow("measured bitrate 1e308")
            << GroupWith(1, kMeasuredBitrate, 1e308)
            << u"第1个分组的实测码流“1e+308”不在0.01到100000之间"_s;
        // 0.001 lies below the least bitrate of 0.01, so it is refused by range.
        QTest::addRow("measured bitrate below its editor's step")
            << GroupWith(1, kMeasuredBitrate, 0.001)
            << u"第1个分组的实测码流“0.001”不在0.01到100000之间"_s;
        QTest::addRow("disk size 1e308")
            << FileWith(kDiskTb, 1e308) << u"单盘容量“1e+308”不在0.001到100000之间"_s;
        QTest::addRow("disk size 16777217")
            << FileWith(kDiskTb, 16777217) << u"单盘容量“16777217”不在0.001到100000之间"_s;
        QTest::addRow("disk size 5e-324")
            << FileWith(kDiskTb, 5e-324) << u"单盘容量“5e-324”不在0.001到100000之间"_s;
        QTest::addRow("bandwidth 1e7") << RecorderWith(stored::kBandwidth, 1e7)
                                       << u"录像机接入带宽“1e+07”不在0.01到1000000之间"_s;
        QTest::addRow("cameras with a leading zero")
            << GroupWith(1, cameras, u"0016"_s) << u"第1个分组的摄像头数量“0016”不应以0开头"_s;

        // One emoji past the text limit: it is over the limit when counted in characters, so the
        // message names the character limit.
        const QString tooLong = QString(u"😀"_s).repeated(int(model::kHandOverMostCharacters) + 1);
        const QString controls = u"含有换行符、制表符或其他控制字符"_s;
        QTest::addRow("customer of 101 characters")
            << FileWith(kCustomer, tooLong) << u"客户名称超过100个字符"_s;
        QTest::addRow("company of 101 characters")
            << FileWith(stored::kCompany, tooLong) << u"公司超过100个字符"_s;
        QTest::addRow("plan number of 41 characters")
            << FileWith(stored::kPlanNumber, QString(41, u'8')) << u"方案编号超过40个字符"_s;
        QTest::addRow("plan number with a line break")
            << FileWith(stored::kPlanNumber, u"SV\n118"_s) << u"方案编号"_s + controls;
        QTest::addRow("company as number") << FileWith(stored::kCompany, 7) << u"公司应为文字"_s;
        QTest::addRow("site of 101 characters")
            << FileWith(stored::kSite, QString(101, u'a')) << u"现场名称超过100个字符"_s;
        QTest::addRow("site with a line break")
            << FileWith(stored::kSite, u"华东\n=2+3"_s) << u"现场名称"_s + controls;
        QTest::addRow("customer with a tab")
            << FileWith(kCustomer, u"华东\t物流"_s) << u"客户名称"_s + controls;
        // The _s literal keeps the embedded NUL, so the author text holds a NUL in its middle.
        QTest::addRow("author with a NUL")
            << FileWith(stored::kAuthor, QString(u"王\u0000工"_s)) << u"编制人"_s + controls;
        // U+2028, the Unicode line separator, counts as a control character here.
        QTest::addRow("author with a line separator")
            << FileWith(stored::kAuthor, u"王\u2028工"_s) << u"编制人"_s + controls;
        QTest::addRow("name with a carriage return")
            << GroupWith(2, kName, u"枪机\r"_s) << u"第2个分组的名称"_s + controls;
        // Unknown keys at each level are refused with their name and the note that a save would
        // lose them.
        QTest::addRow("a field of the file's own")
            << FileWith(QLatin1StringView("comment"), u"给客户看的版本"_s)
            << u"文件含有此版本不认识的字段“comment”"_s + unknown;
        QTest::addRow("a group's field of a later version")
            << GroupWith(3, QLatin1StringView("futureSetting"), true)
            << u"第3个分组含有此版本不认识的字段“futureSetting”"_s + unknown;
        QTest::addRow("a recorder's field of a later version")
            << RecorderWith(QLatin1StringView("model"), u"NVR-32"_s)
            << u"录像机限制含有此版本不认识的字段“model”"_s + unknown;
        // Noncharacters and direction controls get their own messages, which name the refused
        // ranges.
        const QString noncharacter = u"含有不能写入文件的非字符（如U+FFFE、U+FFFF）"_s;
        const QString direction = u"含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069）"_s;
        QTest::addRow("customer with U+FFFF")
            << FileWith(kCustomer, u"华东\uFFFF"_s) << u"客户名称"_s + noncharacter;
        QTest::addRow("name with U+FFFE")
            << GroupWith(1, kName, u"\uFFFE枪机"_s) << u"第1个分组的名称"_s + noncharacter;
        QTest::addRow("company with a right-to-left override")
            << FileWith(stored::kCompany, u"\u202Egnp.exe"_s) << u"公司"_s + direction;
        QTest::addRow("site with an isolate")
            << FileWith(stored::kSite, u"A\u2067B"_s) << u"现场名称"_s + direction;

        // The parser keeps the last of two equal keys: either order is refused alike.
        const QByteArray site = project::WriteProject(ThreeGroupSite());
        // In both orders the message names the repeated key, not which of its values was bad.
        QTest::addRow("disk size twice, the bad one first")
            << QByteArray(site).replace("\"diskTb\": 8,", "\"diskTb\": -1, \"diskTb\": 8,")
            << u"字段“diskTb”出现了两次"_s;
        QTest::addRow("disk size twice, the bad one last")
            << QByteArray(site).replace("\"diskTb\": 8,", "\"diskTb\": 8, \"diskTb\": -1,")
            << u"字段“diskTb”出现了两次"_s;
        // The first key is spelled with a JSON escape, and it still counts as the same key once
        // unescaped.
        QTest::addRow("disk size twice, once escaped")
            << QByteArray(site).replace("\"diskTb\": 8,", "\"\\u0064iskTb\": 4, \"diskTb\": 8,")
            << u"字段“diskTb”出现了两次"_s;
        QTest::addRow("reserve twice")
            << QByteArray(site).replace("\"reservePercent\": 0",
                                        "\"reservePercent\": 0, \"reservePercent\": 10")
            << u"字段“reservePercent”出现了两次"_s;
        // JSON has no numbers with leading zeros: such a file is no JSON at all.
        QTest::addRow("recorder count with a leading zero")
            << QByteArray(site).replace("\"recorderCount\": null", "\"recorderCount\": 03")
            << u"文件不是有效的JSON：对象没有结束（第58行第28列）"_s;
        // A duplicate inside a group is caught as well as one in the file's own object.
        QTest::addRow("a group's name twice")
            << QByteArray(site).replace("\"name\": \"枪机\",",
                                        "\"name\": \"枪机\", \"name\": \"x\",")
            << u"字段“name”出现了两次"_s;

        // Bad resolutions go into groups 3 and 2, in that order, yet the message names group 2:
        // the problem reported is the first one in file order.
        QJsonArray twoBad = SiteObject().value(kGroups).toArray();
        for (const int index : {2, 1}) {
            QJsonObject group = twoBad.at(index).toObject();
            group.insert(resolution, u"9K"_s);
            twoBad.replace(index, group);
        }
        QTest::addRow("two problems, the first named")
            << FileWith(kGroups, twoBad) << u"第2个分组的分辨率“9K”不在列表中"_s;
    }

    // Every bad file must give no plan and exactly the row's message.
    void badFileIsRefusedWithItsMessage() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const project::ProjectReadResult read = project::ReadProject(bytes);
        QVERIFY(!read.plan);
        QCOMPARE(read.message, message);
    }
};

// Runs the tests with a core application object and no GUI.
QTEST_GUILESS_MAIN(ProjectFormatTest)
#include "project_format_test.moc"
