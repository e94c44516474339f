#pragma once

#include "update/confirmation_prompt.h"

namespace sorvanta::update {

// The question as a modal message box with OK ("确定") and Cancel ("取消"), no icon, OK as the
// default button; Esc and the close box count as Cancel.
class MessageBoxPrompt final : public ConfirmationPrompt {
public:
    bool confirm(const QString& title, const QString& text) override;
};

} // namespace sorvanta::update
