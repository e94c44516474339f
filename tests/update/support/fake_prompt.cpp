#include "fake_prompt.h"

namespace sorvanta::update::testing {

bool FakePrompt::confirm(const QString& title, const QString& text) {
    questions_.append({title, text});
    return answer_;
}

} // namespace sorvanta::update::testing
