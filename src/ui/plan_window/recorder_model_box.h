#pragma once

#include "model/plan_fields.h"

#include <QComboBox>
#include <optional>

namespace sorvanta::ui {

// 录像机型号: "（未选）" and the recorder kinds of the plan's prices. A model the plan names that
// its prices no longer list shows as chosen anyway, as an entry of its own at the end.
class RecorderModelBox : public QComboBox {
    Q_OBJECT

public:
    explicit RecorderModelBox(QWidget* parent = nullptr);

    // Lists the plan's kinds and reads as the plan's model.
    void Show(const model::PlanFields& fields);

    // The fields with the entry at `index` chosen: its model, and the recorders' channels,
    // bandwidth and bays of its kind; "（未选）" clears the model and keeps the limits. None
    // where the entry is no kind of the prices (the plan's own model, listed no longer).
    std::optional<model::PlanFields> FieldsAt(int index, const model::PlanFields& fields) const;
};

} // namespace sorvanta::ui
