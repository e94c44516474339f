/*
 * Fills the recorder model combo box from a plan's prices and turns a chosen entry back into plan
 * fields. Show lists （未选） and each priced model, keeping the model as item data, and selects the
 * plan's model. FieldsAt reads that item data to find the priced kind again.
 */
#include "ui/plan_window/recorder_model_box.h"

#include "model/price_list.h"

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// The entry for a plan without a model, first.
constexpr int kNone = 0;

} // namespace

RecorderModelBox::RecorderModelBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(u"Combo_RecorderModel"_s);
    setToolTip(u"价格表中的录像机型号：选择后按其填入路数、接入带宽和盘位"_s);
    setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addItem(u"（未选）"_s);
}

void RecorderModelBox::Show(const model::PlanFields& fields) {
    // Signals are blocked while the list is rebuilt, so clearing and reselecting are not taken for
    // a user's choice.
    const QSignalBlocker quiet(this);
    clear();
    addItem(u"（未选）"_s);
    int chosen = kNone;
    for (const model::RecorderPrice& kind : fields.prices.recorders) {
        addItem(QString::fromStdString(kind.model), QString::fromStdString(kind.model));
        // The first priced kind with the plan's model is chosen; an empty model name never
        // matches, so a plan without one stays on （未选）.
        if (chosen == kNone && !fields.recorderModel.empty() &&
            kind.model == fields.recorderModel) {
            chosen = count() - 1;
        }
    }
    if (chosen == kNone && !fields.recorderModel.empty()) {
        // No data: choosing it again changes nothing.
        addItem(QString::fromStdString(fields.recorderModel));
        chosen = count() - 1;
    }
    setCurrentIndex(chosen);
}

std::optional<model::PlanFields> RecorderModelBox::FieldsAt(int index,
                                                            const model::PlanFields& fields) const {
    model::PlanFields chosen = fields;
    if (index == kNone) {
        chosen.recorderModel.clear();
        return chosen;
    }
    const QVariant data = itemData(index);
    // Entries without item data, such as the unlisted model Show adds at the end, give none.
    const model::RecorderPrice* kind =
        data.isValid() ? model::RecorderKind(fields.prices, data.toString().toStdString())
                       : nullptr;
    if (kind == nullptr) {
        return std::nullopt;
    }
    chosen.recorderModel = kind->model;
    chosen.recorder.channels = kind->channels;
    chosen.recorder.bandwidth = kind->bandwidth;
    chosen.recorder.bays = kind->bays;
    return chosen;
}

} // namespace sorvanta::ui
