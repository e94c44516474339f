#include "document/plan_commands.h"

#include "document/plan_document.h"
#include "model/plan_field.h"

#include <QList>
#include <utility>

namespace sorvanta::document {

using namespace Qt::StringLiterals;

namespace {

// A change of the fields, named by the field it changed as the window labels it; a change of
// several at once (a plan's fields put back) is "修改方案信息".
QString FieldsStepText(const model::PlanFields& before, const model::PlanFields& after) {
    QString changed;
    int count = 0;
    for (const model::PlanField& field : model::PlanFieldList()) {
        if (!model::SameValue(field, before, after)) {
            changed = QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
            ++count;
        }
    }
    return count == 1 ? u"修改"_s + changed : u"修改方案信息"_s;
}

} // namespace

InsertGroupsCommand::InsertGroupsCommand(PlanDocument& document, int at,
                                         std::vector<model::CameraGroup> groups,
                                         const QString& text)
    : QUndoCommand(text), document_(document), at_(at), groups_(std::move(groups)) {}

void InsertGroupsCommand::redo() {
    document_.DoInsert(at_, groups_);
}

void InsertGroupsCommand::undo() {
    document_.DoRemove(at_, int(groups_.size()));
}

RemoveGroupsCommand::RemoveGroupsCommand(PlanDocument& document, std::vector<int> rows)
    : QUndoCommand(u"删除%1个分组"_s.arg(rows.size())), document_(document) {
    const auto& groups = document.Plan().groups;
    for (const int row : rows) {
        if (runs_.empty() || runs_.back().first + int(runs_.back().groups.size()) != row) {
            runs_.push_back({row, {}});
        }
        runs_.back().groups.push_back(groups[std::size_t(row)]);
    }
}

void RemoveGroupsCommand::redo() {
    // From the last run back, so that the rows before each run stay where they are.
    for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
        document_.DoRemove(run->first, int(run->groups.size()));
    }
}

void RemoveGroupsCommand::undo() {
    for (const Run& run : runs_) {
        document_.DoInsert(run.first, run.groups);
    }
}

ChangeGroupCommand::ChangeGroupCommand(PlanDocument& document, int row, model::CameraGroup before,
                                       model::CameraGroup after)
    : QUndoCommand(u"修改分组"_s), document_(document), row_(row), before_(std::move(before)),
      after_(std::move(after)) {}

void ChangeGroupCommand::redo() {
    document_.DoChange(row_, after_);
}

void ChangeGroupCommand::undo() {
    document_.DoChange(row_, before_);
}

ChangeFieldsCommand::ChangeFieldsCommand(PlanDocument& document, model::PlanFields before,
                                         model::PlanFields after,
                                         std::optional<model::PlanFieldId> typedIn,
                                         const QString& step)
    : QUndoCommand(step.isEmpty() ? FieldsStepText(before, after) : step), document_(document),
      before_(std::move(before)), after_(std::move(after)), typedIn_(typedIn) {}

void ChangeFieldsCommand::redo() {
    document_.DoFields(after_);
}

void ChangeFieldsCommand::undo() {
    document_.DoFields(before_);
}

int ChangeFieldsCommand::id() const {
    // Qt merges commands of one id; -1 never merges.
    return typedIn_ ? int(*typedIn_) : -1;
}

bool ChangeFieldsCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const ChangeFieldsCommand*>(other);
    after_ = next->after_;
    setText(FieldsStepText(before_, after_));
    // Typed and typed away again: no step at all.
    setObsolete(after_ == before_);
    return true;
}

} // namespace sorvanta::document
