#pragma once

#include "model/camera_group.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace sorvanta::ui {

// The window "分组详情": what a group's row sums up in a cell, edited field by field — the
// main stream's recording (continuous, a share of the hours, or event clips) and the
// sub-stream (its source, resolution, frames, measured bitrate and days) — with the share and
// the group's figures as the edit stands, worked by the model. It edits a copy: whoever opened
// it takes Group() once it is accepted.
class GroupDetailDialog : public QDialog {
    Q_OBJECT

public:
    // `streamQuotas` is the plan's: whether the figures shown keep each stream's own days.
    explicit GroupDetailDialog(const model::CameraGroup& group, bool streamQuotas = false,
                               QWidget* parent = nullptr);

    // The group as the controls now hold it; the one it was opened with while nothing changed.
    model::CameraGroup Group() const;
    const model::CameraGroup& Original() const { return original_; }

private:
    QWidget* BuildRecording();
    QWidget* BuildSubStream();
    void ShowOriginal();
    // The controls each choice leaves in use, the share and the figures, after every change.
    void Refresh();

    model::CameraGroup original_;
    bool streamQuotas_ = false;
    // The measured bitrate as the box showed it on opening, rounded to its decimals: while
    // the box still shows it, the group keeps its own figure.
    double shownBitrate_ = 0;

    QComboBox* recording_ = nullptr;
    QSpinBox* eventShare_ = nullptr;
    QSpinBox* eventsPerDay_ = nullptr;
    QSpinBox* secondsPerEvent_ = nullptr;
    QLabel* share_ = nullptr;
    QCheckBox* subStream_ = nullptr;
    QComboBox* subSource_ = nullptr;
    QComboBox* subResolution_ = nullptr;
    QComboBox* subFrames_ = nullptr;
    QDoubleSpinBox* subBitrate_ = nullptr;
    QSpinBox* subDays_ = nullptr;
    QLabel* figures_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace sorvanta::ui
