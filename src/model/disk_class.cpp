/*
 * Keeps the two named disk classes in one static table, so every call returns the same span.
 */
#include "model/disk_class.h"

#include <array>

namespace sorvanta::model {

std::span<const DiskPreset> DiskPresets() {
    static constexpr std::array<DiskPreset, 2> presets = {
        DiskPreset{"监控级", DiskClass{180, 14, 100}},
        DiskPreset{"企业级", DiskClass{550, 15, 150}},
    };
    return presets;
}

} // namespace sorvanta::model
