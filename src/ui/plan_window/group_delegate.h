#pragma once

#include <QStyledItemDelegate>

namespace sorvanta::ui {

// Editors for the groups' table that show what they edit: at least as wide as their widest
// value, the main window's own list texts, whole numbers typed in full, a name of up to 40
// characters, 连续 or 事件 with its share, and "估算" or a measured bitrate. A key they
// refuse says why (Refused); a value out of range is refused by the table's model.
class GroupDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit GroupDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

Q_SIGNALS:
    void Refused(const QString& reason) const;
};

} // namespace sorvanta::ui
