#pragma once

#include <QString>

namespace sorvanta::update {

// Asks the user a yes-or-no question in a modal box.
class ConfirmationPrompt {
public:
    virtual ~ConfirmationPrompt() = default;

    // True only when the user chose OK.
    virtual bool confirm(const QString& title, const QString& text) = 0;

protected:
    ConfirmationPrompt() = default;
    ConfirmationPrompt(const ConfirmationPrompt&) = default;
    ConfirmationPrompt& operator=(const ConfirmationPrompt&) = default;
};

} // namespace sorvanta::update
