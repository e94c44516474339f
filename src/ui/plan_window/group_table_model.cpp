#include "ui/plan_window/group_table_model.h"

#include "model/number_text.h"
#include "project/field_problem_text.h"
#include "report/group_columns.h"
#include "ui/plan_window/number_box.h"

#include <QBrush>
#include <algorithm>
#include <cmath>

namespace sorvanta::ui {
namespace {

using report::GroupColumn;
using report::GroupColumnKind;
using report::GroupColumns;
using K = GroupColumnKind;
using namespace Qt::StringLiterals;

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
    // A change anywhere may move cameras between recorders: every group's days are shown
    // again.
    connect(&document, &Document::Changed, this, [this] {
        const auto columns = GroupColumns();
        const int days =
            int(std::find_if(columns.begin(), columns.end(),
                             [](const GroupColumn& column) { return column.kind == K::DaysHeld; }) -
                columns.begin());
        if (rowCount() > 0) {
            Q_EMIT dataChanged(index(0, days), index(rowCount() - 1, days));
        }
    });
    connect(&document, &Document::WasReset, this, [this] { endResetModel(); });
}

report::Cell GroupTableModel::Cell(int row, const report::GroupColumn& column) const {
    const auto& days = document_.Assignment().groups;
    const report::GroupRowSource source{
        Groups()[std::size_t(row)], document_.Figures()[std::size_t(row)],
        std::size_t(row) < days.size() ? std::optional<model::GroupDays>(days[std::size_t(row)])
                                       : std::nullopt};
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
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const model::CameraGroup& group = Groups()[std::size_t(index.row())];
    const GroupColumn& column = GroupColumns()[std::size_t(index.column())];
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return report::ShownText(Cell(index.row(), column), model::kDefaultSeparator);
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
    if (role == Qt::ForegroundRole) {
        // Days below the asked ones read in red.
        return Cell(index.row(), column).isShort ? QVariant(QBrush(QColor(0xb0, 0, 0)))
                                                 : QVariant();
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
        // The unit on a line of its own, so that a column is as wide as its figures, not
        // as its heading: "每路码流" over "(Mbit/s)".
        QString heading = report::GroupHeadings().value(section);
        return heading.replace(u'(', u"\n("_s);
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
    const QString heading = report::GroupHeadings().value(index.column());
    // A value the group cannot hold is refused with its reason; the cell keeps what it had.
    const auto refuse = [this](const QString& reason) {
        Q_EMIT Refused(reason);
        return false;
    };
    switch (column.kind) {
    case K::Name: {
        const std::string name = value.toString().trimmed().toStdString();
        if (name.empty()) {
            return refuse(u"名称不能为空"_s);
        }
        if (const model::FieldProblem problem =
                model::CheckFieldText(name, model::kGroupNameMostCharacters);
            problem == model::FieldProblem::TooLong) {
            return refuse(TooLongText(u"名称"_s, model::kGroupNameMostCharacters));
        } else if (problem != model::FieldProblem::None) {
            return refuse(u"名称"_s +
                          project::FieldProblemText(problem, model::kGroupNameMostCharacters));
        }
        changed.name = name;
        break;
    }
    case K::Choice: {
        const model::OptionList& list = model::GetOptionList(column.list);
        const bool number = list.least != 0 || list.most != 0;
        std::string text = value.toString().trimmed().toStdString();
        if (number) {
            text = model::HalfWidthNumberText(text);
            // "0016" is the count 16 as typed; a stored plan holds it without the zeros.
            const std::size_t first = text.find_first_not_of('0');
            text = first == std::string::npos ? (text.empty() ? text : "0") : text.substr(first);
        }
        if (model::SetChoice(changed, column.list, text) != model::ChoiceProblem::None) {
            return refuse(number
                              ? RangeText(heading, list.least, list.most)
                              : u"“%1”不在%2列表中"_s.arg(QString::fromStdString(text), heading));
        }
        break;
    }
    case K::Recording: {
        bool ok = false;
        const int share = value.toInt(&ok);
        if (!ok || share < 0 || share > model::kEventShareMost) {
            return refuse(RangeText(u"事件录像比例"_s, model::kEventShareLeast,
                                    model::kEventShareMost, u"%"_s));
        }
        changed.eventRecording = share > 0;
        changed.eventShare = share > 0 ? share : model::kEventShareMost;
        break;
    }
    case K::Bitrate: {
        // "估算" (or nothing) is the estimate; a figure is a measured bitrate a stored plan
        // can hold.
        const QString text = value.toString().trimmed();
        std::optional<double> bitrate;
        if (value.typeId() == QMetaType::Double) {
            bitrate = value.toDouble();
        } else if (text.isEmpty() || text == u"估算"_s) {
            bitrate = 0.0;
        } else {
            bitrate = model::ReadDouble(model::HalfWidthNumberText(text.toStdString()));
        }
        if (!bitrate || !(*bitrate == 0 ||
                          (*bitrate >= model::kBitrateLeast && *bitrate <= model::kBitrateMost))) {
            return refuse(RangeText(heading.section(u'(', 0, 0), model::kBitrateLeast,
                                    model::kBitrateMost, u"Mbit/s"_s) +
                          u"，或选“估算”"_s);
        }
        changed.measuredBitrate =
            *bitrate > 0 ? std::optional<double>(*bitrate) : std::optional<double>();
        break;
    }
    default:
        return false;
    }
    document_.ChangeGroup(index.row(), std::move(changed));
    return true;
}

} // namespace sorvanta::ui
