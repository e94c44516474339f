/*
 * Stores the question before answering it, so the callback already sees it in questions().
 */
#include "fake_prompt.h"

namespace sorvanta::update::testing {

void FakePrompt::Ask(const QString& title, const QString& text, Answer answered) {
    questions_.append({title, text});
    answered(answer_);
}

} // namespace sorvanta::update::testing
