#pragma once

#include "model/field_text.h"

#include <QString>
#include <QValidator>
#include <cstddef>

namespace sorvanta::ui {

// A one-line text as a stored plan holds it: line breaks, tabs and other control characters
// typed or pasted become spaces; a text over the limit in characters (not UTF-16 units, so an
// emoji is never cut in half), or holding a character no file can keep or that reverses the
// text (a noncharacter, a direction override), is refused whole.
class LineTextValidator : public QValidator {
    Q_OBJECT

public:
    LineTextValidator(std::size_t mostCharacters, QObject* parent);

    State validate(QString& input, int& position) const override;

    // Why the last text was refused, after the field's name: "客户最多100个字符",
    // "名称含有改变文字方向的控制字符…".
    QString RefusalText(const QString& what) const;

private:
    std::size_t most_;
    // What validate() last refused: the box's inputRejected signal carries no reason.
    mutable model::FieldProblem refused_ = model::FieldProblem::None;
};

} // namespace sorvanta::ui
