#include "ui/plan_window/group_detail_command.h"

#include "report/group_columns.h"
#include "ui/plan_window/group_detail_dialog.h"
#include "ui/plan_window/tool_bar_command.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QTableView>
#include <QToolBar>
#include <algorithm>
#include <optional>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// The column that sums up the sub-stream.
std::optional<int> SubStreamColumn() {
    const auto columns = report::GroupColumns();
    const auto at =
        std::ranges::find(columns, report::GroupColumnKind::SubStream, &report::GroupColumn::kind);
    return at != columns.end() ? std::optional(int(at - columns.begin())) : std::nullopt;
}

bool InSubStreamColumn(const QModelIndex& index) {
    return index.isValid() && index.column() == SubStreamColumn();
}

} // namespace

GroupDetailCommand::GroupDetailCommand(QToolBar* bar, QTableView* table,
                                       document::PlanDocument& document, QWidget* window)
    : QObject(window), table_(table), document_(document), window_(window) {
    // Alt+Enter, the key of an item's properties; Ctrl+E is 导出CSV's.
    action_ = AddCommand(bar, u"Action_GroupDetail"_s, u"分组详情…"_s,
                         {QKeySequence(Qt::ALT | Qt::Key_Return)});
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    table_->addAction(action_);
    connect(action_, &QAction::triggered, this, &GroupDetailCommand::Action_GroupDetail_Click);
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &GroupDetailCommand::ShowEnabled);
    connect(&document_, &document::PlanDocument::Changed, this, &GroupDetailCommand::ShowEnabled);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (InSubStreamColumn(index)) {
            Open(index.row());
        }
    });
    table_->installEventFilter(this);
    ShowEnabled();
}

void GroupDetailCommand::ShowEnabled() {
    action_->setEnabled(table_->selectionModel()->selectedRows().size() == 1);
}

void GroupDetailCommand::Action_GroupDetail_Click() {
    const QModelIndexList rows = table_->selectionModel()->selectedRows();
    if (rows.size() == 1) {
        Open(rows.first().row());
    }
}

bool GroupDetailCommand::eventFilter(QObject* watched, QEvent* event) {
    // Enter and F2 on the sub-stream's cell, which has no editor in the row of its own; while a
    // cell is edited its keys go to the editor, not here.
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool opens =
            key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            InSubStreamColumn(table_->currentIndex())) {
            Open(table_->currentIndex().row());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void GroupDetailCommand::Open(int row) {
    const std::vector<model::CameraGroup>& groups = document_.Plan().groups;
    if (row < 0 || std::size_t(row) >= groups.size()) {
        return;
    }
    auto* dialog =
        new GroupDetailDialog(groups[std::size_t(row)], document_.Fields().streamQuotas, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog, row] {
        const std::vector<model::CameraGroup>& now = document_.Plan().groups;
        // The row is the group's only while nothing else changed it (a plan opened from the
        // main window, say): its details are not put on another group.
        if (std::size_t(row) >= now.size() || now[std::size_t(row)] != dialog->Original()) {
            Q_EMIT Refused(u"分组“%1”已在别处修改或删除，分组详情未应用"_s.arg(
                QString::fromStdString(dialog->Original().name)));
            return;
        }
        document_.ChangeGroup(row, dialog->Group());
    });
    dialog->open();
}

} // namespace sorvanta::ui
