#pragma once

#include "model/plan_field.h"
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
// Version 3: a group may hold a note. Version 4: a group may hold its place, and the
// recorders' object whether days are kept apart. Version 5: an event group may count its
// clips (events a day, seconds each), and a group may record a sub-stream. Version 6: the
// disks' class (workload, read errors, rebuild speed), its object left out for the defaults.
// Version 7: the quote's price list (`prices`, left out when the plan has none), the recorder
// model chosen from it (written when chosen) and whether the layouts go in an appendix.
// Version 8: whether each stream keeps a quota of its own, and whether the PDF ends with the
// recorders' settings.
// Every field a version brings is refused in a file of an earlier one, and an older program
// refuses the file by its version.
inline constexpr int kFormatVersion = 8;
// Far above any real site (10,000 groups take some 4 MiB), and small enough that a file
// that is not a project is refused before it is parsed.
inline constexpr qsizetype kMostFileBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kMostGroups = model::kMostGroups;

// The plan's fields are stored under their descriptions' keys (FieldKey), a group's under
// theirs (model::GroupFields), its choices under their option lists' keys.
namespace key {
inline constexpr QLatin1StringView kFormat{"format"};
inline constexpr QLatin1StringView kVersion{"version"};
inline constexpr QLatin1StringView kGroups{"groups"};
// The object that holds the recorders' fields (model::FieldPlace::Recorder).
inline constexpr QLatin1StringView kRecorder{"recorder"};
// The object that holds the disks' class (model::FieldPlace::Disk); a file may leave it out.
inline constexpr QLatin1StringView kDisk{"disk"};
// The price list the plan is quoted with (model::PriceList), since version 7; a plan without
// one leaves it out. The object's own keys are price_list_object.cpp's, beside its writer and
// its reader.
inline constexpr QLatin1StringView kPrices{"prices"};
} // namespace key

// The first version that holds the price list.
inline constexpr int kPricesSince = 7;

// The key of a plan's field in project files.
inline QLatin1StringView FieldKey(model::PlanFieldId id) {
    const std::string_view key = model::GetPlanField(id).key;
    return QLatin1StringView(key.data(), qsizetype(key.size()));
}

// The message for a file over kMostFileBytes, from the reader and from the file's size alike.
QString FileTooLargeMessage();

} // namespace sorvanta::project
