#pragma once

#include "model/field_text.h"
#include "model/number_text.h"
#include "model/option_lists.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanta::model {

inline constexpr int kEventShareLeast = 1;
inline constexpr int kEventShareMost = 100;
// A measured bitrate per camera, Mbit/s: the editor's range, two decimals.
inline constexpr double kBitrateLeast = 0.01;
inline constexpr double kBitrateMost = 100000;
inline constexpr std::size_t kGroupNoteMostCharacters = 100;
inline constexpr std::size_t kGroupLocationMostCharacters = 40;
// Event clips: how many a camera records a day, and how long each is, pre-record and
// post-record included. A day holds no more seconds than these.
inline constexpr int kEventsPerDayLeast = 0;
inline constexpr int kEventsPerDayMost = 86400;
inline constexpr int kSecondsPerEventLeast = 1;
inline constexpr int kSecondsPerEventMost = 86400;

// One of a list's own texts, held as its place in the list's texts: a group's list choice
// can only be what its list offers, and an entry of one list cannot stand in another's place.
template <ListId List> class ListEntry {
public:
    // The list's start-up choice.
    ListEntry() : index_(GetOptionList(List).defaultIndex) {}

    // The entry of this text, if the list has it.
    static std::optional<ListEntry> Of(std::string_view text) {
        const std::vector<std::string>& texts = GetOptionList(List).texts;
        const auto at = std::find(texts.begin(), texts.end(), text);
        if (at == texts.end()) {
            return std::nullopt;
        }
        return ListEntry(int(at - texts.begin()));
    }

    int Index() const { return index_; }
    const std::string& Text() const { return GetOptionList(List).texts[std::size_t(index_)]; }

    bool operator==(const ListEntry&) const = default;

private:
    explicit ListEntry(int index) : index_(index) {}

    int index_;
};

// The count a group starts with: its list's start-up text.
int StartUpCount(ListId list);

// The second, smaller stream a camera sends, recorded for all of its group's hours whatever
// the main stream's mode, and kept for days of its own (often longer than the main stream's).
// Its bitrate is estimated from its own resolution and frames with the group's codec, quality
// and scene activity, or measured.
struct SubStream {
    ListEntry<ListId::ResolvingPowerNum> resolution =
        *ListEntry<ListId::ResolvingPowerNum>::Of("D1 (704x480)");
    ListEntry<ListId::FrameNum> frames = *ListEntry<ListId::FrameNum>::Of("6");
    std::optional<double> measuredBitrate;
    int days = StartUpCount(ListId::DaysNum);

    bool operator==(const SubStream&) const = default;
};

// One kind of camera on a site: how many, how long they are kept and what they record. A
// new group holds the lists' start-up choices, continuous, with no measured bitrate.
struct CameraGroup {
    std::string name;
    // 位置: the recorder room the group's cameras are cabled to, one line; empty for none.
    // Cameras of different places never share a recorder.
    std::string location;
    // Any whole number in its OptionList's least to most, not only the list's own texts.
    int cameras = StartUpCount(ListId::CameraNum);
    int days = StartUpCount(ListId::DaysNum);
    int hours = StartUpCount(ListId::TimesNum);
    ListEntry<ListId::FormatNum> codec;
    ListEntry<ListId::ResolvingPowerNum> resolution;
    ListEntry<ListId::QualityNum> quality;
    ListEntry<ListId::ActFreNum> activity;
    ListEntry<ListId::FrameNum> frames;
    // Recording on events only, for this share of the recording hours in percent; the
    // share scales what is stored, not the stream a recording camera sends.
    bool eventRecording = false;
    int eventShare = kEventShareMost;
    // With both given, an event group's share is worked from its clips in place of
    // eventShare: events a day x seconds each, out of its hours.
    std::optional<int> eventsPerDay;
    std::optional<int> secondsPerEvent;
    // A bitrate per camera in Mbit/s from the camera's data sheet or the recorder's display,
    // in place of the estimate.
    std::optional<double> measuredBitrate;
    // 备注: what the installer notes of the group, one line.
    std::string note;
    // None: the cameras record their main stream only.
    std::optional<SubStream> subStream;

    bool operator==(const CameraGroup&) const = default;
};

// Whether an event group's share comes from its clips (events a day x seconds each).
bool CountsEvents(const CameraGroup& group);

// The share of its hours a group records its main stream, from 0 to 1: 1 for a continuous
// group; an event group's percentage, or its clips' seconds out of its hours, at most 1.
double MainShare(const CameraGroup& group);

// A group of the lists' default choices, continuous, with no measured bitrate.
CameraGroup DefaultGroup();

// What is wrong with one choice of a group, if anything.
enum class ChoiceProblem {
    None,
    NotInList,   // a list choice that is not one of its list's texts
    NotWhole,    // a number choice that is not a whole number in digits
    OutOfRange,  // a number choice outside its least to most
    LeadingZero, // a number choice written with a leading zero ("0016")
};

ChoiceProblem CheckChoice(ListId list, std::string_view text);

// Sets a choice from a text, as a file, the import or an editor gives it: a text that
// CheckChoice refuses leaves the group as it was, and its problem is returned.
ChoiceProblem SetChoice(CameraGroup& group, ListId list, std::string_view text);

// The choice of a group by its list, as the list writes it: the entry's text, or the count in
// digits.
std::string ChoiceOf(const CameraGroup& group, ListId list);

// The figures of one group, in decimal units, unrounded but for the required capacity,
// which is rounded to three decimals as the result box shows it.
// With a sub-stream, the bandwidth is both streams' (both arrive at the recorder whether
// recorded or not), the storage a day both streams'. The required capacity is each stream's
// storage for its own days where the recorders keep each stream under its own quota
// (PlanFields::streamQuotas); else both streams' for the longer days, since a recorder that
// overwrites its oldest footage first drops both streams of a day together.
struct GroupFigures {
    int cameras = 0;
    double bitrate = 0;         // the main stream, per camera, Mbit/s
    double subBitrate = 0;      // the sub-stream, per camera, Mbit/s; 0 for none
    double bandwidth = 0;       // all its cameras, both streams, Mbit/s
    double dayStorageGb = 0;    // GB a day, both streams
    double subDayStorageGb = 0; // of which the sub-stream's
    double requiredTb = 0;      // for their days
};

// What one camera sends its recorder, both streams, Mbit/s.
double IncomingBitrate(const GroupFigures& figures);

// The days the main stream is kept: its own, or with a sub-stream rolling over together with
// it (streamQuotas off), the longer of the two streams' days.
int KeptDays(const CameraGroup& group, bool streamQuotas);

// A continuous group with the estimate and no sub-stream has exactly the figures of the same
// choices made in the main window. `streamQuotas` is the plan's: whether each stream keeps its
// own days.
GroupFigures CalculateGroup(const CameraGroup& group, bool streamQuotas = false);

// The texts of a row of figures: bitrate and bandwidth with two decimals, storage a day
// with one, the required capacity with at most three.
struct FigureTexts {
    std::string bitrate;
    std::string bandwidth;
    std::string dayStorage;
    std::string required;
};

FigureTexts FormatFigures(const GroupFigures& figures,
                          std::string_view separator = kDefaultSeparator);

// The recording mode as a group's row shows it: "连续", "事件 N%", or with clips
// "事件 48次×30秒 = 1.7%" (the share to one decimal).
std::string RecordingText(const CameraGroup& group);

// The sub-stream as a group's row sums it up: "无", or its source, bitrate and days
// ("D1 (704x480) 6帧 0.25 Mbit/s 存90天", "实测 1.00 Mbit/s 存90天"), the bitrate with the
// decimals given.
std::string SubStreamText(const CameraGroup& group, const GroupFigures& figures,
                          std::string_view separator = kDefaultSeparator, int decimals = 2);

} // namespace sorvanta::model
