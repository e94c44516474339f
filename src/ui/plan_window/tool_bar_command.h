#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QToolBar;

namespace sorvanta::ui {

// A command of the plan window's one tool bar: its button carries the object name, and its
// tool tip names the keys, so that a user who hovers learns them. `shownKeys` are keys that
// another control handles (Delete in the groups' table) and only the tip mentions.
QAction* AddCommand(QToolBar* bar, const QString& name, const QString& text,
                    const QList<QKeySequence>& keys, const QList<QKeySequence>& shownKeys = {});

// The same for a command made elsewhere whose text names what it would do (the history's
// "撤销 删除3个分组"): its button keeps the short `buttonText`, so that the bar does not
// change its layout with every step, and its tool tip follows the text, keys included.
void AddNamingCommand(QToolBar* bar, QAction* action, const QString& name,
                      const QString& buttonText, const QList<QKeySequence>& keys);

} // namespace sorvanta::ui
