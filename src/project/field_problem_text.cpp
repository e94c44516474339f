/*
 * Turns a field problem into the tail of a refusal sentence. Only TooLong uses the limit, while
 * control characters, bad UTF-8 and any value outside the enumeration share one wording.
 */
#include "project/field_problem_text.h"

namespace sorvanta::project {

using namespace Qt::StringLiterals;

QString FieldProblemText(model::FieldProblem problem, std::size_t mostCharacters) {
    switch (problem) {
    case model::FieldProblem::None:
        return QString();
    case model::FieldProblem::TooLong:
        // Widened to qulonglong, a type QString::arg takes.
        return u"超过%1个字符"_s.arg(qulonglong(mostCharacters));
    case model::FieldProblem::Noncharacter:
        return u"含有不能写入文件的非字符（如U+FFFE、U+FFFF）"_s;
    case model::FieldProblem::DirectionControl:
        return u"含有改变文字方向的控制字符（U+202A–U+202E、U+2066–U+2069）"_s;
    case model::FieldProblem::ControlCharacter:
    case model::FieldProblem::NotUtf8:
        break;
    }
    return u"含有换行符、制表符或其他控制字符"_s;
}

} // namespace sorvanta::project
