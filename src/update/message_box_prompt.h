#pragma once

#include "update/confirmation_prompt.h"

#include <memory>

class QMessageBox;

namespace sorvanta::update {

// The question as an application-modal message box with OK ("确定") and Cancel ("取消"), no
// icon, OK as the default button; Esc and the close box count as Cancel. The box is shown
// without a nested event loop: the answer comes from the program's own loop.
class MessageBoxPrompt final : public ConfirmationPrompt {
public:
    MessageBoxPrompt();
    ~MessageBoxPrompt() override;
    MessageBoxPrompt(const MessageBoxPrompt&) = delete;
    MessageBoxPrompt& operator=(const MessageBoxPrompt&) = delete;

    void Ask(const QString& title, const QString& text, Answer answered) override;

private:
    std::unique_ptr<QMessageBox> box_;
};

} // namespace sorvanta::update
