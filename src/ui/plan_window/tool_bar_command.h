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

} // namespace sorvanta::ui
