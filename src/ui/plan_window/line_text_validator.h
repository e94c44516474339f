#pragma once

#include <QValidator>
#include <cstddef>

namespace sorvanta::ui {

// A one-line text as a stored plan holds it: line breaks, tabs and other control characters
// typed or pasted become spaces, and a text over the limit in characters (not UTF-16 units,
// so an emoji is never cut in half) is refused whole.
class LineTextValidator : public QValidator {
    Q_OBJECT

public:
    LineTextValidator(std::size_t mostCharacters, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    std::size_t most_;
};

} // namespace sorvanta::ui
