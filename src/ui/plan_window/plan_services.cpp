#include "ui/plan_window/plan_services.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

void AskSavePath(QWidget* parent, const QString& title, const QString& filter,
                 const QString& suffix, const QString& suggested,
                 std::function<void(const QString&)> chosen) {
    // Window-modal and opened, not executed: the answer arrives as a signal.
    auto* dialog = new QFileDialog(parent, title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(filter);
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(suggested);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen = std::move(chosen)](const QString& path) { chosen(path); });
    dialog->open();
}

void Warn(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

PlanServices PlanServices::FromSystem() {
    return {
        .today = [] { return QDate::currentDate(); },
        .putOnClipboard = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
        .askPdfPath =
            [](QWidget* parent, const QString& suggested,
               std::function<void(const QString&)> chosen) {
                AskSavePath(parent, u"导出PDF"_s, u"PDF 文件 (*.pdf)"_s, u"pdf"_s, suggested,
                            std::move(chosen));
            },
        .askCsvPath =
            [](QWidget* parent, const QString& suggested,
               std::function<void(const QString&)> chosen) {
                AskSavePath(parent, u"导出CSV"_s, u"CSV 文件 (*.csv)"_s, u"csv"_s, suggested,
                            std::move(chosen));
            },
        .warn = Warn,
        .documentsFolder =
            [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); },
    };
}

} // namespace sorvanta::ui
