/*
 * Builds the desktop's PlanServices: the clipboard, the date, file dialogs, questions, warnings
 * and the settings kept between runs. Every dialog is opened window-modal with open() rather than
 * executed, and it deletes itself on close. Each call therefore returns at once, and the answer
 * arrives later through the callback it was given. Ask is the shared three-button question behind
 * both the unsaved-changes and the changed-on-disk questions; it turns the clicked button into 0,
 * 1 or 2. Each settings-backed service holds its own copy of the shared settings pointer, which
 * keeps the settings alive for as long as any of them exists.
 */
#include "ui/plan_window/plan_services.h"

#include "ui/plan_window/price_list_json.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

void AskSavePath(QWidget* parent, const FileQuestion& question, const QString& suggested,
                 std::function<void(const QString&)> chosen) {
    // Window-modal and opened, not executed: the answer arrives as a signal.
    auto* dialog = new QFileDialog(parent, question.title);
    // The dialog deletes itself once closed, so no caller has to free it.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setNameFilter(question.filter);
    dialog->setDefaultSuffix(question.suffix);
    // The dialog gives a name typed without a suffix the question's suffix.
    dialog->selectFile(suggested);
    // fileSelected comes only when a file is accepted, so a cancel never reaches `chosen`. The
    // dialog is the connection's context, so the callback goes away with it.
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen = std::move(chosen)](const QString& path) { chosen(path); });
    dialog->open();
}

void AskOpenPath(QWidget* parent, const FileQuestion& question, const QString& folder,
                 std::function<void(const QString&)> chosen) {
    auto* dialog = new QFileDialog(parent, question.title, folder, question.filter);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // ExistingFile lets the user accept only a file that exists when it is chosen.
    dialog->setFileMode(QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen = std::move(chosen)](const QString& path) { chosen(path); });
    dialog->open();
}

// A question with an act, a second answer and 取消, opened window-modal; `answered` hears 0
// for the act, 1 for the second answer, 2 for 取消 or Escape. `defaultIs` names the button
// that Enter presses.
struct Question {
    QMessageBox::Icon icon;
    QString title;
    QString text;
    QString act;
    QMessageBox::ButtonRole actRole;
    QString second;
    QMessageBox::ButtonRole secondRole;
    int defaultIs;
};

void Ask(QWidget* parent, const Question& question, std::function<void(int)> answered) {
    auto* box = new QMessageBox(question.icon, question.title, question.text, QMessageBox::NoButton,
                                parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* act = box->addButton(question.act, question.actRole);
    auto* second = box->addButton(question.second, question.secondRole);
    auto* cancel = box->addButton(u"取消"_s, QMessageBox::RejectRole);
    // A defaultIs of 0 makes the act the Enter button; any other value makes it the second answer.
    box->setDefaultButton(question.defaultIs == 0 ? act : second);
    box->setEscapeButton(cancel);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, act, second, answered = std::move(answered)] {
                         // finished comes however the box closes. Escape presses 取消, and any
                         // clicked button other than the two answers counts as 2.
                         const auto* clicked = box->clickedButton();
                         answered(clicked == act ? 0 : clicked == second ? 1 : 2);
                     });
    box->open();
}

void AskUnsaved(QWidget* parent, const QString& name,
                std::function<void(PlanServices::UnsavedAnswer)> answered) {
    using Answer = PlanServices::UnsavedAnswer;
    // 保存 is the default, so Enter saves, while 不保存 carries the destructive role.
    Ask(parent,
        {QMessageBox::Question, u"方案明细"_s, u"方案“%1”已修改，是否保存？"_s.arg(name), u"保存"_s,
         QMessageBox::AcceptRole, u"不保存"_s, QMessageBox::DestructiveRole, 0},
        [answered = std::move(answered)](int answer) {
            answered(answer == 0 ? Answer::Save : answer == 1 ? Answer::Discard : Answer::Cancel);
        });
}

void AskChangedOnDisk(QWidget* parent, const QString& name,
                      std::function<void(PlanServices::ChangedAnswer)> answered) {
    using Answer = PlanServices::ChangedAnswer;
    // Here 另存为… is the default (1), so Enter keeps the other program's changes; only a click on 覆盖
    // overwrites the file.
    Ask(parent,
        {QMessageBox::Warning, u"保存方案"_s,
         u"方案文件“%1”在打开或上次保存后已被其他程序修改。\n\n覆盖它会丢失那些修改。"_s.arg(name),
         u"覆盖"_s, QMessageBox::DestructiveRole, u"另存为…"_s, QMessageBox::AcceptRole, 1},
        [answered = std::move(answered)](int answer) {
            answered(answer == 0   ? Answer::Overwrite
                     : answer == 1 ? Answer::SaveAs
                                   : Answer::Cancel);
        });
}

QString DocumentsOrHome() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents location that is empty or is not an existing folder falls back to the home
    // folder.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void Warn(QWidget* parent, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The box is opened rather than executed, so Warn returns before the user has read the
    // message.
    box->open();
}

} // namespace

// Each lambda captures `settings` by value, as a copy of the shared pointer.
PlanServices PlanServices::FromSystem(std::shared_ptr<DesktopSettings> settings) {
    return {
        .today = [] { return QDate::currentDate(); },
        .putOnClipboard = [](const QString& text) { QGuiApplication::clipboard()->setText(text); },
        .askSavePath = AskSavePath,
        .askOpenPath = AskOpenPath,
        .askUnsaved = AskUnsaved,
        .askChangedOnDisk = AskChangedOnDisk,
        .warn = Warn,
        .documentsFolder = DocumentsOrHome,
        .lastFolder = [settings] { return settings->Get(setting::kLastFolder); },
        .rememberFolder =
            [settings](const QString& folder) { settings->Put(setting::kLastFolder, folder); },
        .recentProjects = [settings] { return settings->Get(setting::kRecentProjects); },
        .rememberRecentProjects =
            [settings](const QStringList& paths) {
                settings->Put(setting::kRecentProjects, paths);
            },
        .company = [settings] { return settings->Get(setting::kCompany); },
        .rememberCompany =
            [settings](const QString& company) { settings->Put(setting::kCompany, company); },
        .logo = [settings] { return settings->Get(setting::kLogo); },
        .rememberLogo =
            [settings](const QByteArray& picture) { settings->Put(setting::kLogo, picture); },
        .priceList = [settings] { return PriceListOfJson(settings->Get(setting::kPriceList)); },
        .rememberPriceList = [settings](const model::PriceList& prices) -> QString {
            // A text that would read back as another list is not stored: the settings keep
            // the list they had rather than one every new plan would lose.
            const QString json = PriceListJson(prices);
            // The JSON is read back and compared with the list as a round trip. A list the JSON
            // cannot carry is therefore refused before anything is stored.
            if (PriceListOfJson(json) != prices) {
                return u"此价格表无法按原样保存到设置中"_s;
            }
            // A failed Put leaves the settings as they were. Either message goes back to the
            // caller, and an empty text means the list was stored.
            if (!settings->Put(setting::kPriceList, json)) {
                return u"无法写入设置文件"_s;
            }
            return {};
        },
        // The plan window takes it only where it holds what the note's box takes.
        .installerNote = [settings] { return settings->Get(setting::kInstallerNote); },
        .rememberInstallerNote =
            [settings](const QString& note) { settings->Put(setting::kInstallerNote, note); },
    };
}

} // namespace sorvanta::ui
