#pragma once

#include "document/plan_document.h"
#include "exports/export_formats.h"
#include "model/plan_field.h"
#include "model/site_plan.h"
#include "report/plan_report.h"
#include "ui/common/plan_inputs.h"
#include "ui/plan_window/field_boxes.h"
#include "ui/plan_window/number_box.h"
#include "ui/plan_window/plan_services.h"
#include "ui/plan_window/plan_sheet.h"

#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QAction;
class QSplitter;
class QToolBar;
class QTableView;
class QTableWidget;
class QTabBar;

namespace sorvanta::ui {

class DiskClassBox;
class ElidedLine;
class GroupTableModel;
class ProjectActions;
class RecorderModelBox;
class SettingsTableModel;

// The window "FangAn": the plan document of a whole site, shown and edited. It says what
// "加入方案" adds as a group from the main window's current choices; the groups' totals, the plan's
// own disk size and layout with every array layout sized for them, the recorders the site
// needs, and the plan to copy or export as CSV or PDF. Modeless and without an owner. It
// computes nothing itself: the figures come from the model, every edit goes to the document.
class PlanWindow : public QWidget {
    Q_OBJECT

public:
    // A window with a document of its own.
    explicit PlanWindow(PlanServices services = PlanServices::FromSystem(),
                        QWidget* parent = nullptr);
    // A window of the program's document, which outlives it.
    PlanWindow(document::PlanDocument& document, PlanServices services, QWidget* parent = nullptr);
    ~PlanWindow() override;

    // Shows the plan with these current choices beside it and brings the window to the front.
    // The first time, a plan nobody has touched yet starts from these choices (NewPlan).
    void Show(const PlanInputs& inputs);

    // Takes the main window's current choices (after each change there) without raising the
    // window; they are what "加入方案" adds, and what a new plan starts from.
    void Update(const PlanInputs& inputs);

    // The plan's data as it stands.
    const model::SitePlan& SitePlan() const;
    // The plan document the window shows and edits.
    document::PlanDocument& PlanDocument() { return document_; }

    // A new plan: the main window's current choices as "分组1", its disk size and layout.
    model::SitePlan NewPlan() const;

    // The report the copy, the CSV and the PDF are made from.
    report::PlanReport Report() const;

    // The suggested export path: "Sorvanta方案-yyyyMMdd.<suffix>" in the documents folder.
    QString SuggestedPath(const QString& suffix) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // How narrow the window may be made to leave room for the main window: the groups and
    // the site's recorders show whole, the boxes below them scroll sideways and the tool bar's
    // commands past its width wait behind its arrow.
    int NarrowestWidth() const;

    // The project file behind the plan: its actions, caption and unsaved changes.
    ProjectActions& Project() const { return *project_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    PlanWindow(document::PlanDocument* document, PlanServices services, QWidget* parent);
    void BuildControls();
    QLayout* BuildTotals();
    QWidget* BuildGroups();
    QWidget* BuildSiteTabs();
    QWidget* BuildHardware();
    QWidget* BuildOrder();
    QLayout* BuildHandOver();
    // A read-only table filled from the plan's texts; its marked row is the selected one.
    static void Fill(QTableWidget* table, const report::TextTable& shown);
    void BuildCommands(QToolBar* bar);
    // The box of one of the plan's fields, as the model describes the field.
    QWidget* BuildFieldBox(const FieldBoxEntry& entry);
    void ConnectFields();
    // A number box of the plan: its range, and the reason the status line gives when a key or
    // a text left unfinished is refused.
    void WatchNumberBox(QLineEdit* box, const model::PlanField& field);
    std::optional<BoxNumber> NumberIn(const QLineEdit* box) const;
    // The status line: what the last command did, or (in red) why a value was refused.
    void Say(const QString& text);
    void Refuse(const QString& reason);
    void ShowFields();
    void ChooseLayout(int index);
    // The layout a row of the comparison builds, and its spares, as one step.
    void Table_Layouts_Click(int row);
    void Combo_DiskClass_Click(int index);
    void SetFocusOrder();
    void Refresh();
    // Fills the settings sheet's table from the plan, where its page is shown and the plan
    // changed since it was last filled.
    void ShowSettings();
    void Button_AddGroup_Click();
    void Button_RemoveGroup_Click();
    void Button_DuplicateGroup_Click();
    void Button_Copy_Click();
    void Button_Import_Click();
    void Button_Logo_Click();
    // The installer's note, kept in the settings, for the end of every PDF.
    void Button_InstallerNote_Click();
    // The installer's note of the settings, where it is one the note's box would take.
    QString InstallerNote() const;
    // The plan's price list, edited and put into the plan as one step; the installer's own,
    // in the settings, only by the dialog's 设为我的价格表.
    void Action_PriceList_Click();
    void TakePrices(const model::PriceList& prices);
    // A kind of the price list chosen: its model and the limits it comes with, one step.
    void Combo_RecorderModel_Click(int index);
    // Keeps the picture as the company's logo, or says why it cannot be one.
    void ChooseLogo(const QString& path);
    // Adds the groups of a CSV as one step, or refuses the whole file and says why.
    void ImportGroups(const QString& path);
    // Asks for the file's path, then writes it; a failure says why.
    void Export(const exports::ExportFormat& format);
    void WriteExport(const exports::ExportFormat& format, const QString& path);

    PlanServices services_;
    std::unique_ptr<document::PlanDocument> ownDocument_;
    document::PlanDocument& document_;
    PlanInputs inputs_;
    PlanSheet sheet_;
    GroupTableModel* groups_ = nullptr;
    QLabel* addPreview_ = nullptr; // what "加入方案" adds, above the groups
    QWidget* logoButton_ = nullptr;
    QWidget* noteButton_ = nullptr; // 方案说明…, beside it
    QLineEdit* totalCameras_ = nullptr;
    QLineEdit* bandwidth_ = nullptr;
    QLineEdit* dayStorage_ = nullptr;
    QLineEdit* result_ = nullptr;
    // The boxes of the plan's fields, by model::PlanFieldId; the layout is chosen in layout_.
    std::array<QLineEdit*, model::kPlanFieldCount> fieldBoxes_{};
    QComboBox* layout_ = nullptr;
    RecorderModelBox* recorderModel_ = nullptr; // the plan's recorder model, from its prices
    DiskClassBox* diskClass_ = nullptr;         // the class whose figures the disks' boxes hold
    // The yes-or-no fields' boxes, by model::PlanFieldId.
    std::array<QCheckBox*, model::kPlanFieldCount> flagBoxes_{};
    QTableView* groupTable_ = nullptr;
    QTableWidget* layouts_ = nullptr;
    QTableWidget* recorderTable_ = nullptr;
    QTabBar* siteTabs_ = nullptr;
    QTableView* settingsTable_ = nullptr;
    SettingsTableModel* settings_ = nullptr;
    int settingsPage_ = -1;       // the settings sheet's tab
    bool settingsCurrent_ = true; // its table shows the plan as it stands
    QTableWidget* order_ = nullptr;
    QLineEdit* totalDisks_ = nullptr;
    QLineEdit* recorders_ = nullptr;
    ElidedLine* recorderNote_ = nullptr;
    ElidedLine* countNote_ = nullptr;
    ElidedLine* adviceRule_ = nullptr;   // under the comparison, the rule its recommendation keeps
    ElidedLine* adviceNote_ = nullptr;   // on the recorders' page, hidden while the plan keeps it
    QHBoxLayout* layoutNotes_ = nullptr; // the count note and the rule, in one line
    QHBoxLayout* recorderNotes_ = nullptr; // the recorders' note and the advice's
    ElidedLine* shortage_ = nullptr; // above the order list, hidden while the hardware suffices
    QSplitter* splitter_ = nullptr;
    QAction* addGroup_ = nullptr;
    QAction* removeGroup_ = nullptr;
    QAction* duplicateGroup_ = nullptr;
    QLabel* status_ = nullptr;
    QAction* copy_ = nullptr;
    QAction* import_ = nullptr;
    QWidget* content_ = nullptr;
    ProjectActions* project_ = nullptr;
    bool closing_ = false; // the user has settled the unsaved changes
    bool shown_ = false;
};

} // namespace sorvanta::ui
