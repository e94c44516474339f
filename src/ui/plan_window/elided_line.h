#pragma once

#include <QLabel>
#include <QString>

namespace sorvanta::ui {

// One line of text, cut short with "…" where the window is too narrow for it and read whole
// in its tool tip: a long warning keeps its line instead of pushing the window's rows down.
class ElidedLine : public QLabel {
    Q_OBJECT

public:
    explicit ElidedLine(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    QString FullText() const { return full_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString full_;
};

} // namespace sorvanta::ui
