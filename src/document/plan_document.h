#pragma once

#include "analysis/assigner.h"
#include "analysis/plan_analysis.h"
#include "model/plan_field.h"
#include "model/recorder_assignment.h"
#include "model/site_plan.h"
#include "project/file_stamp.h"

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <optional>
#include <vector>

namespace sorvanta::document {

// The one plan of the program: its groups and fields, the figures the model gives for them,
// the file it was opened from or saved to, and its history of edits. Every edit is a command
// on the history, so that undo, redo and the saved state (the history's clean index) come
// from one place. The windows show it and edit it through the functions below; the project
// files and the exports read it.
class PlanDocument : public QObject {
    Q_OBJECT

public:
    explicit PlanDocument(QObject* parent = nullptr);

    const model::SitePlan& Plan() const { return plan_; }
    const model::PlanFields& Fields() const { return plan_.fields; }
    // Each group's figures, in the groups' order.
    const std::vector<model::GroupFigures>& Figures() const { return figures_; }
    model::GroupFigures Total() const;
    // Everything worked out from the plan: the site in every layout, the recommendation, the
    // plan's own recorders and the quote. Worked out when first asked for after a change that
    // affects figures, so that a run of edits pays for it once and a change of words (the
    // customer's name, say) never; every reader of the plan's figures reads this one.
    const analysis::PlanAnalysis& Analysis() const;
    // Counts the changes that affect figures: an analysis read before holds while it stays.
    quint64 FiguresGeneration() const { return generation_; }
    // The plan's cameras on recorders, in the plan's layout: the analysis's.
    const model::RecorderAssignment& Assignment() const;
    // The decimals the groups' bitrates are shown with, alike in every row; worked out when
    // first asked for after a change.
    int BitrateDecimals() const;
    // What puts the cameras on recorders for the analysis; a test counts the runs with its own.
    void SetAssigner(analysis::Assigner assign);

    QUndoStack& History() { return history_; }
    const QUndoStack& History() const { return history_; }

    // How many more groups the plan takes before it holds model::kMostGroups.
    int RoomForGroups() const;

    // Edits. Each is one step of the history, named by what it did ("删除3个分组"), which
    // 撤销 and 重做 show; an edit that changes nothing is none. One that would take the plan
    // past model::kMostGroups adds nothing and returns false.
    // `step` names the insertion where "加入3个分组" would not say what it was ("导入3个分组").
    bool InsertGroups(int at, std::vector<model::CameraGroup> groups,
                      const QString& step = QString());
    bool AddGroup(model::CameraGroup group);
    void RemoveGroups(std::vector<int> rows);
    // A copy of each group named, right after it, named as CopyName says; one step.
    bool DuplicateGroups(std::vector<int> rows);
    void ChangeGroup(int row, model::CameraGroup group);
    // Consecutive changes typed in the box of one field are one step; a change not typed (a
    // layout chosen) is one of its own, never one step with the next. `step` names a change
    // the fields' names would not ("修改价格表", or a model setting the limits it comes with).
    void ChangeFields(const model::PlanFields& fields,
                      std::optional<model::PlanFieldId> typedIn = std::nullopt,
                      const QString& step = QString());

    // The file. A plan put in place (new or opened) starts a history of its own, saved.
    void Reset(model::SitePlan plan, const QString& path = QString());
    // Opens the project at the path in place of this plan; on failure changes nothing and
    // says why in `error`.
    bool Open(const QString& path, QString* error);
    // Writes the plan to the path and makes it the plan's file, saved; on failure changes
    // nothing and says why.
    bool SaveAs(const QString& path, QString* error);
    QString Path() const { return path_; }
    bool IsModified() const { return !history_.isClean(); }
    // True when another program changed the plan's file since it was opened or saved.
    bool ChangedOnDisk() const;

Q_SIGNALS:
    // Around rows inserted or removed, for a table model's begin and end calls.
    void GroupsAboutToBeInserted(int first, int last);
    void GroupsInserted();
    void GroupsAboutToBeRemoved(int first, int last);
    void GroupsRemoved();
    void GroupChanged(int row);
    void FieldsChanged();
    // The whole plan was put in place.
    void AboutToReset();
    void WasReset();
    // After every change of the plan, its figures included.
    void Changed();
    // The file or its saved state changed.
    void FileChanged();

private:
    friend class InsertGroupsCommand;
    friend class RemoveGroupsCommand;
    friend class ChangeGroupCommand;
    friend class ChangeFieldsCommand;

    // The rows named that hold a group, each once, in order: what a selection passes may
    // name a row twice or one that is gone.
    std::vector<int> GroupRows(std::vector<int> rows) const;

    // The steps the commands take, forwards and back.
    void DoInsert(int at, const std::vector<model::CameraGroup>& groups);
    // Removes `count` rows from `at`, giving back what they held.
    std::vector<model::CameraGroup> DoRemove(int at, int count);
    void DoChange(int row, const model::CameraGroup& group);
    void DoFields(const model::PlanFields& fields);
    // The figures worked out before no longer hold.
    void FiguresChange();

    model::SitePlan plan_;
    std::vector<model::GroupFigures> figures_;
    analysis::Assigner assign_ = analysis::ModelAssigner();
    mutable std::optional<analysis::PlanAnalysis> analysis_;
    quint64 generation_ = 0;
    std::vector<int> decimals_; // each group's bitrate decimals, beside its figures
    mutable std::optional<int> bitrateDecimals_;
    QUndoStack history_;
    QString path_;
    project::FileStamp stamp_;
};

} // namespace sorvanta::document
