#pragma once

#include "model/field_text.h"

#include <QString>
#include <cstddef>

namespace sorvanta::project {

// What is wrong with a one-line text, as the end of a sentence that names the field first:
// "客户" + "含有文字方向控制字符…". The project reader, the import and the boxes all say it
// so. Empty for FieldProblem::None.
QString FieldProblemText(model::FieldProblem problem, std::size_t mostCharacters);

} // namespace sorvanta::project
