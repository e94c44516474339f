#pragma once

#include "document/plan_document.h"
#include "model/site_plan.h"
#include "ui/plan_window/plan_services.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QToolBar;
class QWidget;

namespace sorvanta::ui {

// The project file behind a plan window's document: 新建, 打开…, 保存, 另存为…, the recent
// projects, 撤销 and 重做; the caption with the file's name and its mark of unsaved changes
// (the document's history away from its saved state), and the question before unsaved
// changes are lost.
class ProjectActions : public QObject {
    Q_OBJECT

public:
    // newPlan: the plan that 新建 starts.
    ProjectActions(QWidget& window, PlanServices& services, document::PlanDocument& document,
                   std::function<model::SitePlan()> newPlan);

    // The tool bar of the actions and the recent projects, for the window to place.
    QToolBar* ToolBar() const { return toolBar_; }

    // Opens the project at the path; a file that cannot be opened gives its message and
    // changes nothing. True when it was opened.
    bool OpenPath(const QString& path);

    // Runs `proceed` once the changes are saved or the user has chosen not to save them
    // (then the plan goes back to what was saved); not at all on 取消.
    void ProceedIfSaved(const std::function<void()>& proceed);

    // For a window that is closing: true when it may close now (nothing unsaved, or the user
    // settled it at once); otherwise the question is out and `closeAgain` runs once the user
    // has settled it, not at all on 取消.
    bool MayCloseNow(const std::function<void()>& closeAgain);

    bool HasUnsavedChanges() const;
    QString Path() const { return document_.Path(); }

Q_SIGNALS:
    // What a command did, for the window's status line ("已撤销：删除3个分组").
    void Said(const QString& text);

private:
    void New();
    void Open();
    void Save(const std::function<void()>& saved);
    void SaveAs(const std::function<void()>& saved);
    void SaveOver(const std::function<void()>& saved);
    bool SaveTo(const QString& path);
    void Remember(const QString& path);
    void FillRecentMenu();
    void ShowCaption();
    QString DisplayName() const;
    QString StartFolder() const;

    QWidget& window_;
    PlanServices& services_;
    document::PlanDocument& document_;
    std::function<model::SitePlan()> newPlan_;
    QToolBar* toolBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
};

} // namespace sorvanta::ui
