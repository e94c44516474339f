#pragma once

#include <QWidget>

class QComboBox;
class QSpinBox;

namespace sorvanta::ui {

// The recording mode of a group, edited as what it is: a list of 连续 and 事件, and beside it
// the share of the hours recorded on events, which only 事件 uses. Its value is 0 for
// continuous recording, else the share in percent.
class RecordingEditor : public QWidget {
    Q_OBJECT

public:
    explicit RecordingEditor(QWidget* parent = nullptr);

    int Value() const;
    void SetValue(int share);

Q_SIGNALS:
    // The focus went to a control outside the editor: the edit is over.
    void Left();

private:
    void ShowMode();

    QComboBox* mode_ = nullptr;
    QSpinBox* share_ = nullptr;
};

} // namespace sorvanta::ui
