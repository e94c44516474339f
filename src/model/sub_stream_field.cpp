/*
 * Builds once a table of the sub-stream's four fields, each with plain function pointers that read
 * and write one SubStream member. This lets code that reads or writes a project file, message or
 * sheet walk the fields in one loop. Choice fields pass through text; the bitrate passes as an
 * optional number.
 */
#include "model/sub_stream_field.h"

#include <charconv>
#include <vector>

namespace sorvanta::model {
namespace {

// The list and the member are template arguments, not captures, so the lambdas capture nothing and
// convert to function pointers.
template <ListId List, ListEntry<List> SubStream::*Member>
SubStreamField EntryField(std::string_view key, std::string_view name) {
    return {.key = key,
            .name = name,
            .kind = SubStreamFieldKind::Choice,
            .list = List,
            .text = [](const SubStream& s) { return (s.*Member).Text(); },
            .putText =
                [](SubStream& s, std::string_view text) {
                    // Text that names no entry of the list leaves the member as it was.
                    if (const auto entry = ListEntry<List>::Of(text)) {
                        s.*Member = *entry;
                    }
                }};
}

std::vector<SubStreamField> MakeFields() {
    std::vector<SubStreamField> fields;
    fields.push_back(EntryField<ListId::ResolvingPowerNum, &SubStream::resolution>("resolution",
                                                                                   "子码流分辨率"));
    fields.push_back(EntryField<ListId::FrameNum, &SubStream::frames>("frames", "子码流帧数"));
    fields.push_back(
        {.key = "measuredBitrate",
         .name = "子码流实测码流",
         .kind = SubStreamFieldKind::Amount,
         .least = kBitrateLeast,
         .most = kBitrateMost,
         .number = [](const SubStream& s) { return s.measuredBitrate; },
         .putNumber = [](SubStream& s,
                         std::optional<double> bitrate) { s.measuredBitrate = bitrate; }});
    fields.push_back({.key = "days",
                      .name = "子码流存储天数",
                      .kind = SubStreamFieldKind::Choice,
                      .list = ListId::DaysNum,
                      .text = [](const SubStream& s) { return std::to_string(s.days); },
                      .putText =
                          [](SubStream& s, std::string_view text) {
                              int days = 0;
                              const auto [end, error] =
                                  std::from_chars(text.data(), text.data() + text.size(), days);
                              // The whole text must be a number: "7x" or an empty text leaves the
                              // days unchanged. The range is not checked here.
                              if (error == std::errc() && end == text.data() + text.size()) {
                                  s.days = days;
                              }
                          }});
    return fields;
}

} // namespace

std::span<const SubStreamField> SubStreamFields() {
    // The table is built on the first call only. The span stays valid for the rest of the program.
    static const std::vector<SubStreamField> fields = MakeFields();
    return fields;
}

} // namespace sorvanta::model
