#include "ui/plan_window/plan_services.h"

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

void AskPdfPath(QWidget* parent, const QString& suggested,
                std::function<void(const QString&)> chosen) {
    // Window-modal and opened, not executed: the answer arrives as a signal.
    auto* dialog = new QFileDialog(parent, u"导出PDF"_s);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(u"PDF 文件 (*.pdf)"_s);
    dialog->setDefaultSuffix(u"pdf"_s);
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
        .askPdfPath = AskPdfPath,
        .warn = Warn,
        .documentsFolder =
            [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); },
    };
}

} // namespace sorvanta::ui
