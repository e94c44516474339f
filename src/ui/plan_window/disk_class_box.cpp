/*
 * Fills a combo box with the model's disk presets, in the model's order, followed by one 自定义
 * entry. Index i below the preset count is preset i, and the preset count itself is 自定义. Show and
 * PresetAt both rely on this.
 */
#include "ui/plan_window/disk_class_box.h"

#include <span>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

} // namespace

DiskClassBox::DiskClassBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(u"Combo_DiskClass"_s);
    for (const model::DiskPreset& preset : model::DiskPresets()) {
        addItem(QString::fromUtf8(preset.name.data(), qsizetype(preset.name.size())));
    }
    // Last, so that the presets keep the model's order and their indices.
    addItem(u"自定义"_s);
    setToolTip(u"按硬盘规格书选择类型，填入右侧三项；其他硬盘选自定义，照规格书填写"_s);
}

void DiskClassBox::Show(const model::DiskClass& disk) {
    const std::span<const model::DiskPreset> presets = model::DiskPresets();
    // No preset matching leaves `at` at the preset count, the 自定义 entry: with three presets, index
    // 3.
    int at = int(presets.size());
    for (int i = 0; i < int(presets.size()); ++i) {
        if (presets[std::size_t(i)].disk == disk) {
            at = i;
            break;
        }
    }
    // Setting the index programmatically still emits the box's index-change signals.
    setCurrentIndex(at);
}

std::optional<model::DiskClass> DiskClassBox::PresetAt(int index) const {
    const std::span<const model::DiskPreset> presets = model::DiskPresets();
    // 自定义 and any index outside the presets, including -1 for no selection, give none.
    if (index < 0 || index >= int(presets.size())) {
        return std::nullopt;
    }
    return presets[std::size_t(index)].disk;
}

} // namespace sorvanta::ui
