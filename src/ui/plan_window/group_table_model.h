#pragma once

#include "document/plan_document.h"
#include "model/camera_group.h"
#include "report/group_columns.h"

#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace sorvanta::ui {

// The plan's groups as the groups' table shows and edits them: a view of the document, whose
// changes it passes on row by row. Every input cell is checked by the model's rules before
// it goes to the document as an edit.
class GroupTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GroupTableModel(document::PlanDocument& document, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The value an editor starts from: a choice's text, the share (0 for continuous), the
    // measured bitrate (0 for the estimate).
    static constexpr int kEditRole = Qt::UserRole + 1;

Q_SIGNALS:
    // A value was refused, and why: "数量应为1–9999".
    void Refused(const QString& reason);

private:
    const std::vector<model::CameraGroup>& Groups() const { return document_.Plan().groups; }
    // The cell a column of the window shows for a group.
    report::Cell Cell(int row, const report::GroupColumn& column) const;

    document::PlanDocument& document_;
};

} // namespace sorvanta::ui
