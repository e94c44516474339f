/*
 * Turns the model's UTF-8 string views, such as its no-figure mark, into QStrings.
 */
#include "exports/model_text.h"

#include "model/layout_table.h"

namespace sorvanta::exports {

QString FromModel(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString Dash() {
    return FromModel(model::kNoFigure);
}

} // namespace sorvanta::exports
