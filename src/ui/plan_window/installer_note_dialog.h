#pragma once

#include "model/field_text.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sorvanta::ui {

// The most characters (code points) of the installer's note, as the model states it.
inline constexpr int kInstallerNoteMostCharacters = int(model::kInstallerNoteMostCharacters);

// The window "方案说明": the installer's words for the customer at the end of every PDF, several
// lines. It edits a copy: whoever opened it takes Note() once it is accepted.
class InstallerNoteDialog : public QDialog {
    Q_OBJECT

public:
    explicit InstallerNoteDialog(const QString& note, QWidget* parent = nullptr);

    // What the box holds: always a text the note may be, by model::CheckFieldText.
    QString Note() const;

private:
    // Keeps the text to what a note may hold, as every line box keeps its own: pasted tabs and
    // other controls become spaces (line breaks stay), a paste past the most characters keeps
    // the first of them whole, and one holding a noncharacter or a direction override is
    // refused, the text staying as it was. Says which where it changed what was typed.
    void Check();

    QPlainTextEdit* text_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    // The text last held, put back where an edit is refused.
    QString held_;
};

} // namespace sorvanta::ui
