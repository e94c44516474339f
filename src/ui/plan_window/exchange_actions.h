#pragma once

#include "document/plan_document.h"
#include "exports/export_formats.h"
#include "model/price_list.h"
#include "report/plan_report.h"
#include "ui/plan_window/plan_services.h"

#include <QObject>
#include <QString>

class QPushButton;
class QToolBar;
class QWidget;

namespace sorvanta::ui {

class PlanFieldForm;

// What a plan is handed over and brought in as, beside the project file's ProjectActions: 复制
// and every export of the tool bar, 导入分组…, 价格表…, and at the foot 选择标志… and 方案说明…,
// the company's logo and the installer's note that every PDF carries from the settings. A
// failure says why in a message; what a command did goes to the window's status line.
class ExchangeActions : public QObject {
    Q_OBJECT

public:
    // The customer for the files' names comes from `form`; both it and `services` outlive
    // these actions.
    ExchangeActions(QWidget& window, PlanServices& services, document::PlanDocument& document,
                    const PlanFieldForm& form);

    // 复制, the exports, 导入分组… and 价格表… on the window's tool bar.
    void AddCommands(QToolBar* bar);
    QPushButton* LogoButton() const { return logoButton_; }
    QPushButton* NoteButton() const { return noteButton_; }

    // The report the copy is made from, with the logo and the note of the settings.
    report::PlanReport Report() const;
    // The suggested path of a file of the plan, named after its customer.
    QString SuggestedPath(const QString& suffix) const;

Q_SIGNALS:
    void Said(const QString& text);
    // Groups of a CSV were added from row `first` on.
    void GroupsImported(int first);

private:
    void Button_Copy_Click();
    void Button_Import_Click();
    void Button_Logo_Click();
    // The installer's note, kept in the settings, for the end of every PDF.
    void Button_InstallerNote_Click();
    // The installer's note of the settings, where it is one the note's box would take.
    QString InstallerNote() const;
    // What every export of the plan is made from, as it stands.
    exports::ExportSource Source() const;
    // The plan's price list, edited and put into the plan as one step; the installer's own,
    // in the settings, only by the dialog's 设为我的价格表.
    void Action_PriceList_Click();
    void TakePrices(const model::PriceList& prices);
    // Keeps the picture as the company's logo, or says why it cannot be one.
    void ChooseLogo(const QString& path);
    // Adds the groups of a CSV as one step, or refuses the whole file and says why.
    void ImportGroups(const QString& path);
    // Asks for the file's path, then writes it; a failure says why.
    void Export(const exports::ExportFormat& format);
    void WriteExport(const exports::ExportFormat& format, const QString& path);

    QWidget& window_;
    PlanServices& services_;
    document::PlanDocument& document_;
    const PlanFieldForm& form_;
    QPushButton* logoButton_ = nullptr;
    QPushButton* noteButton_ = nullptr;
};

} // namespace sorvanta::ui
