#pragma once

#include <QValidator>

namespace sorvanta::ui {

// A number typed in the plan window, read as the model reads every typed number (full-width
// digits and points from a Chinese input method included): acceptable when empty or in its
// range (and whole where it must be), on its way while it is digits and a point, refused
// otherwise.
class NumberValidator : public QValidator {
    Q_OBJECT

public:
    NumberValidator(double least, double most, bool whole, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    double least_;
    double most_;
    bool whole_;
};

} // namespace sorvanta::ui
