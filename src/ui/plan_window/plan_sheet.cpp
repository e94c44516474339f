#include "ui/plan_window/plan_sheet.h"

#include "model/stream_figures.h"

namespace sorvanta::ui {

const std::array<QString, model::kParameterCount>& ChoicePrompts() {
    static const std::array<QString, model::kParameterCount> prompts = [] {
        std::array<QString, model::kParameterCount> texts;
        for (const model::ListId id : model::ParameterLists()) {
            const std::string_view prompt = model::GetOptionList(id).prompt;
            texts.at(model::ParameterIndex(id)) =
                QString::fromUtf8(prompt.data(), qsizetype(prompt.size()));
        }
        return texts;
    }();
    return prompts;
}

PlanSheet MakePlanSheet(const PlanInputs& inputs, const model::SitePlan& site,
                        std::span<const model::GroupFigures> figures,
                        const model::RecorderAssignment* assignment) {
    PlanSheet sheet;
    static_cast<report::PlanSummary&>(sheet) =
        report::MakePlanSummary(site, figures, model::kDefaultSeparator, assignment);
    sheet.choices = inputs.choices;
    sheet.bitrate = QString::fromStdString(
        model::CalculateStreamFigures(inputs.state, model::kDefaultSeparator).bitrate);
    return sheet;
}

} // namespace sorvanta::ui
