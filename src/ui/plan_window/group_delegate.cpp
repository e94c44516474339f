#include "ui/plan_window/group_delegate.h"

#include "exports/group_columns.h"
#include "model/camera_group.h"
#include "ui/plan_window/group_table_model.h"
#include "ui/plan_window/line_text_validator.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;
using exports::GroupColumn;
using exports::GroupColumnKind;
using exports::GroupColumns;
using K = GroupColumnKind;

const GroupColumn& ColumnOf(const QModelIndex& index) {
    return GroupColumns()[std::size_t(index.column())];
}

} // namespace

GroupDelegate::GroupDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* GroupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const GroupColumn& column = ColumnOf(index);
    switch (column.kind) {
    case K::Name: {
        auto* edit = new QLineEdit(parent);
        edit->setValidator(new LineTextValidator(model::kGroupNameMostCharacters, edit));
        return edit;
    }
    case K::Choice: {
        const model::OptionList& list = model::GetOptionList(column.list);
        if (list.least != 0 || list.most != 0) {
            auto* spin = new QSpinBox(parent);
            spin->setRange(list.least, list.most);
            return spin;
        }
        auto* combo = new QComboBox(parent);
        for (const std::string& text : list.texts) {
            combo->addItem(QString::fromStdString(text));
        }
        return combo;
    }
    case K::Recording: {
        // 0 is continuous recording; 1 to 100 the share of the hours recorded on events.
        auto* spin = new QSpinBox(parent);
        spin->setRange(0, model::kEventShareMost);
        spin->setSpecialValueText(u"连续"_s);
        spin->setPrefix(u"事件 "_s);
        spin->setSuffix(u"%"_s);
        return spin;
    }
    case K::Bitrate: {
        // 0 is the estimate from the choices; above it a measured bitrate replaces it.
        auto* spin = new QDoubleSpinBox(parent);
        spin->setRange(0, model::kBitrateMost);
        spin->setDecimals(2);
        spin->setSpecialValueText(u"估算"_s);
        spin->setSuffix(u" Mbit/s"_s);
        return spin;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void GroupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant value = index.data(GroupTableModel::kEditRole);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        combo->setCurrentIndex(std::max(0, combo->findText(value.toString())));
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(value.toInt());
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
        real->setValue(value.toDouble());
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value.toString());
    }
}

void GroupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, combo->currentText(), GroupTableModel::kEditRole);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->interpretText();
        const GroupColumn& column = ColumnOf(index);
        model->setData(index,
                       column.kind == K::Choice ? QVariant(QString::number(spin->value()))
                                                : QVariant(spin->value()),
                       GroupTableModel::kEditRole);
    } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
        real->interpretText();
        model->setData(index, real->value(), GroupTableModel::kEditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, edit->text(), GroupTableModel::kEditRole);
    }
}

} // namespace sorvanta::ui
