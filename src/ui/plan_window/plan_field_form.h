#pragma once

#include "document/plan_document.h"
#include "model/plan_field.h"
#include "ui/plan_window/field_boxes.h"
#include "ui/plan_window/number_box.h"
#include "ui/plan_window/plan_services.h"

#include <QObject>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace sorvanta::ui {

class DiskClassBox;
class RecorderModelBox;

// The plan's fields as the window edits them (model::PlanFields): a box per field as the model
// describes it, the layout's list, the recorder model among the prices and the disks' class.
// The panels place its boxes where each reads best (the disks beside the comparison, the
// hardware beside the order list, the hand-over at the foot); it makes them, shows the plan's
// values in them, refuses what a box cannot hold with its reason, and passes every edit to the
// document, what one box types in a row as one step.
class PlanFieldForm : public QObject {
    Q_OBJECT

public:
    PlanFieldForm(document::PlanDocument& document, PlanServices& services,
                  QObject* parent = nullptr);

    // The box of the entry's field, made for a panel to place.
    QWidget* MakeBox(const FieldBoxEntry& entry);
    // 硬盘类型, which fills the three disk figures after it.
    DiskClassBox* MakeDiskClass();
    // The box made for the entry, for the Tab chain.
    QWidget* Box(const FieldBoxEntry& entry) const;
    DiskClassBox* DiskClass() const { return diskClass_; }

    // The layouts the layout's list offers.
    int LayoutCount() const;
    // The customer as typed, for the name of a file of the plan.
    QString Customer() const;

    // Every box reads as the plan's value; one that already reads as it (a "1.50" typed for
    // 1.5) keeps its text and its caret.
    void ShowFields();

Q_SIGNALS:
    // A value a box refused, and why: "路数应为1–256".
    void Refused(const QString& reason);

private:
    QLineEdit* MakeTextBox(const FieldBoxEntry& entry, const model::PlanField& field);
    // A number box of the plan: its range, and the reason given when a key or a text left
    // unfinished is refused.
    void WatchNumberBox(QLineEdit* box, const model::PlanField& field);
    void PassEdits(QLineEdit* box, const model::PlanField& field);
    std::optional<BoxNumber> NumberIn(const QLineEdit* box) const;
    void ChooseLayout(int index);
    // A kind of the price list chosen: its model and the limits it comes with, one step.
    void Combo_RecorderModel_Click(int index);
    void Combo_DiskClass_Click(int index);

    document::PlanDocument& document_;
    PlanServices& services_;
    // The typed boxes and the yes-or-no fields' boxes, by model::PlanFieldId.
    std::array<QLineEdit*, model::kPlanFieldCount> fieldBoxes_{};
    std::array<QCheckBox*, model::kPlanFieldCount> flagBoxes_{};
    QComboBox* layout_ = nullptr;
    RecorderModelBox* recorderModel_ = nullptr; // the plan's recorder model, from its prices
    DiskClassBox* diskClass_ = nullptr;         // the class whose figures the disks' boxes hold
};

} // namespace sorvanta::ui
