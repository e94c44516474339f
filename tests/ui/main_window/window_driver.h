#pragma once

#include "ui/main_window/main_window.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

// Drives the main window the way a user does, finding every control by its name.
namespace sorvanta::ui::testing {

// Sunday 2 June 2024, read in the Chinese regional settings.
inline SystemSettings FixedSettings(QDate today = QDate(2024, 6, 2)) {
    return {[today] { return today; }, QLocale(QLocale::Chinese, QLocale::China)};
}

template <typename T> T* Find(const QWidget& window, QStringView name) {
    auto* control = window.findChild<T*>(name.toString());
    if (control == nullptr) {
        qFatal("no control named %s", qPrintable(name.toString()));
    }
    return control;
}

inline QString TextOf(const QWidget& window, QStringView name) {
    return Find<QLineEdit>(window, name)->text();
}

// A window after its start-up (without an update check), before it is shown.
inline std::unique_ptr<MainWindow> LoadedWindow(SystemSettings settings = FixedSettings()) {
    auto window = std::make_unique<MainWindow>(std::move(settings));
    window->Form_Load();
    window->FinishLoad();
    return window;
}

// Picks an item by its text, as a click in the open list does.
inline void Choose(const QWidget& window, QStringView list, const QString& text) {
    auto* combo = Find<QComboBox>(window, list);
    const int index = combo->findText(text, Qt::MatchExactly);
    if (index < 0) {
        qFatal("%s has no item %s", qPrintable(list.toString()), qPrintable(text));
    }
    combo->setCurrentIndex(index);
}

// Replaces the box's text key by key: select all, erase, then type.
inline void TypeInto(const QWidget& window, QStringView box, const QString& text) {
    auto* edit = Find<QLineEdit>(window, box);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace sorvanta::ui::testing
