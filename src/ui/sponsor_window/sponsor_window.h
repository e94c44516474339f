#pragma once

#include <QWidget>

class QLabel;

namespace sorvanta::ui {

// The small fixed window "ZanZhu" with a one-line heading and three payment pictures side by
// side. It holds no logic: nothing in it reacts to the mouse, and of the keyboard only Escape,
// which closes it as the close box does.
class SponsorWindow : public QWidget {
    Q_OBJECT

public:
    explicit SponsorWindow(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* AddPicture(const QString& objectName, QStringView resource, int leftTwips);
};

} // namespace sorvanta::ui
