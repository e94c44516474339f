#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sorvanta::ui {

// The most characters of the installer's note: a few paragraphs at the end of the PDF.
inline constexpr int kInstallerNoteMostCharacters = 2000;

// The window "方案说明": the installer's words for the customer at the end of every PDF, several
// lines. It edits a copy: whoever opened it takes Note() once it is accepted.
class InstallerNoteDialog : public QDialog {
    Q_OBJECT

public:
    explicit InstallerNoteDialog(const QString& note, QWidget* parent = nullptr);

    QString Note() const;

private:
    // Keeps the text to its most characters, and says so where a paste went past them.
    void Limit();

    QPlainTextEdit* text_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace sorvanta::ui
