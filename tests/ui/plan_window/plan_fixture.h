#pragma once

#include "model/model.h"
#include "ui/common/plan_inputs.h"
#include "ui/plan_window/plan_services.h"

#include <QDate>
#include <QLineEdit>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

namespace plan_test {

// The main window's choices, disk size and layout, turned into plan inputs through the
// model as the main window turns them.
struct MainWindowChoices {
    QStringList lists; // the eight lists' texts in start-up order
    QString diskSize;
    int layout;
};

// A control of the window by its object name; a missing one ends the test.
template <typename T> T* Find(const QWidget& window, const QString& name) {
    auto* control = window.findChild<T*>(name);
    if (control == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return control;
}

// What is wrong with the main window's frame beside the plan window after a widening: the two
// overlap, or either leaves the screen's available area; empty when neither.
inline QString NotClear(const QRect& main, const QWidget& plan, const QRect& available) {
    const QRect frame = plan.frameGeometry();
    const QString where = QStringLiteral("main %1,%2 %3 wide; plan %4,%5 %6 wide")
                              .arg(main.x())
                              .arg(main.y())
                              .arg(main.width())
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width());
    if (main.intersects(frame)) {
        return QStringLiteral("overlapping: ") + where;
    }
    if (!available.contains(main) || !available.contains(frame)) {
        return QStringLiteral("off the available area: ") + where;
    }
    return {};
}

inline QString TextOf(const QWidget& window, const QString& name) {
    return Find<QLineEdit>(window, name)->text();
}

inline MainWindowChoices StartUpChoices() {
    QStringList lists;
    for (const auto id : sorvanta::model::ParameterLists()) {
        const auto& list = sorvanta::model::GetOptionList(id);
        lists << QString::fromStdString(list.texts.at(std::size_t(list.defaultIndex)));
    }
    return {lists, QStringLiteral("1"), 0};
}

inline sorvanta::ui::PlanInputs InputsFor(const MainWindowChoices& choices) {
    sorvanta::ui::PlanInputs inputs;
    const auto ids = sorvanta::model::ParameterLists();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const std::string text = choices.lists.at(qsizetype(i)).toStdString();
        sorvanta::model::ApplyListChoice(inputs.state, ids[i], text);
        inputs.choices[i] = choices.lists.at(qsizetype(i));
    }
    sorvanta::model::CalculateDiskCount(inputs.state, choices.diskSize.toStdString(),
                                        choices.layout);
    inputs.layoutIndex = choices.layout;
    return inputs;
}

// Services that record what the window asks of the desktop.
struct FakeDesktop {
    QDate today{2026, 12, 13};
    QString documents;
    QString clipboard;
    std::optional<QString> answer; // the path the file dialog gives; none: cancelled
    QString suggested;
    sorvanta::ui::FileQuestion question; // what the last file dialog asked for
    QList<QString> warnings;
    QString company;                      // the company the settings keep
    QByteArray logo;                      // and its logo
    sorvanta::model::PriceList priceList; // and its price list
    QString installerNote;                // and the note at the end of the PDF
    QString priceListRefusal; // why the settings would not keep a list; empty: they keep it
    QString lastFolder;
    QStringList recent;
    QStringList asked; // the projects the unsaved-changes question named
    sorvanta::ui::PlanServices::UnsavedAnswer unsavedAnswer =
        sorvanta::ui::PlanServices::UnsavedAnswer::Cancel;
    QStringList askedChanged; // the projects the changed-on-disk question named
    sorvanta::ui::PlanServices::ChangedAnswer changedAnswer =
        sorvanta::ui::PlanServices::ChangedAnswer::Cancel;

    sorvanta::ui::PlanServices Services() {
        return {
            .today = [this] { return today; },
            .putOnClipboard = [this](const QString& text) { clipboard = text; },
            .askSavePath =
                [this](QWidget*, const sorvanta::ui::FileQuestion& file, const QString& suggestion,
                       std::function<void(const QString&)> chosen) {
                    question = file;
                    suggested = suggestion;
                    if (answer) {
                        chosen(*answer);
                    }
                },
            .askOpenPath =
                [this](QWidget*, const sorvanta::ui::FileQuestion& file, const QString& folder,
                       std::function<void(const QString&)> chosen) {
                    question = file;
                    suggested = folder;
                    if (answer) {
                        chosen(*answer);
                    }
                },
            .askUnsaved =
                [this](QWidget*, const QString& name,
                       std::function<void(sorvanta::ui::PlanServices::UnsavedAnswer)> answered) {
                    asked << name;
                    answered(unsavedAnswer);
                },
            .askChangedOnDisk =
                [this](QWidget*, const QString& name,
                       std::function<void(sorvanta::ui::PlanServices::ChangedAnswer)> answered) {
                    askedChanged << name;
                    answered(changedAnswer);
                },
            .warn = [this](QWidget*, const QString&, const QString& text) { warnings << text; },
            .documentsFolder = [this] { return documents; },
            .lastFolder = [this] { return lastFolder; },
            .rememberFolder = [this](const QString& folder) { lastFolder = folder; },
            .recentProjects = [this] { return recent; },
            .rememberRecentProjects = [this](const QStringList& paths) { recent = paths; },
            .company = [this] { return company; },
            .rememberCompany = [this](const QString& text) { company = text; },
            .logo = [this] { return logo; },
            .rememberLogo = [this](const QByteArray& picture) { logo = picture; },
            .priceList = [this] { return priceList; },
            .rememberPriceList =
                [this](const sorvanta::model::PriceList& prices) {
                    if (priceListRefusal.isEmpty()) {
                        priceList = prices;
                    }
                    return priceListRefusal;
                },
            .installerNote = [this] { return installerNote; },
            .rememberInstallerNote = [this](const QString& note) { installerNote = note; },
        };
    }
};

} // namespace plan_test
