#pragma once

#include "document/plan_document.h"

#include <QObject>

class QAction;
class QTableView;
class QToolBar;

namespace sorvanta::ui {

// "分组详情…": opens the detail editor of the one selected group (Alt+Enter, the tool bar, the
// groups' context menu), or of a row from its sub-stream cell (a double click, Enter or F2);
// the editor is window-modal and opened, never run in a loop of its own. What it accepts is
// one change of the group, one step of the history; nothing changed is no step.
class GroupDetailCommand : public QObject {
    Q_OBJECT

public:
    GroupDetailCommand(QToolBar* bar, QTableView* table, document::PlanDocument& document,
                       QWidget* window);

    QAction* Action() const { return action_; }

Q_SIGNALS:
    // The group changed elsewhere while its details were open, and they were not applied.
    void Refused(const QString& reason);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Action_GroupDetail_Click();
    void ShowEnabled();
    void Open(int row);

    QAction* action_ = nullptr;
    QTableView* table_ = nullptr;
    document::PlanDocument& document_;
    QWidget* window_ = nullptr;
};

} // namespace sorvanta::ui
