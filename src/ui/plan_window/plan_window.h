#pragma once

#include "document/plan_document.h"
#include "model/site_plan.h"
#include "report/plan_report.h"
#include "ui/common/plan_inputs.h"
#include "ui/plan_window/plan_services.h"
#include "ui/plan_window/plan_sheet.h"

#include <QWidget>
#include <memory>
#include <optional>

class QLabel;
class QLayout;
class QSplitter;

namespace sorvanta::ui {

class ExchangeActions;
class GroupsPanel;
class HardwarePanel;
class PlanFieldForm;
class ProjectActions;
class RecordersPanel;

// The window "FangAn": the plan document of a whole site, shown and edited. Its panels sit
// under the tool bar: the groups (under what "加入方案" adds from the main window's current
// choices, over their totals), the site's recorders, the layouts compared and the settings
// sheet, then the hardware and the order list, the hand-over fields and the status line. The
// window makes the plan's sheet once per change and hands it to every panel; it computes
// nothing itself: the figures come from the model, every edit goes to the document. Modeless
// and without an owner.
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

    // The report the copy is made from, with the settings' logo and installer's note; each
    // export makes the same report from the document.
    report::PlanReport Report() const;

    // The suggested export path: "<customer>-yyyyMMdd.<suffix>", or "Sorvanta方案-…" without
    // a customer, in the folder the user chose last.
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
    QLayout* BuildHandOver();
    void BuildCommands();
    void SetFocusOrder();
    // The status line: what the last command did, or (in red) why a value was refused.
    void Say(const QString& text);
    void Refuse(const QString& reason);
    void Refresh();

    PlanServices services_;
    std::unique_ptr<document::PlanDocument> ownDocument_;
    document::PlanDocument& document_;
    PlanInputs inputs_;
    PlanSheet sheet_;
    // The document's figures the sheet shows; none yet before the first.
    std::optional<quint64> shownFigures_;
    PlanFieldForm* form_ = nullptr;
    GroupsPanel* groups_ = nullptr;
    RecordersPanel* recorders_ = nullptr;
    HardwarePanel* hardware_ = nullptr;
    ExchangeActions* exchange_ = nullptr;
    ProjectActions* project_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* content_ = nullptr;
    bool closing_ = false; // the user has settled the unsaved changes
    bool shown_ = false;
};

} // namespace sorvanta::ui
