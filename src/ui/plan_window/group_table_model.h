#pragma once

#include "model/camera_group.h"

#include <QAbstractTableModel>
#include <string>
#include <vector>

namespace sorvanta::ui {

// The site's groups as the groups' table shows and edits them. It keeps each group's
// figures, so that an edit refigures its own row only; every input cell is checked by the
// model's rules before it is taken.
class GroupTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GroupTableModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    const std::vector<model::CameraGroup>& Groups() const { return groups_; }
    const std::vector<model::GroupFigures>& Figures() const { return figures_; }

    void SetGroups(std::vector<model::CameraGroup> groups);
    void AddGroup(model::CameraGroup group);
    // Removes the rows given, in any order.
    void RemoveRows(std::vector<int> rows);
    void SetSeparator(std::string separator);

    // The value an editor starts from: a choice's text, the share (0 for continuous), the
    // measured bitrate (0 for the estimate).
    static constexpr int kEditRole = Qt::UserRole + 1;

Q_SIGNALS:
    // After any change of a group, its figures included.
    void GroupsChanged();

private:
    std::vector<model::CameraGroup> groups_;
    std::vector<model::GroupFigures> figures_;
    std::string separator_ = ".";
};

} // namespace sorvanta::ui
