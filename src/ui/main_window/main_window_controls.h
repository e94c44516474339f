#pragma once

#include "model/option_lists.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace sorvanta::ui {

class ClickableLabel;

// The controls of the main window that its handlers read or write, as the builder made
// them. Every other control only shows what the layout gives it.
struct MainWindowControls {
    std::array<QComboBox*, model::kListCount> lists{}; // by model::ListId
    QLineEdit* textResult = nullptr;
    QLineEdit* textCapacityNum = nullptr;
    QLineEdit* textDays = nullptr;
    QLineEdit* textCapacityNums = nullptr;
    QLineEdit* textNumber = nullptr;
    ClickableLabel* labelMore = nullptr;
    ClickableLabel* labZanZhu = nullptr;
    ClickableLabel* labFangAn = nullptr;
    QLabel* labelTime = nullptr;

    QComboBox* List(model::ListId id) const { return lists.at(static_cast<std::size_t>(id)); }
};

} // namespace sorvanta::ui
