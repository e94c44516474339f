#pragma once

#include "model/site_plan.h"
#include "ui/common/plan_inputs.h"
#include "ui/plan_window/plan_services.h"
#include "ui/plan_window/plan_sheet.h"

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;

namespace sorvanta::ui {

class GroupTableModel;
class ProjectActions;

// The window "FangAn": one plan for a whole site. It shows the main window's current
// choices, which "加入方案" adds as a group; the groups' totals (or, without groups, the
// figures of the current choices), every array layout sized for them, the recorders the
// site needs, and the plan to copy or export as CSV or PDF. Modeless and without an owner.
// It computes nothing itself: the figures come from the model.
class PlanWindow : public QWidget {
    Q_OBJECT

public:
    explicit PlanWindow(PlanServices services = PlanServices::FromSystem(),
                        QWidget* parent = nullptr);
    ~PlanWindow() override;

    // Shows the plan of these inputs and brings the window to the front.
    void Show(const PlanInputs& inputs);

    // Shows the plan of these inputs without raising the window (after each change in the
    // main window).
    void Update(const PlanInputs& inputs);

    // The texts beside the groups, as the document takes them.
    const PlanSheet& Sheet() const;

    // The site as it stands: hand-over fields, groups, disk size, layout and recorder limits.
    model::SitePlan Site() const;

    // Puts a site in place of the present one, its disk size and layout exactly as it holds
    // them.
    void SetSite(const model::SitePlan& site);

    // The document the copy, the CSV and the PDF are made from.
    PlanDocument Document() const;

    // The suggested export path: "Sorvanta方案-yyyyMMdd.<suffix>" in the documents folder.
    QString SuggestedPath(const QString& suffix) const;
    QString SuggestedPdfPath() const { return SuggestedPath(QStringLiteral("pdf")); }

    QSize sizeHint() const override;

    // The project file behind the plan: its actions, caption and unsaved changes.
    ProjectActions& Project() const { return *project_; }

Q_SIGNALS:
    // After any change that a saved project holds: a group, a hand-over field, a limit.
    void SiteEdited();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BuildControls();
    void SetFocusOrder();
    void Refresh();
    void Button_AddGroup_Click();
    void Button_RemoveGroup_Click();
    void Button_Copy_Click();
    void Button_Csv_Click();
    void Button_Pdf_Click();
    void WritePdf(const QString& path);
    void WriteCsv(const QString& path);
    model::RecorderLimits Limits() const;

    PlanServices services_;
    PlanInputs inputs_;
    PlanSheet sheet_;
    GroupTableModel* groups_ = nullptr;
    std::array<QLineEdit*, 8> choices_{};
    QLineEdit* bitrate_ = nullptr;
    QLineEdit* customer_ = nullptr;
    QLineEdit* site_ = nullptr;
    QLineEdit* author_ = nullptr;
    QLineEdit* totalCameras_ = nullptr;
    QLineEdit* bandwidth_ = nullptr;
    QLineEdit* dayStorage_ = nullptr;
    QLineEdit* result_ = nullptr;
    QLineEdit* diskSize_ = nullptr;
    QTableView* groupTable_ = nullptr;
    QTableWidget* layouts_ = nullptr;
    QLineEdit* channels_ = nullptr;
    QLineEdit* incoming_ = nullptr;
    QLineEdit* bays_ = nullptr;
    QLineEdit* hotSpares_ = nullptr;
    QLineEdit* recorders_ = nullptr;
    QLabel* recorderNote_ = nullptr;
    QPushButton* addGroup_ = nullptr;
    QPushButton* removeGroup_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* csv_ = nullptr;
    QPushButton* pdf_ = nullptr;
    QWidget* content_ = nullptr;
    ProjectActions* project_ = nullptr;
    // The plan's disk size (TB, 0 for none) and layout: a project's own as it was opened, until
    // the main window's are changed, which the plan follows.
    double diskTb_ = 0;
    int layoutIndex_ = -1; // -1: none chosen, saved as the first

    bool closing_ = false;     // the user has settled the unsaved changes
    bool puttingSite_ = false; // a whole site is being put in place, not edited
};

} // namespace sorvanta::ui
