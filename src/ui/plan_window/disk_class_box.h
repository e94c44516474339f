#pragma once

#include "model/disk_class.h"

#include <QComboBox>
#include <optional>

namespace sorvanta::ui {

// 硬盘类型: the classes of disks a data sheet names, each standing for its three figures, and
// 自定义 for figures typed from a data sheet of none of them.
class DiskClassBox : public QComboBox {
    Q_OBJECT

public:
    explicit DiskClassBox(QWidget* parent = nullptr);

    // Reads as the class these figures are, or 自定义 where they are none's.
    void Show(const model::DiskClass& disk);

    // The figures of the entry at `index`; none for 自定义, whose figures are typed.
    std::optional<model::DiskClass> PresetAt(int index) const;
};

} // namespace sorvanta::ui
