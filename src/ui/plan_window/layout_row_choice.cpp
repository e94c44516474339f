/*
 * Turns a chosen row of the layouts' comparison into the plan's fields. With no options, the row
 * is the layout index itself. For example, with 3 layouts, row 2 gives layout 2 and row 3 gives
 * none. Otherwise the row picks an option, whose layout must lie in the list. The fields come in
 * by value, so the caller's own fields stay as they were.
 */
#include "ui/plan_window/layout_row_choice.h"

namespace sorvanta::ui {

std::optional<model::PlanFields> FieldsOfLayoutRow(std::span<const model::LayoutOption> options,
                                                   int row, int layoutCount,
                                                   model::PlanFields fields) {
    if (options.empty()) {
        // A comparison that says nothing of its rows lists the layouts in their order.
        if (row < 0 || row >= layoutCount) {
            return std::nullopt;
        }
        fields.layoutIndex = row;
        return fields;
    }
    if (row < 0 || row >= int(options.size())) {
        return std::nullopt;
    }
    const model::LayoutOption& option = options[std::size_t(row)];
    if (option.layoutIndex < 0 || option.layoutIndex >= layoutCount) {
        return std::nullopt;
    }
    fields.layoutIndex = option.layoutIndex;
    if (option.withoutSpares) {
        // Only the spares are cleared: the rest of the recorder's fields stay as given.
        fields.recorder.hotSpares = 0;
    }
    return fields;
}

} // namespace sorvanta::ui
