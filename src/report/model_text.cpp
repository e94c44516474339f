/*
 * Converts the model's UTF-8 texts, its missing-figure mark among them, to QString.
 */
#include "report/model_text.h"

#include "model/layout_table.h"

namespace sorvanta::report {

QString FromModel(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Dash() {
    return FromModel(model::kNoFigure);
}

} // namespace sorvanta::report
