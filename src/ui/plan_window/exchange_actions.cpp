/*
 * Wires the plan window's exchange commands to the plan document and to PlanServices, the window's
 * way to files, dialogs, the clipboard and the settings. Every export reads one ExportSource, made
 * afresh at each call from the document, the services' date, the logo and the checked installer
 * note. File choices go through the services' ask callbacks, and each callback goes back into this
 * object only while it still exists. Price and group changes go to the document as undoable steps,
 * and each step that succeeds is reported through Said.
 */
#include "ui/plan_window/exchange_actions.h"

#include "exports/export_file.h"
#include "exports/group_import.h"
#include "exports/picture_reader.h"
#include "exports/plan_export.h"
#include "model/field_text.h"
#include "model/number_text.h"
#include "model/site_plan.h"
#include "ui/plan_window/installer_note_dialog.h"
#include "ui/plan_window/plan_field_form.h"
#include "ui/plan_window/price_list_dialog.h"
#include "ui/plan_window/suggested_path.h"
#include "ui/plan_window/tool_bar_command.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <algorithm>
#include <vector>

namespace sorvanta::ui {

using namespace Qt::StringLiterals;

ExchangeActions::ExchangeActions(QWidget& window, PlanServices& services,
                                 document::PlanDocument& document, const PlanFieldForm& form)
    : QObject(&window), window_(window), services_(services), document_(document), form_(form) {
    logoButton_ = new QPushButton(u"选择标志…"_s);
    logoButton_->setObjectName(u"Button_Logo"_s);
    logoButton_->setToolTip(u"选择公司标志（PNG或JPEG），导出的PDF每页页眉带有此标志"_s);
    connect(logoButton_, &QPushButton::clicked, this, &ExchangeActions::Button_Logo_Click);
    noteButton_ = new QPushButton(u"方案说明…"_s);
    noteButton_->setObjectName(u"Button_InstallerNote"_s);
    noteButton_->setToolTip(u"填写导出的PDF末尾附上的说明，所有方案共用"_s);
    connect(noteButton_, &QPushButton::clicked, this, &ExchangeActions::Button_InstallerNote_Click);
}

// Formats with no command get no button; the rest are placed by their command's `place`, not by
// their order in ExportFormats.
void ExchangeActions::AddCommands(QToolBar* bar) {
    QAction* copy = AddCommand(bar, u"Button_Copy"_s, u"复制"_s,
                               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    std::vector<const exports::ExportFormat*> saved;
    for (const exports::ExportFormat& format : exports::ExportFormats()) {
        if (format.command) {
            saved.push_back(&format);
        }
    }
    std::ranges::sort(saved, {},
                      [](const exports::ExportFormat* format) { return format->command->place; });
    for (const exports::ExportFormat* format : saved) {
        const exports::SaveCommand& command = *format->command;
        connect(AddCommand(bar, command.button.toString(), command.text.toString(),
                           {QKeySequence(command.key)}),
                &QAction::triggered, this, [this, format] { Export(*format); });
    }
    QAction* import =
        AddCommand(bar, u"Button_Import"_s, u"导入分组…"_s, {QKeySequence(Qt::CTRL | Qt::Key_I)});
    // Ctrl+L: the list; no other command of the window has it.
    QAction* priceList =
        AddCommand(bar, u"Action_PriceList"_s, u"价格表…"_s, {QKeySequence(Qt::CTRL | Qt::Key_L)});
    connect(priceList, &QAction::triggered, this, &ExchangeActions::Action_PriceList_Click);
    // Set after the shortcut so the tip shows it in the platform's own text, such as Ctrl+Shift+C.
    copy->setToolTip(u"复制方案的文字，可粘贴到邮件或文档 (%1)"_s.arg(
        copy->shortcut().toString(QKeySequence::NativeText)));
    connect(copy, &QAction::triggered, this, &ExchangeActions::Button_Copy_Click);
    connect(import, &QAction::triggered, this, &ExchangeActions::Button_Import_Click);
}

exports::ExportSource ExchangeActions::Source() const {
    // The PDF carries the company's logo from the settings.
    return {.document = document_,
            .today = services_.today(),
            .logo = services_.logo ? services_.logo() : QByteArray(),
            .installerNote = InstallerNote()};
}

report::PlanReport ExchangeActions::Report() const {
    return exports::ReportOf(Source());
}

QString ExchangeActions::SuggestedPath(const QString& suffix) const {
    return SuggestedFilePath(services_, form_.Customer(), suffix);
}

QString ExchangeActions::InstallerNote() const {
    if (!services_.installerNote) {
        return QString();
    }
    // Left out whole, as a company name is, where the settings file holds what the note's box
    // would not take: every export shows the note as it stands.
    const std::string note = services_.installerNote().toStdString();
    // A note over kInstallerNoteMostCharacters or otherwise refused by the several-line check
    // gives an empty note, never a shortened one.
    return model::CheckFieldText(note, model::kInstallerNoteMostCharacters,
                                 model::TextLines::Several) == model::FieldProblem::None
               ? QString::fromStdString(note)
               : QString();
}

void ExchangeActions::Button_Copy_Click() {
    services_.putOnClipboard(exports::PlanClipboardText(Report()));
}

void ExchangeActions::Action_PriceList_Click() {
    // The plan's own prices where it has them (a plan opened keeps those it was quoted with),
    // else the installer's list.
    const model::PriceList& own = document_.Fields().prices;
    // A new plan with no prices of its own shows the installer's list. A plan with prices, or no
    // installer's list to read, shows the plan's.
    const model::PriceList shown =
        !own.Empty() || !services_.priceList ? own : services_.priceList();
    // WA_DeleteOnClose frees the dialog after it closes. open() returns at once, so the result
    // comes only through `accepted`, which is emitted before the dialog goes.
    auto* dialog = new PriceListDialog(shown, &window_);
    if (services_.rememberPriceList) {
        dialog->OfferSaveAsMine(services_.rememberPriceList);
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // An accept with nothing changed adds no undo step.
        if (dialog->Prices() != dialog->Original()) {
            TakePrices(dialog->Prices());
        }
    });
    dialog->open();
}

void ExchangeActions::TakePrices(const model::PriceList& prices) {
    // The plan's prices alone: the installer's own list in the settings changes only through
    // 设为我的价格表, so that editing an opened quote never reprices the next new plan, and
    // undo, which takes back only the plan's step, has nothing else to restore.
    model::PlanFields fields = document_.Fields();
    fields.prices = prices;
    // The plan's fields are copied whole, so that only the prices change in this one step.
    document_.ChangeFields(fields, std::nullopt, u"修改价格表"_s);
    Q_EMIT Said(u"已修改价格表（Ctrl+Z撤销）"_s);
}

void ExchangeActions::Button_InstallerNote_Click() {
    auto* dialog = new InstallerNoteDialog(InstallerNote(), &window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::WindowModal);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        // The dialog shows the note from the settings; with no service to store it, accepting it
        // does nothing.
        if (services_.rememberInstallerNote) {
            services_.rememberInstallerNote(dialog->Note());
        }
    });
    dialog->open();
}

void ExchangeActions::Button_Logo_Click() {
    const QString folder = QFileInfo(SuggestedPath(u"png"_s)).absolutePath();
    // The folder is that of the suggested path; the suffix only shapes that path.
    services_.askOpenPath(&window_, {u"选择标志"_s, u"图片 (*.png *.jpg *.jpeg)"_s, {}}, folder,
                          [actions = QPointer<ExchangeActions>(this)](const QString& path) {
                              // The QPointer drops the answer if the actions are gone by the time
                              // the dialog answers; an empty path is a cancelled dialog.
                              if (actions && !path.isEmpty()) {
                                  actions->ChooseLogo(path);
                              }
                          });
}

void ExchangeActions::ChooseLogo(const QString& path) {
    // The folder is remembered even when the picture then turns out unusable.
    RememberFolderOf(services_, path);
    const exports::PictureResult read = exports::ReadPictureFile(path);
    // A non-empty error means the picture is not stored and the logo already kept stays as it was.
    if (!read.error.isEmpty()) {
        services_.warn(&window_, u"选择标志"_s,
                       u"无法使用此图片：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                           read.error);
        return;
    }
    services_.rememberLogo(read.bytes);
    Q_EMIT Said(u"已选择标志，导出的PDF每页页眉带有此标志"_s);
}

void ExchangeActions::Button_Import_Click() {
    const QString folder = QFileInfo(SuggestedPath(u"csv"_s)).absolutePath();
    services_.askOpenPath(&window_, {u"导入分组"_s, u"CSV 文件 (*.csv)"_s, {}}, folder,
                          [actions = QPointer<ExchangeActions>(this)](const QString& path) {
                              if (actions && !path.isEmpty()) {
                                  actions->ImportGroups(path);
                              }
                          });
}

void ExchangeActions::ImportGroups(const QString& path) {
    RememberFolderOf(services_, path);
    exports::ImportResult read = exports::ImportGroupsCsvFile(path);
    if (!read.error.isEmpty()) {
        // The whole file is refused, so that a plan never holds half of one.
        services_.warn(&window_, u"导入分组"_s,
                       u"无法导入分组：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                           read.error);
        return;
    }
    const int count = int(read.groups.size());
    // The groups are appended after the existing ones, so `first` is the current group count.
    const int first = int(document_.Plan().groups.size());
    // InsertGroups refusing leaves the plan untouched. The message then gives the limit, the
    // groups already there and those in the file, for example a limit with 40 existing and 30 in
    // the file.
    if (!document_.InsertGroups(first, std::move(read.groups), u"导入%1个分组"_s.arg(count))) {
        services_.warn(
            &window_, u"导入分组"_s,
            u"无法导入分组：\n"_s + QDir::toNativeSeparators(path) + u"\n\n"_s +
                u"方案最多%1个分组：现有%2个，文件中有%3个，未导入。"_s.arg(model::kMostGroups)
                    .arg(first)
                    .arg(count));
        return;
    }
    // The row of the first new group, so that the window can go to the groups just added.
    Q_EMIT GroupsImported(first);
    Q_EMIT Said(u"已导入%1个分组（Ctrl+Z撤销）"_s.arg(count));
}

void ExchangeActions::Export(const exports::ExportFormat& format) {
    const exports::SaveCommand& command = *format.command;
    services_.askSavePath(
        &window_, {command.title.toString(), command.filter.toString(), command.suffix.toString()},
        SuggestedPath(command.suffix.toString()),
        [actions = QPointer<ExchangeActions>(this), &format](const QString& path) {
            if (actions && !path.isEmpty()) {
                actions->WriteExport(format, path);
            }
        });
}

void ExchangeActions::WriteExport(const exports::ExportFormat& format, const QString& path) {
    // As with the other choices, the folder is remembered before the file is written, even if the
    // write then fails.
    RememberFolderOf(services_, path);
    QString error;
    // The export's own error text is shown under the command's title.
    if (!exports::WriteExport(format.kind, path, Source(), &error)) {
        services_.warn(&window_, format.command->title.toString(), error);
    }
}

} // namespace sorvanta::ui
