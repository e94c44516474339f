#pragma once

#include "ui/plan_window/plan_sheet.h"

#include <QList>
#include <QWidget>

class QLineEdit;
class QTableView;

namespace sorvanta::ui {

class ElidedLine;
class PlanFieldForm;

// Under the site's recorders: 录像机与硬盘, the plan's own disk and layout and the recorders'
// limits, which its file keeps, two to a row so that the groups keep the height; and beside
// it 采购清单, the order list a supplier is sent, what it comes to, the recorder model and the
// appendices, under a line in red where the hardware at hand keeps fewer days than asked.
class HardwarePanel : public QWidget {
    Q_OBJECT

public:
    // The boxes come from `form`, which outlives the panel.
    explicit HardwarePanel(PlanFieldForm& form, QWidget* parent = nullptr);

    void Show(const PlanSheet& sheet);
    // The hardware's boxes, the order list and the boxes under it, in reading order.
    QList<QWidget*> FocusChain() const;

private:
    QWidget* BuildHardware();
    QWidget* BuildOrder();

    PlanFieldForm& form_;
    QTableView* order_ = nullptr;
    QLineEdit* totalDisks_ = nullptr;
    QLineEdit* recorders_ = nullptr;
    ElidedLine* shortage_ = nullptr; // above the order list, hidden while the hardware suffices
};

} // namespace sorvanta::ui
