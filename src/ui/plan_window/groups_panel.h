#pragma once

#include "document/plan_document.h"
#include "model/camera_group.h"
#include "ui/plan_window/plan_sheet.h"

#include <QGroupBox>
#include <functional>
#include <vector>

class QAction;
class QLabel;
class QLayout;
class QLineEdit;
class QTableView;
class QToolBar;

namespace sorvanta::ui {

class GroupTableModel;

// 摄像头分组: under a line saying what "加入方案" adds, the plan's groups to edit cell by cell,
// and their totals in one line under them, as a sheet's total row; with the commands that
// add, copy and remove groups.
class GroupsPanel : public QGroupBox {
    Q_OBJECT

public:
    // chosenGroup: the group the main window's current choices make, which "加入方案" adds.
    GroupsPanel(document::PlanDocument& document, std::function<model::CameraGroup()> chosenGroup,
                QWidget* parent = nullptr);

    // 加入方案, 复制分组, 删除分组 and 分组详情… on the window's tool bar; `window` holds the
    // details' dialog.
    void AddCommands(QToolBar* bar, QWidget* window);
    void Show(const PlanSheet& sheet);

    QTableView* Table() const { return table_; }
    QAction* AddAction() const { return addGroup_; }
    void SelectRow(int row);

Q_SIGNALS:
    // What a command did, and why one or a value was refused, for the window's status line.
    void Said(const QString& text);
    void Refused(const QString& reason);

private:
    QLayout* BuildTotals();
    void Button_AddGroup_Click();
    void Button_RemoveGroup_Click();
    void Button_DuplicateGroup_Click();
    std::vector<int> SelectedRows() const;

    document::PlanDocument& document_;
    std::function<model::CameraGroup()> chosenGroup_;
    GroupTableModel* groups_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* addPreview_ = nullptr; // what "加入方案" adds, above the groups
    QLineEdit* totalCameras_ = nullptr;
    QLineEdit* bandwidth_ = nullptr;
    QLineEdit* dayStorage_ = nullptr;
    QLineEdit* result_ = nullptr;
    QAction* addGroup_ = nullptr;
};

} // namespace sorvanta::ui
