#pragma once

#include "model/site_plan.h"
#include "project/file_stamp.h"
#include "ui/plan_window/plan_services.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QToolBar;
class QWidget;

namespace sorvanta::ui {

// The project file behind a plan window: 新建, 打开…, 保存, 另存为… and the recent projects,
// the caption with the file's name and its mark of unsaved changes, and the question before
// unsaved changes are lost. It reads and puts the window's site through the functions given.
class ProjectActions : public QObject {
    Q_OBJECT

public:
    ProjectActions(QWidget& window, PlanServices& services, std::function<model::SitePlan()> site,
                   std::function<void(const model::SitePlan&)> putSite);

    // The tool bar of the four actions and the recent projects, for the window to place.
    QToolBar* ToolBar() const { return toolBar_; }

    // Opens the project at the path; a file that cannot be opened gives its message and
    // changes nothing. True when it was opened.
    bool OpenPath(const QString& path);

    // Runs `proceed` once the changes are saved or the user has chosen not to save them
    // (then the site goes back to what was saved); not at all on 取消.
    void ProceedIfSaved(const std::function<void()>& proceed);

    // For a window that is closing: true when it may close now (nothing unsaved, or the user
    // settled it at once); otherwise the question is out and `closeAgain` runs once the user
    // has settled it, not at all on 取消.
    bool MayCloseNow(const std::function<void()>& closeAgain);

    // To be called after every change of the site: the caption's mark follows.
    void SiteChanged();

    bool HasUnsavedChanges() const;
    QString Path() const { return path_; }

Q_SIGNALS:
    // A project was opened or started anew: its disk size (TB, 0 for none) and layout belong
    // to the main window's calculators.
    void DiskAndLayoutOpened(double diskTb, int layoutIndex);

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
    std::function<model::SitePlan()> site_;
    std::function<void(const model::SitePlan&)> putSite_;
    QToolBar* toolBar_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QString path_;
    project::FileStamp stamp_; // the file as it was opened or saved last
    model::SitePlan saved_;
};

} // namespace sorvanta::ui
