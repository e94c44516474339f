#pragma once

#include "model/camera_group.h"
#include "model/plan_field.h"
#include "model/plan_fields.h"

#include <QUndoCommand>
#include <optional>
#include <utility>
#include <vector>

namespace sorvanta::document {

class PlanDocument;

// Groups put in at a row.
class InsertGroupsCommand : public QUndoCommand {
public:
    InsertGroupsCommand(PlanDocument& document, int at, std::vector<model::CameraGroup> groups,
                        const QString& text);
    void redo() override;
    void undo() override;

private:
    PlanDocument& document_;
    int at_;
    std::vector<model::CameraGroup> groups_;
};

// Groups taken out, wherever they stand; undone, each goes back to its row.
class RemoveGroupsCommand : public QUndoCommand {
public:
    // rows: distinct and ascending.
    RemoveGroupsCommand(PlanDocument& document, std::vector<int> rows);
    void redo() override;
    void undo() override;

private:
    // Runs of neighbouring rows, the first row of each and what it held.
    struct Run {
        int first = 0;
        std::vector<model::CameraGroup> groups;
    };
    PlanDocument& document_;
    std::vector<Run> runs_;
};

// One group's choices, name, recording or bitrate changed.
class ChangeGroupCommand : public QUndoCommand {
public:
    ChangeGroupCommand(PlanDocument& document, int row, model::CameraGroup before,
                       model::CameraGroup after);
    void redo() override;
    void undo() override;

private:
    PlanDocument& document_;
    int row_;
    model::CameraGroup before_;
    model::CameraGroup after_;
};

// The plan's fields changed; consecutive changes of one box are one step, named by the field
// it changed ("修改客户").
class ChangeFieldsCommand : public QUndoCommand {
public:
    // A `step` given names it in place of the fields it changed.
    ChangeFieldsCommand(PlanDocument& document, model::PlanFields before, model::PlanFields after,
                        std::optional<model::PlanFieldId> typedIn, const QString& step = {});
    void redo() override;
    void undo() override;
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    PlanDocument& document_;
    model::PlanFields before_;
    model::PlanFields after_;
    std::optional<model::PlanFieldId> typedIn_;
};

} // namespace sorvanta::document
