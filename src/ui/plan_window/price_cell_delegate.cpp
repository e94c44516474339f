/*
 * Supplies the editors for one price table, with a kind for each column taken from the
 * constructor's list. A Basis column gets a combo box of the basis names. Every other column gets
 * the default editor, and when that editor is a line edit it commits on each keystroke. Each
 * commit makes the model item change while editing is still going on. setEditorData leaves a line
 * edit alone when its text already matches the cell, so that echo of a commit does not reset the
 * caret. setModelData stores a combo's text, not its index.
 */
#include "ui/plan_window/price_cell_delegate.h"

#include "model/price_list.h"

#include <QComboBox>
#include <QLineEdit>

namespace sorvanta::ui {

PriceCellDelegate::PriceCellDelegate(std::vector<PriceCellKind> columns, QObject* parent)
    : QStyledItemDelegate(parent), columns_(std::move(columns)) {}

QWidget* PriceCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    // A column past the list of kinds gets the default editor.
    const auto column = std::size_t(index.column());
    if (column < columns_.size() && columns_[column] == PriceCellKind::Basis) {
        auto* list = new QComboBox(parent);
        for (const model::PriceBasis basis : model::PriceBases()) {
            const std::string_view name = model::BasisName(basis);
            list->addItem(QString::fromUtf8(name.data(), qsizetype(name.size())));
        }
        connect(list, &QComboBox::activated, this, [this, list] {
            // createEditor is const but commitData is a non-const signal, hence the cast.
            auto* self = const_cast<PriceCellDelegate*>(this);
            Q_EMIT self->commitData(list);
        });
        return list;
    }
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        connect(line, &QLineEdit::textEdited, this, [this, line] {
            auto* self = const_cast<PriceCellDelegate*>(this);
            Q_EMIT self->commitData(line);
        });
    }
    return editor;
}

void PriceCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // findText gives -1 when the cell holds no basis name; the max selects the first entry
        // instead.
        list->setCurrentIndex(std::max(0, list->findText(index.data().toString())));
        return;
    }
    // A text committed as typed comes back while the box is still open: its caret stays.
    if (auto* line = qobject_cast<QLineEdit*>(editor);
        line != nullptr && line->text() == index.data().toString()) {
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void PriceCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    if (auto* list = qobject_cast<QComboBox*>(editor)) {
        // The basis name is stored as text, which PriceTextRefusal compares against the names.
        model->setData(index, list->currentText());
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace sorvanta::ui
