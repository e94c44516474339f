#include "document/plan_commands.h"

#include "document/plan_document.h"

#include <QList>
#include <utility>

namespace sorvanta::document {

using namespace Qt::StringLiterals;

namespace {

// A change of the fields, named by the field it changed as the window labels it; a change of
// several at once (a plan's fields put back) is "修改方案信息".
QString FieldsStepText(const PlanFields& before, const PlanFields& after) {
    const model::RecorderLimits& was = before.recorder;
    const model::RecorderLimits& is = after.recorder;
    const QList<std::pair<bool, QString>> fields = {
        {before.customer != after.customer, u"客户"_s},
        {before.site != after.site, u"项目"_s},
        {before.author != after.author, u"编制人"_s},
        {before.company != after.company, u"公司"_s},
        {before.planNumber != after.planNumber, u"方案编号"_s},
        {before.diskTb != after.diskTb, u"单盘容量"_s},
        {before.layoutIndex != after.layoutIndex, u"阵列方式"_s},
        {was.channels != is.channels, u"路数"_s},
        {was.bandwidth != is.bandwidth, u"接入带宽"_s},
        {was.bays != is.bays, u"盘位"_s},
        {was.hotSpares != is.hotSpares, u"热备盘"_s},
        {before.reservePercent != after.reservePercent, u"预留空间"_s},
        {before.disksPerRecorder != after.disksPerRecorder, u"每台硬盘数"_s},
        {before.recorderCount != after.recorderCount, u"录像机台数"_s},
    };
    QString changed;
    int count = 0;
    for (const auto& [differs, name] : fields) {
        if (differs) {
            changed = name;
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

ChangeFieldsCommand::ChangeFieldsCommand(PlanDocument& document, PlanFields before,
                                         PlanFields after, FieldBox box)
    : QUndoCommand(FieldsStepText(before, after)), document_(document), before_(std::move(before)),
      after_(std::move(after)), box_(box) {}

void ChangeFieldsCommand::redo() {
    document_.DoFields(after_);
}

void ChangeFieldsCommand::undo() {
    document_.DoFields(before_);
}

int ChangeFieldsCommand::id() const {
    // Qt merges commands of one id; -1 never merges.
    return box_ == FieldBox::Apart ? -1 : int(box_);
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
