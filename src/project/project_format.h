#pragma once

#include "model/site_plan.h"

#include <QLatin1StringView>
#include <QString>
#include <QtGlobal>

// What a project file is made of: its kind, its version, its limits and the names of its
// fields. The writer and the reader both take them from here.
namespace sorvanta::project {

inline constexpr QLatin1StringView kFormatName{"sorvanta-project"};
// The version this program writes; it reads this one and those before it, none later.
// Version 2: the disk size and layout are the plan's own, and a plan may hold no groups.
// Version 1 holds the same fields, so it reads as version 2 and is written back as it.
// Fields added to version 2 later are optional: a file without one holds its default.
inline constexpr int kFormatVersion = 2;
// Far above any real site (10,000 groups take some 4 MiB), and small enough that a file
// that is not a project is refused before it is parsed.
inline constexpr qsizetype kMostFileBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kMostGroups = model::kMostGroups;

// The groups' choices are stored under their option lists' keys.
namespace key {
inline constexpr QLatin1StringView kFormat{"format"};
inline constexpr QLatin1StringView kVersion{"version"};
inline constexpr QLatin1StringView kCustomer{"customer"};
inline constexpr QLatin1StringView kSite{"site"};
inline constexpr QLatin1StringView kAuthor{"author"};
// Written only when given, so that a plan without them keeps the bytes it had.
inline constexpr QLatin1StringView kCompany{"company"};
inline constexpr QLatin1StringView kPlanNumber{"planNumber"};
inline constexpr QLatin1StringView kGroups{"groups"};
inline constexpr QLatin1StringView kDiskTb{"diskTb"};
inline constexpr QLatin1StringView kLayout{"layout"};
inline constexpr QLatin1StringView kRecorder{"recorder"};
inline constexpr QLatin1StringView kChannels{"channels"};
inline constexpr QLatin1StringView kBandwidth{"bandwidth"};
inline constexpr QLatin1StringView kBays{"bays"};
inline constexpr QLatin1StringView kHotSpares{"hotSpares"};
// Added to version 2 after its first files, which open without them as the defaults: no
// reserve, no disks per recorder and no count of recorders fixed.
inline constexpr QLatin1StringView kReservePercent{"reservePercent"};
inline constexpr QLatin1StringView kDisksPerRecorder{"disksPerRecorder"};
inline constexpr QLatin1StringView kRecorderCount{"recorderCount"};
inline constexpr QLatin1StringView kName{"name"};
inline constexpr QLatin1StringView kEventRecording{"eventRecording"};
inline constexpr QLatin1StringView kEventShare{"eventShare"};
inline constexpr QLatin1StringView kMeasuredBitrate{"measuredBitrate"};
} // namespace key

// The message for a file over kMostFileBytes, from the reader and from the file's size alike.
QString FileTooLargeMessage();

} // namespace sorvanta::project
