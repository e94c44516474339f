#pragma once

#include "document/plan_document.h"
#include "model/layout_advice.h"
#include "report/settings_sheet.h"
#include "ui/plan_window/plan_sheet.h"

#include <QList>
#include <QWidget>
#include <vector>

class QHBoxLayout;
class QTabBar;
class QTableView;

namespace sorvanta::ui {

class ElidedLine;
class PlanFieldForm;
class SettingsTableModel;

// The site's recorders under the groups, on three pages: the recorders one by one, the site in
// every layout beside the disks' figures that decide what a failed disk costs (a row clicked
// chooses its layout), and the settings sheet the installer sets each recorder by. A bar and a
// stack rather than a tab widget: the bar takes the focus itself (the arrow keys then turn the
// pages) and keeps its place in the Tab chain.
class RecordersPanel : public QWidget {
    Q_OBJECT

public:
    // The disks' boxes come from `form`, which outlives the panel.
    RecordersPanel(document::PlanDocument& document, PlanFieldForm& form,
                   QWidget* parent = nullptr);

    void Show(const PlanSheet& sheet);
    // The bar, the tables and the disks' boxes in reading order.
    QList<QWidget*> FocusChain() const;

private:
    QWidget* BuildRecordersPage();
    QWidget* BuildLayoutsPage();
    QWidget* BuildSettingsPage();
    // The layout a row of the comparison builds, and its spares, as one step.
    void Table_Layouts_Click(int row);
    // Fills the settings sheet's table where its page is shown and the plan changed since it
    // was last filled.
    void ShowSettings();

    document::PlanDocument& document_;
    PlanFieldForm& form_;
    std::vector<model::LayoutOption> layoutOptions_; // what each row of the comparison builds
    report::SettingsSheet sheet_;                    // the settings as the plan stands
    QTabBar* tabs_ = nullptr;
    QTableView* recorderTable_ = nullptr;
    QTableView* layouts_ = nullptr;
    QTableView* settingsTable_ = nullptr;
    SettingsTableModel* settings_ = nullptr;
    int settingsPage_ = -1;       // the settings sheet's tab
    bool settingsCurrent_ = true; // its table shows the plan as it stands
    ElidedLine* recorderNote_ = nullptr;
    ElidedLine* adviceNote_ = nullptr; // on the recorders' page, hidden while the plan keeps it
    ElidedLine* countNote_ = nullptr;
    ElidedLine* adviceRule_ = nullptr; // under the comparison, the rule its recommendation keeps
    QHBoxLayout* recorderNotes_ = nullptr; // the recorders' note and the advice's
    QHBoxLayout* layoutNotes_ = nullptr;   // the count note and the rule, in one line
};

} // namespace sorvanta::ui
