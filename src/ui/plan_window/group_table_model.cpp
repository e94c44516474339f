/*
 * Shows the document's groups as table rows and takes edits from the table's cells. It keeps no
 * copy of the groups: every call reads the document, and each cell is built from the columns of
 * report::GroupColumns through Cell(). The document's insert, remove and reset signals are turned
 * into Qt's begin and end calls, and its change signals into dataChanged. An edit is first applied
 * by the column's edit function to a copy of the group and goes to the document only if that
 * function does not refuse it.
 */
#include "ui/plan_window/group_table_model.h"

#include "model/number_text.h"
#include "report/group_columns.h"
#include "report/marks.h"

#include <QBrush>
#include <algorithm>

namespace sorvanta::ui {
namespace {

using report::GroupColumn;
using report::GroupColumnKind;
using report::GroupColumns;
using K = GroupColumnKind;
using namespace Qt::StringLiterals;

} // namespace

GroupTableModel::GroupTableModel(document::PlanDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    using Document = document::PlanDocument;
    // The document must send each AboutTo signal before its groups change and the matching done
    // signal after, or the view reads rows mid-change.
    connect(&document, &Document::GroupsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&document, &Document::GroupsInserted, this, [this] { endInsertRows(); });
    connect(&document, &Document::GroupsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&document, &Document::GroupsRemoved, this, [this] { endRemoveRows(); });
    connect(&document, &Document::GroupChanged, this,
            [this](int row) { Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1)); });
    connect(&document, &Document::AboutToReset, this, [this] { beginResetModel(); });
    // A change anywhere may move cameras between recorders: every group's days are shown
    // again.
    connect(&document, &Document::Changed, this, [this] {
        const auto columns = GroupColumns();
        const int days =
            int(std::find_if(columns.begin(), columns.end(),
                             [](const GroupColumn& column) { return column.kind == K::DaysHeld; }) -
                columns.begin());
        // With no rows there is no index to name, and dataChanged is not sent.
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0, days), index(rowCount() - 1, days));
        }
    });
    // Whether the streams keep their own days changes every sub-stream's requirement.
    connect(&document, &Document::FieldsChanged, this, [this] {
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        }
    });
    connect(&document, &Document::WasReset, this, [this] { endResetModel(); });
}

report::Cell GroupTableModel::Cell(int row, const report::GroupColumn& column) const {
    // The assignment may hold fewer entries than there are groups; a row beyond its end is given
    // no days.
    const auto& days = document_.Assignment().groups;
    // Figures() is read by the same row number, so it must hold one entry for each group.
    const report::GroupRowSource source{
        Groups()[std::size_t(row)], document_.Figures()[std::size_t(row)],
        std::size_t(row) < days.size() ? std::optional<model::GroupDays>(days[std::size_t(row)])
                                       : std::nullopt,
        document_.BitrateDecimals()};
    // A column's first cell is the window's.
    return column.cells(source).value(0);
}

int GroupTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Groups().size());
}

int GroupTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(GroupColumns().size());
}

QVariant GroupTableModel::data(const QModelIndex& index, int role) const {
    // An index outside the table answers nothing in every role.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const model::CameraGroup& group = Groups()[std::size_t(index.row())];
    const GroupColumn& column = GroupColumns()[std::size_t(index.column())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // The tooltip repeats the cell's text, so a cell too narrow for it can still be read
        // whole.
        return report::ShownText(Cell(index.row(), column), model::kDefaultSeparator);
    }
    if (role == kEditRole) {
        // A column without a value function gives an editor nothing to start from.
        return column.edits.value ? column.edits.value(group) : QVariant();
    }
    if (role == Qt::ForegroundRole) {
        // Days below the asked ones read in red.
        return Cell(index.row(), column).isShort ? QVariant(QBrush(QColor(report::kWarningRgb)))
                                                 : QVariant();
    }
    // Text columns keep the default alignment; every other kind is centred.
    if (role == Qt::TextAlignmentRole && column.kind != K::Text) {
        return int(Qt::AlignCenter);
    }
    return {};
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section >= 0 &&
        std::size_t(section) < GroupColumns().size()) {
        const QString& tip = GroupColumns()[std::size_t(section)].toolTip;
        // An empty tip gives no tooltip at all rather than an empty one.
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        // The unit on a line of its own, so that a column is as wide as its figures, not
        // as its heading: "每路码流" over "(Mbit/s)".
        QString heading = report::GroupHeadings().value(section);
        return heading.replace(u'(', u"\n("_s);
    }
    // Rows are numbered from 1.
    return section + 1;
}

Qt::ItemFlags GroupTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // A cell is editable only where its column has an edit function.
    if (GroupColumns()[std::size_t(index.column())].edits.edit) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool GroupTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // Both roles are taken, so an editor may write the edit role's value or a plain one.
    if (!index.isValid() || (role != Qt::EditRole && role != kEditRole) ||
        index.row() >= rowCount()) {
        return false;
    }
    // The edit works on a copy; when it is refused the document is untouched.
    model::CameraGroup changed = Groups()[std::size_t(index.row())];
    const GroupColumn& column = GroupColumns()[std::size_t(index.column())];
    if (!column.edits.edit) {
        return false;
    }
    // A value the group cannot hold is refused with its reason; the cell keeps what it had.
    if (const std::optional<QString> refused = column.edits.edit(value, changed)) {
        Q_EMIT Refused(*refused);
        return false;
    }
    // The document keeps the change; the cell shows it once the document's signals reach the
    // handlers connected in the constructor.
    document_.ChangeGroup(index.row(), std::move(changed));
    return true;
}

} // namespace sorvanta::ui
