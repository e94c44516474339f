#include "ui/plan_window/hardware_panel.h"

#include "model/plan_field.h"
#include "report/marks.h"
#include "ui/plan_window/elided_line.h"
#include "ui/plan_window/field_boxes.h"
#include "ui/plan_window/plan_field_form.h"
#include "ui/plan_window/plan_widgets.h"

#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <vector>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

HardwarePanel::HardwarePanel(PlanFieldForm& form, QWidget* parent) : QWidget(parent), form_(form) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(BuildHardware(), 0);
    row->addWidget(BuildOrder(), 1);
}

QWidget* HardwarePanel::BuildHardware() {
    auto* box = new QGroupBox(u"录像机与硬盘"_s);
    auto* grid = Compact(new QGridLayout(box));
    int at = 0; // cells taken, two to a row
    std::vector<QWidget*> checks;
    for (const FieldBoxEntry& entry : HardwareBoxes()) {
        const model::PlanField& field = model::GetPlanField(entry.field);
        if (field.kind == model::PlanFieldKind::Flag) {
            // A check box says its own name and takes a whole cell, after the boxes.
            checks.push_back(form_.MakeBox(entry));
            continue;
        }
        AddFigureRow(grid, FieldText(field.name), form_.MakeBox(entry),
                     FieldText(field.unit.empty() ? field.countWord : field.unit), at / 2, at % 2);
        ++at;
    }
    if (!checks.empty()) {
        // Side by side in the next cell, so that they take no row of their own beside a half
        // row of boxes: every row here is one the groups' table gives up on a laptop.
        auto* row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        for (QWidget* check : checks) {
            row->addWidget(check);
        }
        row->addStretch(1);
        const bool half = at % 2 == 1;
        grid->addLayout(row, at / 2, half ? 3 : 0, 1, half ? 3 : 6);
        at += half ? 1 : 2;
    }
    grid->setRowStretch((at - 1) / 2 + 1, 1);
    return box;
}

QWidget* HardwarePanel::BuildOrder() {
    auto* box = new QGroupBox(u"采购清单"_s);
    auto* column = Compact(new QVBoxLayout(box));
    shortage_ = new ElidedLine;
    shortage_->setObjectName(u"Label_Shortage"_s);
    shortage_->setStyleSheet(
        u"color: %1; font-weight: bold;"_s.arg(QColor(report::kWarningRgb).name()));
    shortage_->hide();
    column->addWidget(shortage_);
    order_ = ReadingTable(u"Table_Order"_s);
    order_->setSelectionMode(QAbstractItemView::NoSelection);
    // As tall as the hardware beside it, not a table's own height: the height it would ask
    // for is the groups' table's on a laptop's screen. A longer list scrolls.
    order_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    order_->setMinimumHeight(70);
    column->addWidget(order_, 1);
    totalDisks_ = ReadOnlyBox(u"Text_TotalDisks"_s, true);
    recorders_ = ReadOnlyBox(u"Text_Recorders"_s, true);
    // What the order comes to, under it: the hardware beside it keeps to the limits.
    auto* row = new QGridLayout;
    AddFigureRow(row, u"所需录像机"_s, recorders_, u"台"_s, 0, 0);
    int at = 1;
    for (const FieldBoxEntry& entry : OrderBoxes()) {
        QWidget* widget = form_.MakeBox(entry);
        if (entry.field == model::PlanFieldId::RecorderModel) {
            AddFigureRow(row, FieldText(model::GetPlanField(entry.field).name), widget, {}, 0,
                         at++);
            AddFigureRow(row, u"需采购硬盘"_s, totalDisks_, u"块"_s, 0, at++);
        } else {
            row->addWidget(widget, 0, 3 * at++, 1, 3);
        }
    }
    row->setColumnStretch(3 * at, 1);
    column->addLayout(row);
    return box;
}

QList<QWidget*> HardwarePanel::FocusChain() const {
    QList<QWidget*> chain;
    for (const FieldBoxEntry& entry : HardwareBoxes()) {
        chain << form_.Box(entry);
    }
    chain << order_;
    for (const FieldBoxEntry& entry : OrderBoxes()) {
        chain << form_.Box(entry);
    }
    return chain;
}

void HardwarePanel::Show(const PlanSheet& sheet) {
    const report::RecorderTables& tables = sheet.recorderTables;
    ShowValue(recorders_, sheet.recorders);
    ShowTable(order_, tables.order);
    ShowValue(totalDisks_, tables.totalDisks);
    shortage_->SetFullText(tables.shortage);
    shortage_->setVisible(!tables.shortage.isEmpty());
}

} // namespace sorvanta::ui
