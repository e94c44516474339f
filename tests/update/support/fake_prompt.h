#pragma once

#include "update/confirmation_prompt.h"

#include <QList>
#include <QString>

namespace sorvanta::update::testing {

// Answers every question at once with a set answer and keeps what it was asked.
class FakePrompt final : public ConfirmationPrompt {
public:
    struct Question {
        QString title;
        QString text;
    };

    explicit FakePrompt(bool answer) : answer_(answer) {}

    void Ask(const QString& title, const QString& text, Answer answered) override;

    const QList<Question>& questions() const { return questions_; }

private:
    bool answer_;
    QList<Question> questions_;
};

} // namespace sorvanta::update::testing
