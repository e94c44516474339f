/*
 * The validator rewrites the text in place before it judges it: each control character becomes a
 * space. It then checks every code point for a problem and, after that, the length in code points.
 * What it refuses is kept in refused_, which is mutable because validate is const. RefusalText
 * reads that reason later, when the box reports the refusal.
 */
#include "ui/plan_window/line_text_validator.h"

#include "project/field_problem_text.h"
#include "report/refusal_text.h"
#include "ui/plan_window/number_box.h"

namespace sorvanta::ui {

LineTextValidator::LineTextValidator(std::size_t mostCharacters, QObject* parent)
    : QValidator(parent), most_(mostCharacters) {}

QValidator::State LineTextValidator::validate(QString& input, int& position) const {
    Q_UNUSED(position);
    // A pasted "A座\n3层" stays one line, "A座 3层", rather than being refused.
    for (QChar& c : input) {
        if (model::IsControlCharacter(c.unicode())) {
            c = u' ';
        }
    }
    // Counting code points means a surrogate pair counts as one character, as the limit does.
    const QList<uint> characters = input.toUcs4();
    for (const uint c : characters) {
        if (const model::FieldProblem problem = model::CharacterProblem(char32_t(c));
            problem != model::FieldProblem::None) {
            refused_ = problem;
            return Invalid;
        }
    }
    // The length comes last, so a long text that also holds a bad character is refused for the
    // character.
    if (std::size_t(characters.size()) > most_) {
        refused_ = model::FieldProblem::TooLong;
        return Invalid;
    }
    return Acceptable;
}

QString LineTextValidator::RefusalText(const QString& what) const {
    // Before anything is refused, refused_ is still None, and the limit's text is given then.
    return refused_ == model::FieldProblem::TooLong || refused_ == model::FieldProblem::None
               ? report::TooLongText(what, most_)
               : what + project::FieldProblemText(refused_, most_);
}

} // namespace sorvanta::ui
