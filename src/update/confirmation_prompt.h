#pragma once

#include <QString>
#include <functional>

namespace sorvanta::update {

// Asks the user a yes-or-no question in a modal box, without blocking the caller.
class ConfirmationPrompt {
public:
    // True only when the user chose OK.
    using Answer = std::function<void(bool confirmed)>;

    virtual ~ConfirmationPrompt() = default;

    // Shows the question and returns at once; `answered` runs once when the user has answered,
    // unless the prompt is destroyed first.
    virtual void Ask(const QString& title, const QString& text, Answer answered) = 0;

protected:
    ConfirmationPrompt() = default;
    ConfirmationPrompt(const ConfirmationPrompt&) = default;
    ConfirmationPrompt& operator=(const ConfirmationPrompt&) = default;
};

} // namespace sorvanta::update
