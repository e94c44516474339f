#include "ui/plan_window/recording_editor.h"

#include "model/camera_group.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QSpinBox>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

RecordingEditor::RecordingEditor(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    mode_ = new QComboBox;
    mode_->setObjectName(u"Combo_RecordingMode"_s);
    mode_->addItems({u"连续"_s, u"事件"_s});
    share_ = new QSpinBox;
    share_->setObjectName(u"Spin_EventShare"_s);
    share_->setRange(model::kEventShareLeast, model::kEventShareMost);
    share_->setSuffix(u"%"_s);
    share_->setToolTip(u"录像时间中按事件录像的比例"_s);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(mode_);
    row->addWidget(share_);
    setFocusProxy(mode_);
    connect(mode_, &QComboBox::currentIndexChanged, this, &RecordingEditor::ShowMode);
    // The view closes an editor when the editor itself loses the focus; the focus here is in
    // one of its two parts, so the editor watches where it goes.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // The list's popup is a window of its own; choosing in it is still editing.
        const bool popup = now != nullptr && now->window()->windowType() == Qt::Popup;
        if (now != nullptr && now != this && !isAncestorOf(now) && !popup) {
            Q_EMIT Left();
        }
    });
    ShowMode();
}

int RecordingEditor::Value() const {
    return mode_->currentIndex() == 0 ? 0 : share_->value();
}

void RecordingEditor::SetValue(int share) {
    mode_->setCurrentIndex(share > 0 ? 1 : 0);
    share_->setValue(share > 0 ? share : model::kEventShareMost);
    ShowMode();
}

void RecordingEditor::ShowMode() {
    // The share stays in view so that 事件 is seen to take one; it is only typed with 事件.
    share_->setEnabled(mode_->currentIndex() == 1);
}

} // namespace sorvanta::ui
