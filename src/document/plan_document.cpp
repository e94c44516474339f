/*
 * Holds the single plan, a figures vector and a decimals vector kept index-aligned with its
 * groups, the file path and stamp, and an undo stack. Public edits check their input and push a
 * command. The command's redo and undo call the private Do functions, which change the plan,
 * recompute only the affected rows and emit the signals views follow. When figures may differ,
 * FiguresChange drops the cached analysis and decimals, so Analysis and BitrateDecimals are
 * rebuilt on the next read.
 */
#include "document/plan_document.h"

#include "analysis/figure_fields.h"
#include "document/plan_commands.h"
#include "model/bitrate_decimals.h"
#include "project/project_file.h"

#include <QFileInfo>
#include <algorithm>

namespace sorvanta::document {

PlanDocument::PlanDocument(QObject* parent) : QObject(parent) {
    connect(&history_, &QUndoStack::cleanChanged, this, &PlanDocument::FileChanged);
}

model::GroupFigures PlanDocument::Total() const {
    return model::TotalOf(figures_);
}

// Sorts, drops duplicates, then drops rows outside the plan: {5, 2, 2, -1, 9} with six groups
// gives {2, 5}, the distinct ascending rows RemoveGroupsCommand needs.
std::vector<int> PlanDocument::GroupRows(std::vector<int> rows) const {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < 0 || row >= int(plan_.groups.size()); });
    return rows;
}

int PlanDocument::RoomForGroups() const {
    // Clamped at zero, so a plan holding more than kMostGroups reports no room rather than a
    // negative count.
    return std::max(0, model::kMostGroups - int(plan_.groups.size()));
}

bool PlanDocument::InsertGroups(int at, std::vector<model::CameraGroup> groups,
                                const QString& step) {
    // The room check comes first, and an empty insert returns true without pushing a step; with
    // room for 3, inserting 4 groups changes nothing and returns false.
    if (groups.size() > std::size_t(RoomForGroups())) {
        return false;
    }
    if (groups.empty()) {
        return true;
    }
    // An out-of-range position is pulled to the nearest end, so -1 inserts at the front and any
    // row past the end appends.
    at = std::clamp(at, 0, int(plan_.groups.size()));
    const QString text = step.isEmpty() ? QStringLiteral("加入%1个分组").arg(groups.size()) : step;
    history_.push(new InsertGroupsCommand(*this, at, std::move(groups), text));
    return true;
}

bool PlanDocument::AddGroup(model::CameraGroup group) {
    std::vector<model::CameraGroup> groups;
    groups.push_back(std::move(group));
    return InsertGroups(int(plan_.groups.size()), std::move(groups), QStringLiteral("加入分组"));
}

void PlanDocument::RemoveGroups(std::vector<int> rows) {
    rows = GroupRows(std::move(rows));
    if (rows.empty()) {
        return;
    }
    history_.push(new RemoveGroupsCommand(*this, std::move(rows)));
}

bool PlanDocument::DuplicateGroups(std::vector<int> rows) {
    rows = GroupRows(std::move(rows));
    if (rows.size() > std::size_t(RoomForGroups())) {
        return false;
    }
    if (rows.empty()) {
        return true;
    }
    // named starts with every existing group and gains each copy, so CopyName for a later copy
    // also sees the names given to earlier ones.
    std::vector<model::CameraGroup> named = plan_.groups;
    std::vector<std::pair<int, model::CameraGroup>> copies;
    for (const int row : rows) {
        model::CameraGroup copy = plan_.groups[std::size_t(row)];
        copy.name = model::CopyName(copy.name, named);
        named.push_back(copy);
        copies.emplace_back(row, std::move(copy));
    }
    // The macro makes every insertion one undo step. Groups A B C D E with rows {1, 3}: D's copy
    // goes in at 4, then B's at 2, giving A B B' C D D' E.
    history_.beginMacro(QStringLiteral("复制%1个分组").arg(copies.size()));
    // From the last back, so that each original is still where it was named.
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
        history_.push(new InsertGroupsCommand(*this, copy->first + 1, {std::move(copy->second)},
                                              QStringLiteral("复制分组")));
    }
    history_.endMacro();
    return true;
}

void PlanDocument::ChangeGroup(int row, model::CameraGroup group) {
    // An out-of-range row or an unchanged group pushes nothing, so a no-op edit never becomes a
    // history step.
    if (row < 0 || row >= int(plan_.groups.size()) || plan_.groups[std::size_t(row)] == group) {
        return;
    }
    history_.push(
        new ChangeGroupCommand(*this, row, plan_.groups[std::size_t(row)], std::move(group)));
}

void PlanDocument::ChangeFields(const model::PlanFields& fields,
                                std::optional<model::PlanFieldId> typedIn, const QString& step) {
    if (fields == Fields()) {
        return;
    }
    history_.push(new ChangeFieldsCommand(*this, Fields(), fields, typedIn, step));
}

void PlanDocument::Reset(model::SitePlan plan, const QString& path) {
    // AboutToReset goes out while the old plan is still in place; figures and decimals are then
    // rebuilt for every group of the new plan.
    Q_EMIT AboutToReset();
    FiguresChange();
    plan_ = std::move(plan);
    figures_.clear();
    figures_.reserve(plan_.groups.size());
    decimals_.clear();
    decimals_.reserve(plan_.groups.size());
    for (const model::CameraGroup& group : plan_.groups) {
        figures_.push_back(model::CalculateGroup(group, plan_.fields.streamQuotas));
        decimals_.push_back(
            model::BitrateDecimals(group, figures_.back(), plan_.fields.streamQuotas));
    }
    // An empty path means a plan with no file: no path and a default stamp, so ChangedOnDisk stays
    // false.
    path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    stamp_ = path_.isEmpty() ? project::FileStamp{} : project::StampOf(path_);
    // The old plan's steps are dropped, and the new plan is marked as saved, so IsModified is
    // false right after.
    history_.clear();
    history_.setClean();
    Q_EMIT WasReset();
    Q_EMIT Changed();
    Q_EMIT FileChanged();
}

int PlanDocument::BitrateDecimals() const {
    // Cached until the next FiguresChange, this is the largest per-group value, never below
    // kLeastBitrateDecimals: group values 1, 3 and 2 give 3 unless that floor is higher.
    if (!bitrateDecimals_) {
        // Each group's own, worked out with its figures, so that an edit of one group does
        // not work out every other group's again.
        int decimals = model::kLeastBitrateDecimals;
        for (const int own : decimals_) {
            decimals = std::max(decimals, own);
        }
        bitrateDecimals_ = decimals;
    }
    return *bitrateDecimals_;
}

const analysis::PlanAnalysis& PlanDocument::Analysis() const {
    // Built on the first read after a change, with BitrateDecimals filled in first.
    if (!analysis_) {
        analysis_ = analysis::Analyse(plan_, figures_, BitrateDecimals(), assign_);
    }
    return *analysis_;
}

const model::RecorderAssignment& PlanDocument::Assignment() const {
    return Analysis().own.assignment;
}

void PlanDocument::SetAssigner(analysis::Assigner assign) {
    assign_ = std::move(assign);
    FiguresChange();
}

void PlanDocument::FiguresChange() {
    analysis_.reset();
    bitrateDecimals_.reset();
    ++generation_;
}

bool PlanDocument::Open(const QString& path, QString* error) {
    project::ProjectReadResult read = project::OpenProjectFile(path);
    // On a failed read the plan, path and history stay as they were; error is written only when a
    // pointer is given.
    if (!read.plan) {
        if (error != nullptr) {
            *error = read.message;
        }
        return false;
    }
    Reset(std::move(*read.plan), path);
    return true;
}

bool PlanDocument::SaveAs(const QString& path, QString* error) {
    // On a failed write nothing changes; on success the current history index becomes the saved
    // one, so an undo after saving marks the plan modified again.
    if (!project::SaveProjectFile(path, plan_, error)) {
        return false;
    }
    path_ = QFileInfo(path).absoluteFilePath();
    stamp_ = project::StampOf(path_);
    history_.setClean();
    Q_EMIT FileChanged();
    return true;
}

bool PlanDocument::ChangedOnDisk() const {
    return !path_.isEmpty() && project::ChangedSince(path_, stamp_);
}

void PlanDocument::DoInsert(int at, const std::vector<model::CameraGroup>& groups) {
    // The begin signal carries the inclusive span before anything moves: three groups at 2 give
    // rows 2 to 4. The new rows' figures and decimals go in at the same index.
    FiguresChange();
    const int last = at + int(groups.size()) - 1;
    Q_EMIT GroupsAboutToBeInserted(at, last);
    plan_.groups.insert(plan_.groups.begin() + at, groups.begin(), groups.end());
    std::vector<model::GroupFigures> figures;
    figures.reserve(groups.size());
    std::vector<int> decimals;
    decimals.reserve(groups.size());
    for (const model::CameraGroup& group : groups) {
        figures.push_back(model::CalculateGroup(group, plan_.fields.streamQuotas));
        decimals.push_back(
            model::BitrateDecimals(group, figures.back(), plan_.fields.streamQuotas));
    }
    figures_.insert(figures_.begin() + at, figures.begin(), figures.end());
    decimals_.insert(decimals_.begin() + at, decimals.begin(), decimals.end());
    Q_EMIT GroupsInserted();
    Q_EMIT Changed();
}

std::vector<model::CameraGroup> PlanDocument::DoRemove(int at, int count) {
    // Rows at to at + count - 1 must exist. The groups are moved out before the erase, and the
    // same rows' figures and decimals are dropped.
    FiguresChange();
    Q_EMIT GroupsAboutToBeRemoved(at, at + count - 1);
    const auto first = plan_.groups.begin() + at;
    std::vector<model::CameraGroup> removed(std::make_move_iterator(first),
                                            std::make_move_iterator(first + count));
    plan_.groups.erase(first, first + count);
    figures_.erase(figures_.begin() + at, figures_.begin() + at + count);
    decimals_.erase(decimals_.begin() + at, decimals_.begin() + at + count);
    Q_EMIT GroupsRemoved();
    Q_EMIT Changed();
    return removed;
}

void PlanDocument::DoChange(int row, const model::CameraGroup& group) {
    // Only this row's figures and decimals are recomputed; row must be valid, which ChangeGroup
    // checks before pushing.
    FiguresChange();
    plan_.groups[std::size_t(row)] = group;
    figures_[std::size_t(row)] = model::CalculateGroup(group, plan_.fields.streamQuotas);
    decimals_[std::size_t(row)] =
        model::BitrateDecimals(group, figures_[std::size_t(row)], plan_.fields.streamQuotas);
    Q_EMIT GroupChanged(row);
    Q_EMIT Changed();
}

void PlanDocument::DoFields(const model::PlanFields& fields) {
    // Fields that SameFigures finds do not affect figures, such as the customer's name, keep the
    // cached analysis and generation.
    if (!analysis::SameFigures(plan_.fields, fields)) {
        FiguresChange();
    }
    // Compared before the assignment below. CalculateGroup and BitrateDecimals both take the
    // stream quotas, so a change in them recomputes every group.
    const bool streamsChanged = fields.streamQuotas != plan_.fields.streamQuotas;
    plan_.fields = fields;
    if (streamsChanged) {
        // A sub-stream's group is sized for its streams' own days or for the longer of them.
        for (std::size_t i = 0; i < plan_.groups.size(); ++i) {
            const model::CameraGroup& group = plan_.groups[i];
            figures_[i] = model::CalculateGroup(group, fields.streamQuotas);
            decimals_[i] = model::BitrateDecimals(group, figures_[i], fields.streamQuotas);
        }
    }
    Q_EMIT FieldsChanged();
    Q_EMIT Changed();
}

} // namespace sorvanta::document
