#pragma once

#include <QValidator>

namespace sorvanta::ui {

// A number typed in the plan window, read as the model reads every typed number (full-width
// digits and points from a Chinese input method included): acceptable when empty or in its
// range (and whole where it must be), on its way while it is digits and a point below the
// range ("0" on its way to "0.5"), refused otherwise, above the range included: the key that
// would make "12000" of "1200" is refused, not the number cut.
class NumberValidator : public QValidator {
    Q_OBJECT

public:
    NumberValidator(double least, double most, bool whole, QObject* parent);

    State validate(QString& input, int& position) const override;
    // Called when the box is left, or Return pressed, with a text still on its way.
    void fixup(QString& input) const override;

Q_SIGNALS:
    void LeftUnfinished() const;

private:
    double least_;
    double most_;
    bool whole_;
};

} // namespace sorvanta::ui
