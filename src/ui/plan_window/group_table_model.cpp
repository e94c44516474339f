#include "ui/plan_window/group_table_model.h"

#include "exports/group_columns.h"

#include <algorithm>
#include <cmath>

namespace sorvanta::ui {
namespace {

using exports::GroupColumn;
using exports::GroupColumnKind;
using exports::GroupColumns;
using K = GroupColumnKind;

bool Editable(GroupColumnKind kind) {
    return kind == K::Name || kind == K::Choice || kind == K::Recording || kind == K::Bitrate;
}

} // namespace

GroupTableModel::GroupTableModel(document::PlanDocument& document, QObject* parent)
    : QAbstractTableModel(parent), document_(document) {
    using Document = document::PlanDocument;
    connect(&document, &Document::GroupsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows({}, first, last); });
    connect(&document, &Document::GroupsInserted, this, [this] { endInsertRows(); });
    connect(&document, &Document::GroupsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows({}, first, last); });
    connect(&document, &Document::GroupsRemoved, this, [this] { endRemoveRows(); });
    connect(&document, &Document::GroupChanged, this,
            [this](int row) { Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1)); });
    connect(&document, &Document::AboutToReset, this, [this] { beginResetModel(); });
    connect(&document, &Document::WasReset, this, [this] { endResetModel(); });
}

int GroupTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(Groups().size());
}

int GroupTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(GroupColumns().size());
}

QVariant GroupTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const model::CameraGroup& group = Groups()[std::size_t(index.row())];
    const GroupColumn& column = GroupColumns()[std::size_t(index.column())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return exports::GroupRowTexts(group, document_.Figures()[std::size_t(index.row())],
                                      model::kDefaultSeparator)
            .at(index.column());
    }
    if (role == kEditRole) {
        switch (column.kind) {
        case K::Name:
            return QString::fromStdString(group.name);
        case K::Choice:
            return QString::fromStdString(model::ChoiceOf(group, column.list));
        case K::Recording:
            return group.eventRecording ? group.eventShare : 0;
        case K::Bitrate:
            return group.measuredBitrate.value_or(0.0);
        default:
            return {};
        }
    }
    if (role == Qt::TextAlignmentRole && column.kind != K::Name) {
        return int(Qt::AlignCenter);
    }
    return {};
}

QVariant GroupTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return exports::GroupHeadings().value(section);
    }
    return section + 1;
}

Qt::ItemFlags GroupTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable(GroupColumns()[std::size_t(index.column())].kind)) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

bool GroupTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || (role != Qt::EditRole && role != kEditRole) ||
        index.row() >= rowCount()) {
        return false;
    }
    model::CameraGroup changed = Groups()[std::size_t(index.row())];
    const GroupColumn& column = GroupColumns()[std::size_t(index.column())];
    switch (column.kind) {
    case K::Name: {
        const std::string name = value.toString().trimmed().toStdString();
        if (name.empty() || model::CheckFieldText(name, model::kGroupNameMostCharacters) !=
                                model::FieldProblem::None) {
            return false;
        }
        changed.name = name;
        break;
    }
    case K::Choice: {
        const std::string text = value.toString().trimmed().toStdString();
        if (model::CheckChoice(column.list, text) != model::ChoiceProblem::None) {
            return false;
        }
        changed.choices[model::ParameterIndex(column.list)] = text;
        break;
    }
    case K::Recording: {
        bool ok = false;
        const int share = value.toInt(&ok);
        if (!ok || share < 0 || share > model::kEventShareMost) {
            return false;
        }
        changed.eventRecording = share > 0;
        changed.eventShare = share > 0 ? share : model::kEventShareMost;
        break;
    }
    case K::Bitrate: {
        bool ok = false;
        const double bitrate = value.toDouble(&ok);
        // 0 is the estimate; a measured bitrate is one a stored plan can hold.
        if (!ok || !(bitrate == 0 ||
                     (bitrate >= model::kBitrateLeast && bitrate <= model::kBitrateMost))) {
            return false;
        }
        changed.measuredBitrate =
            bitrate > 0 ? std::optional<double>(bitrate) : std::optional<double>();
        break;
    }
    default:
        return false;
    }
    document_.ChangeGroup(index.row(), std::move(changed));
    return true;
}

} // namespace sorvanta::ui
