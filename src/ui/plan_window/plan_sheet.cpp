/*
 * Fills the plan window's sheet with the report's summary of the analysis and site, then with the
 * main window's choices as a group text and the bitrate of its state.
 */
#include "ui/plan_window/plan_sheet.h"

#include "model/group_choices_text.h"
#include "model/stream_figures.h"

namespace sorvanta::ui {

model::CameraGroup ChosenGroup(const PlanInputs& inputs) {
    model::CameraGroup group = model::DefaultGroup();
    // Choice i goes to parameter list i, so inputs.choices must follow the order of
    // ParameterLists.
    for (std::size_t i = 0; i < model::kParameterCount; ++i) {
        model::SetChoice(group, model::ParameterLists()[i], inputs.choices[i].toStdString());
    }
    return group;
}

PlanSheet MakePlanSheet(const PlanInputs& inputs, const model::SitePlan& site,
                        const analysis::PlanAnalysis& analysis) {
    PlanSheet sheet;
    // Only the summary base is assigned here; PutChoices then sets `added` and `bitrate`.
    static_cast<report::PlanSummary&>(sheet) =
        report::MakePlanSummary(analysis, site, model::kDefaultSeparator);
    PutChoices(sheet, inputs);
    return sheet;
}

void PutChoices(PlanSheet& sheet, const PlanInputs& inputs) {
    sheet.added = QString::fromStdString(model::GroupChoicesText(ChosenGroup(inputs)));
    sheet.bitrate = QString::fromStdString(
        model::CalculateStreamFigures(inputs.state, model::kDefaultSeparator).bitrate);
}

} // namespace sorvanta::ui
