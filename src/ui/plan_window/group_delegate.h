#pragma once

#include <QStyledItemDelegate>

namespace sorvanta::ui {

// Editors for the groups' table that accept only what a group may hold: the main window's
// own list texts, whole numbers in their ranges, a name of up to 40 characters, a share of
// the hours for event recording, and a measured bitrate.
class GroupDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GroupDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
};

} // namespace sorvanta::ui
