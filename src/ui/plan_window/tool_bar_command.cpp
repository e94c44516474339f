#include "ui/plan_window/tool_bar_command.h"

#include <QAction>
#include <QToolBar>
#include <QWidget>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

QAction* AddCommand(QToolBar* bar, const QString& name, const QString& text,
                    const QList<QKeySequence>& keys, const QList<QKeySequence>& shownKeys) {
    auto* action = bar->addAction(text);
    action->setObjectName(name);
    action->setShortcuts(keys);
    // The keys work wherever the focus is in the window, the groups' table included.
    action->setShortcutContext(Qt::WindowShortcut);
    QStringList shown;
    for (const QKeySequence& key : keys + shownKeys) {
        shown << key.toString(QKeySequence::NativeText);
    }
    action->setToolTip(shown.isEmpty() ? text : text + u" ("_s + shown.join(u", "_s) + u')');
    if (QWidget* button = bar->widgetForAction(action)) {
        button->setObjectName(name);
        // Tab reaches every command, as it would a push button.
        button->setFocusPolicy(Qt::TabFocus);
    }
    return action;
}

} // namespace sorvanta::ui
