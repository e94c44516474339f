/*
 * Builds a plan window's project tool bar and carries out its commands on a PlanDocument. Each
 * command that could lose unsaved work goes through ProceedIfSaved, which asks PlanServices and
 * runs the rest as a callback. Answers that can come later are guarded by QPointer, so they do
 * nothing once this object is gone. Saving starts in Save, which takes SaveAs for an unnamed file
 * and asks first when the file changed on disk; both paths end in SaveTo, which records the path
 * as recent. The caption follows the document's FileChanged signal.
 */
#include "ui/plan_window/project_actions.h"

#include "ui/plan_window/suggested_path.h"
#include "ui/plan_window/tool_bar_command.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QWidget>
#include <memory>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

// Both the stored recent list and the menu are cut to this many paths.
constexpr int kRecentCount = 5;

const QString kProjectFilter = u"Sorvanta 方案 (*.sorvanta)"_s;

} // namespace

ProjectActions::ProjectActions(QWidget& window, PlanServices& services,
                               document::PlanDocument& document,
                               std::function<model::SitePlan()> newPlan)
    : QObject(&window), window_(window), services_(services), document_(document),
      newPlan_(std::move(newPlan)) {
    toolBar_ = new QToolBar(&window);
    toolBar_->setObjectName(u"ToolBar_Project"_s);
    toolBar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(AddCommand(toolBar_, u"Button_New"_s, u"新建"_s, {QKeySequence::New}),
            &QAction::triggered, this, &ProjectActions::New);
    connect(AddCommand(toolBar_, u"Button_Open"_s, u"打开…"_s, {QKeySequence::Open}),
            &QAction::triggered, this, &ProjectActions::Open);
    connect(AddCommand(toolBar_, u"Button_Save"_s, u"保存"_s, {QKeySequence::Save}),
            &QAction::triggered, this, [this] { Save({}); });
    connect(AddCommand(toolBar_, u"Button_SaveAs"_s, u"另存为…"_s,
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, this, [this] { SaveAs({}); });

    recentMenu_ = new QMenu(&window);
    recentMenu_->setObjectName(u"Menu_Recent"_s);
    auto* recent = new QToolButton(toolBar_);
    recent->setObjectName(u"Button_Recent"_s);
    recent->setText(u"最近的方案"_s);
    recent->setMenu(recentMenu_);
    recent->setPopupMode(QToolButton::InstantPopup);
    recent->setFocusPolicy(Qt::TabFocus);
    recent->setToolTip(u"最近打开或保存的方案"_s);
    toolBar_->addWidget(recent);
    connect(recentMenu_, &QMenu::aboutToShow, this, &ProjectActions::FillRecentMenu);
    FillRecentMenu();

    toolBar_->addSeparator();
    // The history's own actions: their text names the step ("撤销 删除3个分组"), and they
    // are on only while there is a step to take.
    QUndoStack& history = document_.History();
    QAction* undo = history.createUndoAction(toolBar_, u"撤销"_s);
    AddNamingCommand(toolBar_, undo, u"Button_Undo"_s, u"撤销"_s,
                     {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction* redo = history.createRedoAction(toolBar_, u"重做"_s);
    AddNamingCommand(
        toolBar_, redo, u"Button_Redo"_s, u"重做"_s,
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Connected after the history's own undo and redo, so these run once the step is taken:
    // the step undone is then the one to redo, and the other way round.
    connect(undo, &QAction::triggered, this,
            [this] { Q_EMIT Said(u"已撤销："_s + document_.History().redoText()); });
    connect(redo, &QAction::triggered, this,
            [this] { Q_EMIT Said(u"已重做："_s + document_.History().undoText()); });

    connect(&document_, &document::PlanDocument::FileChanged, this, &ProjectActions::ShowCaption);
    ShowCaption();
}

QString ProjectActions::DisplayName() const {
    return Path().isEmpty() ? u"未命名"_s : QFileInfo(Path()).fileName();
}

void ProjectActions::ShowCaption() {
    // The [*] placeholder is where Qt puts the modified mark, and setWindowModified decides
    // whether it shows, e.g. "方案明细 - site.sorvanta*".
    window_.setWindowTitle(u"方案明细 - "_s + DisplayName() + u"[*]"_s);
    window_.setWindowModified(HasUnsavedChanges());
}

bool ProjectActions::HasUnsavedChanges() const {
    return document_.IsModified();
}

QString ProjectActions::StartFolder() const {
    // The folder of the path SuggestedFilePath offers for an empty name; it is where the open
    // dialog starts.
    return QFileInfo(SuggestedFilePath(services_, QString(), u"sorvanta"_s)).absolutePath();
}

void ProjectActions::ProceedIfSaved(const std::function<void()>& proceed) {
    if (!HasUnsavedChanges()) {
        proceed();
        return;
    }
    // The answer may come after this object is gone, so the guard is checked before the captured
    // this is used.
    services_.askUnsaved(
        &window_, DisplayName(),
        [this, guard = QPointer<QObject>(this), proceed](PlanServices::UnsavedAnswer answer) {
            if (!guard) {
                return;
            }
            switch (answer) {
            case PlanServices::UnsavedAnswer::Save:
                Save(proceed);
                break;
            case PlanServices::UnsavedAnswer::Discard:
                // Discard rewinds the history to its saved state before proceed runs. A cleanIndex
                // of -1 means the saved state is no longer in the history, and then the changes
                // are left in place.
                if (document_.History().cleanIndex() >= 0) {
                    document_.History().setIndex(document_.History().cleanIndex());
                }
                proceed();
                break;
            case PlanServices::UnsavedAnswer::Cancel:
                break;
            }
        });
}

bool ProjectActions::MayCloseNow(const std::function<void()>& closeAgain) {
    // Asked without waiting: an answer given at once lets this close go on; one that comes
    // later closes again.
    auto asking = std::make_shared<bool>(true);
    // ProceedIfSaved may run proceed before it returns, when nothing is unsaved or the answer
    // comes at once. Then settled is set while asking is still true, so this returns true and
    // closeAgain is skipped. An answer that comes later finds asking false and calls closeAgain
    // instead. The flags are shared so the lambda may outlive this call.
    auto settled = std::make_shared<bool>(false);
    ProceedIfSaved([asking, settled, closeAgain] {
        *settled = true;
        if (!*asking) {
            closeAgain();
        }
    });
    *asking = false;
    return *settled;
}

void ProjectActions::New() {
    // newPlan_ is called only once the question is settled, and its plan is handed to Reset.
    ProceedIfSaved([this] { document_.Reset(newPlan_()); });
}

void ProjectActions::Open() {
    ProceedIfSaved([this] {
        services_.askOpenPath(&window_, {u"打开方案"_s, kProjectFilter, {}}, StartFolder(),
                              [guard = QPointer<ProjectActions>(this)](const QString& path) {
                                  if (guard && !path.isEmpty()) {
                                      guard->OpenPath(path);
                                  }
                              });
    });
}

bool ProjectActions::OpenPath(const QString& path) {
    QString error;
    // A failed open shows the document's error under the native path and is not added to the
    // recent list.
    if (!document_.Open(path, &error)) {
        services_.warn(&window_, u"打开方案"_s,
                       u"无法打开方案文件：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                           error);
        return false;
    }
    // Records the path the document now reports, not the argument.
    Remember(document_.Path());
    return true;
}

void ProjectActions::Save(const std::function<void()>& saved) {
    // An unnamed document asks for a path. A file untouched on disk is written over at once.
    // Otherwise the user chooses to overwrite, save elsewhere or stop. `saved` runs only after a
    // write that succeeded.
    if (Path().isEmpty()) {
        SaveAs(saved);
        return;
    }
    if (!document_.ChangedOnDisk()) {
        SaveOver(saved);
        return;
    }
    services_.askChangedOnDisk(
        &window_, DisplayName(),
        [guard = QPointer<ProjectActions>(this), saved](PlanServices::ChangedAnswer answer) {
            if (!guard) {
                return;
            }
            switch (answer) {
            case PlanServices::ChangedAnswer::Overwrite:
                guard->SaveOver(saved);
                break;
            case PlanServices::ChangedAnswer::SaveAs:
                guard->SaveAs(saved);
                break;
            case PlanServices::ChangedAnswer::Cancel:
                break;
            }
        });
}

void ProjectActions::SaveOver(const std::function<void()>& saved) {
    // A failed write has already warned in SaveTo, and the continuation is dropped.
    if (SaveTo(Path()) && saved) {
        saved();
    }
}

void ProjectActions::SaveAs(const std::function<void()>& saved) {
    // An unnamed document suggests a path built by SuggestedFilePath from the plan's customer; a
    // named one suggests its own path.
    const QString suggested =
        Path().isEmpty()
            ? SuggestedFilePath(services_, QString::fromStdString(document_.Plan().fields.customer),
                                u"sorvanta"_s)
            : Path();
    services_.askSavePath(&window_, {u"保存方案"_s, kProjectFilter, u"sorvanta"_s}, suggested,
                          [guard = QPointer<ProjectActions>(this), saved](const QString& path) {
                              if (guard && !path.isEmpty() && guard->SaveTo(path) && saved) {
                                  saved();
                              }
                          });
}

bool ProjectActions::SaveTo(const QString& path) {
    QString error;
    if (!document_.SaveAs(path, &error)) {
        services_.warn(&window_, u"保存方案"_s,
                       u"无法保存方案文件：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                           error);
        return false;
    }
    Remember(document_.Path());
    return true;
}

void ProjectActions::Remember(const QString& path) {
    RememberFolderOf(services_, path);
    // The folder is remembered even when the services keep no recent list.
    if (!services_.recentProjects || !services_.rememberRecentProjects) {
        return;
    }
    // Moves the path to the front without duplicates: saving b with recent [a, b, c] gives [b, a,
    // c], then cut to kRecentCount.
    QStringList recent = services_.recentProjects();
    recent.removeAll(path);
    recent.prepend(path);
    services_.rememberRecentProjects(recent.mid(0, kRecentCount));
}

void ProjectActions::FillRecentMenu() {
    // Rebuilt on each aboutToShow so that paths remembered since the last show appear; each entry
    // still asks about unsaved changes before it opens.
    recentMenu_->clear();
    const QStringList recent =
        services_.recentProjects ? services_.recentProjects().mid(0, kRecentCount) : QStringList();
    for (const QString& path : recent) {
        auto* action = recentMenu_->addAction(QDir::toNativeSeparators(path));
        connect(action, &QAction::triggered, this,
                [this, path] { ProceedIfSaved([this, path] { OpenPath(path); }); });
    }
    // A disabled placeholder keeps an empty menu from popping up blank.
    if (recent.isEmpty()) {
        recentMenu_->addAction(u"（无）"_s)->setEnabled(false);
    }
}

} // namespace sorvanta::ui
