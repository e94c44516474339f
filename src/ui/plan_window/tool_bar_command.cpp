#include "ui/plan_window/tool_bar_command.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QString TipOf(const QString& text, const QList<QKeySequence>& keys) {
    QStringList shown;
    for (const QKeySequence& key : keys) {
        shown << key.toString(QKeySequence::NativeText);
    }
    return shown.isEmpty() ? text : text + u" ("_s + shown.join(u", "_s) + u')';
}

void Place(QToolBar* bar, QAction* action, const QString& name, const QList<QKeySequence>& keys) {
    bar->addAction(action);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // The keys work wherever the focus is in the window, the groups' table included.
    action->setShortcutContext(Qt::WindowShortcut);
    if (QWidget* button = bar->widgetForAction(action)) {
        button->setObjectName(name);
        // Tab reaches every command, as it would a push button.
        button->setFocusPolicy(Qt::TabFocus);
    }
}

} // namespace

QAction* AddCommand(QToolBar* bar, const QString& name, const QString& text,
                    const QList<QKeySequence>& keys, const QList<QKeySequence>& shownKeys) {
    auto* action = new QAction(text, bar);
    Place(bar, action, name, keys);
    action->setToolTip(TipOf(text, keys + shownKeys));
    return action;
}

void AddNamingCommand(QToolBar* bar, QAction* action, const QString& name,
                      const QString& buttonText, const QList<QKeySequence>& keys) {
    action->setIconText(buttonText);
    Place(bar, action, name, keys);
    const auto tip = [action, keys] { action->setToolTip(TipOf(action->text(), keys)); };
    tip();
    // A tip set to what it already is does not signal again.
    QObject::connect(action, &QAction::changed, action, tip);
}

} // namespace sorvanta::ui
