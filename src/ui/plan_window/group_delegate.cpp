/*
 * Creates the group table's cell editors from the editor kind of the cell's column in
 * GroupColumns: a checked line, a digits-only count, a fixed list, the recording editor and an
 * editable bitrate combo. Other columns get the default editor. setEditorData and setModelData
 * move each cell's value through GroupTableModel::kEditRole, and the model parses what is written
 * back. Keystrokes that the line and count checks reject surface as the Refused signal, carrying a
 * reason that names the column's heading.
 */
#include "ui/plan_window/group_delegate.h"

#include "model/camera_group.h"
#include "model/number_text.h"
#include "report/group_columns.h"
#include "report/refusal_text.h"
#include "ui/plan_window/group_table_model.h"
#include "ui/plan_window/line_text_validator.h"
#include "ui/plan_window/recording_editor.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;
using report::GroupColumn;
using report::GroupColumns;
using report::GroupEditor;

// The column must be one of GroupColumns; nothing here checks its range.
const GroupColumn& ColumnOf(const QModelIndex& index) {
    return GroupColumns()[std::size_t(index.column())];
}

QString HeadingOf(const QModelIndex& index) {
    return report::GroupHeadings().value(index.column());
}

} // namespace

GroupDelegate::GroupDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QWidget* GroupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const {
    const GroupColumn& column = ColumnOf(index);
    switch (column.edits.editor) {
    case GroupEditor::Line: {
        auto* edit = new QLineEdit(parent);
        // Parented to the edit, so it goes with it; the same validator supplies the refusal
        // reason.
        auto* validator = new LineTextValidator(column.edits.mostCharacters, edit);
        edit->setValidator(validator);
        connect(edit, &QLineEdit::inputRejected, this,
                [this, validator, heading = HeadingOf(index)] {
                    Q_EMIT Refused(validator->RefusalText(heading));
                });
        return edit;
    }
    case GroupEditor::Count: {
        // Digits as typed, full-width ones too, so that "12000" reaches the check whole and
        // is refused with its reason rather than cut to "1200".
        const model::OptionList& list = model::GetOptionList(column.list);
        auto* edit = new QLineEdit(parent);
        // At most nine digits, ASCII or full-width; whether the count is in range is left to the
        // model, and this reason states that range.
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(u"[0-9０-９]{0,9}"_s), edit));
        const QString reason = report::RangeText(HeadingOf(index), list.least, list.most);
        connect(edit, &QLineEdit::inputRejected, this, [this, reason] { Q_EMIT Refused(reason); });
        return edit;
    }
    case GroupEditor::List: {
        auto* combo = new QComboBox(parent);
        for (const std::string& text : model::GetOptionList(column.list).texts) {
            combo->addItem(QString::fromStdString(text));
        }
        return combo;
    }
    case GroupEditor::Recording: {
        auto* editor = new RecordingEditor(parent);
        // Committing before closing writes the value when the recording editor is left.
        // createEditor is const, hence the const_cast to emit the delegate's non-const signals.
        connect(editor, &RecordingEditor::Left, this, [this, editor] {
            Q_EMIT const_cast<GroupDelegate*>(this)->commitData(editor);
            Q_EMIT const_cast<GroupDelegate*>(this)->closeEditor(editor);
        });
        return editor;
    }
    case GroupEditor::Bitrate: {
        // "估算" is one choice away; a figure typed in its place is the measured bitrate.
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        // NoInsert keeps a typed figure from becoming a list item.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItem(u"估算"_s);
        combo->lineEdit()->setPlaceholderText(u"Mbit/s"_s);
        combo->setToolTip(u"选“估算”，或填写实测码流(Mbit/s)"_s);
        return combo;
    }
    case GroupEditor::None:
        break;
    }
    return QStyledItemDelegate::createEditor(parent, option, index);
}

void GroupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QVariant value = index.data(GroupTableModel::kEditRole);
    // The order matters: the editable combo is tested before the plain one, since both are
    // QComboBox, and QLineEdit comes last.
    if (auto* recording = qobject_cast<RecordingEditor*>(editor)) {
        recording->SetValue(value.toInt());
    } else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->isEditable()) {
        // A bitrate of zero or less shows "估算"; 4.5 shows as PlainTextDouble gives it.
        const double bitrate = value.toDouble();
        combo->setEditText(bitrate > 0 ? QString::fromStdString(model::PlainTextDouble(bitrate))
                                       : u"估算"_s);
        // Selected so that typing replaces the shown text at once.
        combo->lineEdit()->selectAll();
    } else if (combo) {
        // A value not in the list, where findText gives -1, selects the first item.
        combo->setCurrentIndex(std::max(0, combo->findText(value.toString())));
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        edit->setText(value.toString());
    }
}

void GroupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                 const QModelIndex& index) const {
    if (auto* recording = qobject_cast<RecordingEditor*>(editor)) {
        // Each kind writes back on kEditRole; the combos and line edits write their text, which
        // the model parses.
        model->setData(index, recording->Value(), GroupTableModel::kEditRole);
    } else if (auto* combo = qobject_cast<QComboBox*>(editor); combo && combo->isEditable()) {
        model->setData(index, combo->currentText(), GroupTableModel::kEditRole);
    } else if (combo) {
        model->setData(index, combo->currentText(), GroupTableModel::kEditRole);
    } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, edit->text(), GroupTableModel::kEditRole);
    }
}

void GroupDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // An editor never narrower than what it shows: a list's longest text, both parts of the
    // recording mode, four digits of a count.
    QRect rect = editor->geometry();
    const QSize wanted = editor->sizeHint();
    rect.setWidth(std::max(rect.width(), wanted.width()));
    // The height grows to the editor's wish, but only up to twice the row's: with 20 px rows and a
    // 50 px hint, 40 px.
    rect.setHeight(std::max(rect.height(), std::min(wanted.height(), 2 * option.rect.height())));
    editor->setGeometry(rect);
}

} // namespace sorvanta::ui
