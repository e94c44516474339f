// The plan window with many camera groups: the time from one edited cell to refreshed totals
// and layout table, the PDF of a large site, and the memory a group takes.
//
//   bench_plan [--pdf-dir <folder>]
//
// With --pdf-dir it keeps there the PDFs of a three-group site and of the largest one, and a
// site of two places with its recorder settings sheet appended beside a picture of the sheet's
// page in the window, to be looked at. Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says
// otherwise.
#include "common/resident_memory.h"
#include "document/plan_document.h"
#include "exports/plan_pdf.h"
#include "model/model.h"
#include "ui/plan_window/plan_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {

using namespace sorvanta;
using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

constexpr double kFrameMs = 16;

double Milliseconds(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(q * double(values.size())))];
}

// The main window's start-up choices, on 8 TB disks in RAID 6, as it hands them over.
ui::PlanInputs StartUpInputs() {
    ui::PlanInputs inputs;
    const auto ids = model::ParameterLists();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& list = model::GetOptionList(ids[i]);
        const std::string text = list.texts.at(std::size_t(list.defaultIndex));
        model::ApplyListChoice(inputs.state, ids[i], text);
        inputs.choices[i] = QString::fromStdString(text);
    }
    model::CalculateDiskCount(inputs.state, "8", 5);
    inputs.layoutIndex = 5;
    return inputs;
}

// A site of this many groups, each of other choices, every fifth on events, every seventh
// with a measured bitrate; with places, the groups spread over that many places and twenty
// cameras a group on average.
model::SitePlan Site(int groups, int places = 0) {
    model::SitePlan site;
    site.fields.customer = "华东建设集团有限公司";
    site.fields.site = "滨江花园二期 3 号楼";
    site.fields.author = "张工";
    site.fields.recorder.channels = 64;
    site.fields.recorder.bays = 8;
    site.fields.recorder.hotSpares = 1;
    const auto& codecs = model::GetOptionList(model::ListId::FormatNum).texts;
    const auto& resolutions = model::GetOptionList(model::ListId::ResolvingPowerNum).texts;
    const auto& frames = model::GetOptionList(model::ListId::FrameNum).texts;
    for (int i = 0; i < groups; ++i) {
        model::CameraGroup group = model::DefaultGroup();
        group.name = "分组" + std::to_string(i + 1);
        group.cameras = places > 0 ? 1 + i % 39 : 1 + i % 32;
        if (places > 0) {
            group.location = "楼栋" + std::to_string(i % places + 1);
        }
        group.days = 7 + i % 90;
        model::SetChoice(group, model::ListId::FormatNum, codecs[std::size_t(i) % codecs.size()]);
        model::SetChoice(group, model::ListId::ResolvingPowerNum,
                         resolutions[std::size_t(i) % resolutions.size()]);
        model::SetChoice(group, model::ListId::FrameNum, frames[std::size_t(i) % frames.size()]);
        group.eventRecording = i % 5 == 4;
        group.eventShare = 30;
        if (i % 7 == 6) {
            group.measuredBitrate = 4.0;
        }
        site.groups.push_back(std::move(group));
    }
    return site;
}

// The small site a customer gets most often: three groups named as an installer would, one
// recording on events.
model::SitePlan SmallSite() {
    model::SitePlan site = Site(3);
    site.groups[0].name = "大厅及东门";
    site.groups[1].name = "地面停车场";
    site.groups[2].name = "-1层车库";
    site.groups[2].eventRecording = true;
    return site;
}

ui::PlanServices Services(const QString& folder) {
    ui::PlanServices services = ui::PlanServices::FromSystem();
    services.today = [] { return QDate(2026, 12, 13); };
    services.documentsFolder = [folder] { return folder; };
    return services;
}

struct EditFigures {
    int groups = 0;
    double medianMs = 0;
    double p90Ms = 0;
    double repaintMs = 0; // the edit and a repaint of the whole window
};

// Shows the page of the site's tabs of that title.
bool ShowSitePage(ui::PlanWindow& window, const QString& title) {
    auto* tabs = window.findChild<QTabBar*>(u"TabBar_Site"_s);
    for (int tab = 0; tabs != nullptr && tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == title) {
            tabs->setCurrentIndex(tab);
            return true;
        }
    }
    return false;
}

// Edits the cameras of the middle group back and forth as the table's editor does, through
// the view's model, and times each edit until the window's totals and layouts are refreshed
// (it refreshes them before setData returns). With `settings`, the page of the recorder
// settings sheet is the one shown, which the window keeps to the plan at each edit.
EditFigures TimeEdits(int groups, int edits, const QString& folder, int places = 0,
                      bool settings = false) {
    ui::PlanWindow window(Services(folder));
    window.Update(StartUpInputs());
    window.PlanDocument().Reset(Site(groups, places));
    window.show();
    if (settings && !ShowSitePage(window, u"录像机设置表"_s)) {
        std::fprintf(stderr, "the plan window has no page 录像机设置表\n");
        std::exit(1);
    }
    auto* view = window.findChild<QTableView*>(u"Table_Groups"_s);
    auto* total = window.findChild<QLineEdit*>(u"Text_TotalCameras"_s);
    if (view == nullptr || total == nullptr) {
        std::fprintf(stderr, "the plan window has no Table_Groups or Text_TotalCameras\n");
        std::exit(1);
    }
    QAbstractItemModel* model = view->model();
    // The cameras' column, found by its heading.
    int camerasColumn = 0;
    while (camerasColumn < model->columnCount() &&
           model->headerData(camerasColumn, Qt::Horizontal).toString() != u"数量"_s) {
        ++camerasColumn;
    }
    const QModelIndex cell = model->index(groups / 2, camerasColumn);
    const int cameras = model->data(cell, Qt::DisplayRole).toString().toInt();

    std::vector<double> times;
    std::vector<double> repaints;
    for (int i = 0; i < edits + 5; ++i) {
        const QString before = total->text();
        const QString value = QString::number(cameras + (i % 2 == 0 ? 1 : 0));
        const auto start = Clock::now();
        const bool taken = model->setData(cell, value, Qt::EditRole);
        const auto refreshed = Clock::now();
        window.grab();
        const auto painted = Clock::now();
        if (!taken || total->text() == before) {
            std::fprintf(stderr, "edit %d was not taken or left the totals as they were\n", i);
            std::exit(1);
        }
        if (i >= 5) { // the first few warm the caches
            times.push_back(Milliseconds(refreshed - start));
            repaints.push_back(Milliseconds(painted - start));
        }
    }
    return {groups, Median(times), Quantile(times, 0.9), Median(repaints)};
}

// Types the customer's name into the plan of 1,000 groups in 100 places a character at a time,
// as its box hands each change on, and times each until the window has taken it, without the
// repaint: a change of words works no figure out again.
void TimeNameEdits(const QString& folder) {
    ui::PlanWindow window(Services(folder));
    window.Update(StartUpInputs());
    document::PlanDocument& document = window.PlanDocument();
    document.Reset(Site(1000, 100));
    window.show();
    window.grab();
    std::vector<double> times;
    const std::string letters = "华东机械厂三栋厂区";
    for (int i = 0; i < 105; ++i) {
        model::PlanFields fields = document.Fields();
        fields.customer = i % 2 == 0 ? fields.customer + "厂" : letters;
        const auto start = Clock::now();
        document.ChangeFields(fields, model::PlanFieldId::Customer);
        const auto taken = Clock::now();
        if (i >= 5) {
            times.push_back(Milliseconds(taken - start));
        }
    }
    std::printf("a customer's name typed, 1000 groups in 100 places: %.3f ms a character "
                "(p90 %.3f ms), without the repaint\n",
                Median(times), Quantile(times, 0.9));
}

// Resident memory in bytes, after returning freed heap to the system.
double ResidentBytes() {
    malloc_trim(0);
    return bench::ResidentBytes();
}

// The heap one group's name takes beyond the group itself, its only text: a text longer
// than the library's short-string buffer is allocated, rounded up to the allocator's 16 bytes.
double HeapOfTexts(const model::CameraGroup& group) {
    const std::string& text = group.name;
    return text.capacity() > std::string().capacity()
               ? double((text.capacity() + 1 + 8 + 15) / 16 * 16)
               : 0.0;
}

void MemoryPerGroup(const QString& folder) {
    std::printf("\nmemory per group (resident size of a window with the groups less one "
                "without; then the groups' own data by size)\n");
    std::printf("%8s %14s %16s\n", "groups", "RSS diff (KiB)", "per group (B)");
    for (const int groups : {1000, 10000}) {
        ui::PlanWindow window(Services(folder));
        window.Update(StartUpInputs());
        window.show();
        const double before = ResidentBytes();
        window.PlanDocument().Reset(Site(groups));
        const double after = ResidentBytes();
        std::printf("%8d %14.0f %16.0f\n", groups, (after - before) / 1024,
                    (after - before) / groups);
    }
    const model::SitePlan site = Site(1000);
    double heap = 0;
    for (const model::CameraGroup& group : site.groups) {
        heap += HeapOfTexts(group);
    }
    const double own = double(sizeof(model::CameraGroup) + sizeof(model::GroupFigures));
    std::printf("by size: CameraGroup %zu B + GroupFigures %zu B + its texts on the heap "
                "%.0f B = %.0f B a group in the table's model\n",
                sizeof(model::CameraGroup), sizeof(model::GroupFigures), heap / 1000,
                own + heap / 1000);
}

// Pages of a PDF written by Qt: one "/Type /Page" object each.
int PageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray bytes = file.readAll();
    return int(bytes.count("/Type /Page\n") + bytes.count("/Type /Page>>") +
               bytes.count("/Type /Page "));
}

void TimePdf(int groups, int runs, const QString& folder, const QString& keep) {
    ui::PlanWindow window(Services(folder));
    window.Update(StartUpInputs());
    window.PlanDocument().Reset(Site(groups));
    std::vector<double> documents;
    std::vector<double> writes;
    const QString path =
        QDir(keep.isEmpty() ? folder : keep).filePath(u"plan-%1-groups.pdf"_s.arg(groups));
    for (int run = 0; run < runs; ++run) {
        const auto start = Clock::now();
        const report::PlanReport document = window.Report();
        const auto made = Clock::now();
        QString error;
        if (!exports::WritePlanPdf(path, document, &error)) {
            std::fprintf(stderr, "the PDF was not written: %s\n", qPrintable(error));
            std::exit(1);
        }
        const auto written = Clock::now();
        documents.push_back(Milliseconds(made - start));
        writes.push_back(Milliseconds(written - made));
    }
    std::printf("\nPDF of %d groups (median of %d): document %.1f ms, writing %.1f ms; "
                "%d pages, %.0f KiB\n",
                groups, runs, Median(documents), Median(writes), PageCount(path),
                double(QFileInfo(path).size()) / 1024);
}

void KeepSmallSite(const QString& keep) {
    ui::PlanWindow window(Services(keep));
    window.Update(StartUpInputs());
    window.PlanDocument().Reset(SmallSite());
    const QString path = QDir(keep).filePath(u"plan-site-3-groups.pdf"_s);
    QString error;
    if (!exports::WritePlanPdf(path, window.Report(), &error)) {
        std::fprintf(stderr, "the PDF was not written: %s\n", qPrintable(error));
        std::exit(1);
    }
    std::printf("kept: %s and the PDF of the largest site beside it\n", qPrintable(path));
}

// A site of two places with the settings sheet appended to its PDF, and the sheet's page of
// the window as a picture.
void KeepSettingsSheet(const QString& keep) {
    ui::PlanWindow window(Services(keep));
    window.Update(StartUpInputs());
    model::SitePlan site = Site(12, 2);
    site.groups[3].subStream = model::SubStream();
    site.groups[3].subStream->days = 90;
    site.groups[4].eventsPerDay = 150;
    site.groups[4].secondsPerEvent = 30;
    site.fields.recorder.channels = 16;
    site.fields.diskTb = 8;
    site.fields.layoutIndex = model::kLayoutRaid5;
    site.fields.settingsAppendix = true;
    window.PlanDocument().Reset(site);
    window.resize(1400, 900);
    window.show();
    if (!ShowSitePage(window, u"录像机设置表"_s)) {
        std::fprintf(stderr, "the plan window has no page 录像机设置表\n");
        std::exit(1);
    }
    const QString pdf = QDir(keep).filePath(u"plan-settings-sheet.pdf"_s);
    const QString picture = QDir(keep).filePath(u"plan-settings-sheet.png"_s);
    QString error;
    if (!exports::WritePlanPdf(pdf, window.Report(), &error)) {
        std::fprintf(stderr, "the PDF was not written: %s\n", qPrintable(error));
        std::exit(1);
    }
    if (!window.grab().save(picture, "PNG")) {
        std::fprintf(stderr, "the picture was not written\n");
        std::exit(1);
    }
    std::printf("kept: %s and %s\n", qPrintable(pdf), qPrintable(picture));
}

} // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QString keep;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QString::fromLocal8Bit(argv[i]) == u"--pdf-dir"_s) {
            keep = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    QTemporaryDir folder;
    if (!folder.isValid() || (!keep.isEmpty() && !QDir().mkpath(keep))) {
        std::fprintf(stderr, "no folder to write in\n");
        return 1;
    }

    std::printf("one edited cell to refreshed totals and layout table (the window refreshes "
                "before the edit returns); medians. + repaint: the edit and then the whole "
                "window painted at once, as the next frame paints it\n");
    std::printf("%8s %10s %10s %14s %13s %16s\n", "groups", "edit (ms)", "p90 (ms)",
                "per group (us)", "growth/groups", "+ repaint (ms)");
    std::vector<EditFigures> figures;
    for (const int groups : {10, 100, 1000}) {
        figures.push_back(TimeEdits(groups, groups >= 1000 ? 100 : 300, folder.path()));
        const EditFigures& f = figures.back();
        std::printf("%8d %10.3f %10.3f %14.2f ", f.groups, f.medianMs, f.p90Ms,
                    f.medianMs * 1000 / f.groups);
        if (figures.size() > 1) {
            const EditFigures& previous = figures[figures.size() - 2];
            std::printf("%6.1fx /%3.0fx", f.medianMs / previous.medianMs,
                        double(f.groups) / previous.groups);
        } else {
            std::printf("%13s", "");
        }
        std::printf(" %16.2f\n", f.repaintMs);
    }
    {
        const EditFigures placed = TimeEdits(1000, 100, folder.path(), 100);
        std::printf("%8s %10.3f %10.3f %14.2f %13s %16.2f   (20,000 cameras in 100 places)\n",
                    "1000", placed.medianMs, placed.p90Ms, placed.medianMs, "", placed.repaintMs);
        const EditFigures sheet = TimeEdits(1000, 100, folder.path(), 100, true);
        std::printf("%8s %10.3f %10.3f %14.2f %13s %16.2f   (the same, the settings sheet "
                    "shown: %s)\n",
                    "1000", sheet.medianMs, sheet.p90Ms, sheet.medianMs, "", sheet.repaintMs,
                    sheet.medianMs <= kFrameMs ? "within the frame" : "OVER the frame");
    }
    const EditFigures& largest = figures.back();
    bool linear = true;
    for (std::size_t i = 1; i < figures.size(); ++i) {
        linear = linear && figures[i].medianMs / figures[i - 1].medianMs <=
                               double(figures[i].groups) / figures[i - 1].groups;
    }
    std::printf("target: growth no more than the groups' (at most linear): %s; %d groups "
                "within a %.0f ms frame: %s (p90 %s); with the repaint: %s\n",
                linear ? "yes" : "NO", largest.groups, kFrameMs,
                largest.medianMs <= kFrameMs ? "yes" : "NO",
                largest.p90Ms <= kFrameMs ? "within" : "OVER",
                largest.repaintMs <= kFrameMs ? "within" : "OVER");

    TimeNameEdits(folder.path());
    TimePdf(1000, 3, folder.path(), keep);
    if (!keep.isEmpty()) {
        KeepSmallSite(keep);
        KeepSettingsSheet(keep);
    }
    MemoryPerGroup(folder.path());
    return 0;
}
