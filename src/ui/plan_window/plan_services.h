#pragma once

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace sorvanta::ui {

// What the plan window asks of the desktop. Tests put their own in place. None of them
// waits: the file dialog answers through its callback, the message box shows and returns.
struct PlanServices {
    std::function<QDate()> today;
    std::function<void(const QString& text)> putOnClipboard;
    // Asks for the PDF's path, suggesting one; calls back with the path, not at all when the
    // user cancels.
    std::function<void(QWidget* parent, const QString& suggested,
                       std::function<void(const QString& path)> chosen)>
        askPdfPath;
    // The same for the CSV file.
    std::function<void(QWidget* parent, const QString& suggested,
                       std::function<void(const QString& path)> chosen)>
        askCsvPath;
    std::function<void(QWidget* parent, const QString& title, const QString& text)> warn;
    // Where the PDF is suggested by default: the user's documents folder.
    std::function<QString()> documentsFolder;

    static PlanServices FromSystem();
};

} // namespace sorvanta::ui
