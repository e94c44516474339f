#pragma once

#include "model/price_list.h"
#include "ui/plan_window/desktop_settings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace sorvanta::ui {

// What a file dialog asks for: its title, its name filter ("PDF 文件 (*.pdf)") and, for a
// file to save, the suffix a chosen name without one is given.
struct FileQuestion {
    QString title;
    QString filter;
    QString suffix;
};

// What the plan window asks of the desktop. Tests put their own in place. None of them
// waits: the file dialog answers through its callback, the message box shows and returns.
struct PlanServices {
    std::function<QDate()> today;
    std::function<void(const QString& text)> putOnClipboard;
    // Asks for the path of a file to save, suggesting one; calls back with the path, not at
    // all when the user cancels.
    std::function<void(QWidget* parent, const FileQuestion& question, const QString& suggested,
                       std::function<void(const QString& path)> chosen)>
        askSavePath;
    // Asks for an existing file to open, starting in the folder given; the same callback.
    std::function<void(QWidget* parent, const FileQuestion& question, const QString& folder,
                       std::function<void(const QString& path)> chosen)>
        askOpenPath;
    // Asks what to do with unsaved changes of the named project: 保存, 不保存 or 取消.
    enum class UnsavedAnswer { Save, Discard, Cancel };
    std::function<void(QWidget* parent, const QString& name,
                       std::function<void(UnsavedAnswer answer)> answered)>
        askUnsaved;
    // Asks what to do with a project's file that another program changed since it was opened
    // or saved: 覆盖, 另存为… or 取消.
    enum class ChangedAnswer { Overwrite, SaveAs, Cancel };
    std::function<void(QWidget* parent, const QString& name,
                       std::function<void(ChangedAnswer answer)> answered)>
        askChangedOnDisk;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
    // Where files are suggested until the user has chosen one: the documents folder where it
    // exists, else the home folder.
    std::function<QString()> documentsFolder;
    // The folder of the last file the user chose, kept between runs; empty before the first.
    std::function<QString()> lastFolder;
    std::function<void(const QString& folder)> rememberFolder;
    // The projects opened or saved last, the newest first, kept between runs.
    std::function<QStringList()> recentProjects;
    std::function<void(const QStringList& paths)> rememberRecentProjects;
    // The installer's company, kept between runs, so that every new plan carries it.
    std::function<QString()> company;
    std::function<void(const QString& company)> rememberCompany;
    // The company's logo, the bytes of a PNG or JPEG picture, kept between runs; empty for
    // none. Asked for once, with askOpenPath.
    std::function<QByteArray()> logo;
    std::function<void(const QByteArray& picture)> rememberLogo;
    // The installer's price list, kept between runs, which every new plan is quoted with;
    // empty before the first, and where what is kept does not read back. It changes only when
    // the installer stores a list as theirs (设为我的价格表), never by a plan's own prices being
    // edited. Storing answers why the list was not kept, empty when it was.
    std::function<model::PriceList()> priceList;
    std::function<QString(const model::PriceList& prices)> rememberPriceList;
    // The installer's words for the customer at the end of the PDF (方案说明), several lines,
    // kept between runs rather than in a plan; empty by default.
    std::function<QString()> installerNote;
    std::function<void(const QString& note)> rememberInstallerNote;

    // The desktop's own, the settings kept where `settings` keeps them.
    static PlanServices
    FromSystem(std::shared_ptr<DesktopSettings> settings = SystemDesktopSettings());
};

} // namespace sorvanta::ui
