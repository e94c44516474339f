#include "ui/plan_window/line_text_validator.h"

#include "model/field_text.h"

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
    const auto characters = std::size_t(input.toUcs4().size());
    return characters > most_ ? Invalid : Acceptable;
}

} // namespace sorvanta::ui
