#include "ui/plan_window/plan_sheet.h"

#include "model/layout_table.h"
#include "model/stream_figures.h"

#include <algorithm>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QString FromModel(const std::string& text) {
    return QString::fromStdString(text);
}

// Columns a character takes in a fixed-pitch Chinese face: ideographs, full-width forms
// and the dash the table shows for a missing figure take two, everything else one.
int DisplayWidth(const QString& text) {
    int width = 0;
    for (const char32_t c : text.toUcs4()) {
        const bool wide = (c >= 0x1100 && c <= 0x115F) || c == 0x2014 ||
                          (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
                          (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
                          (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) ||
                          c >= 0x20000;
        width += wide ? 2 : 1;
    }
    return width;
}

constexpr int kColumnGap = 2;

} // namespace

const QString& CountNote() {
    static const QString note =
        u"硬盘数可容纳全部所需容量；主窗口的快速估算不计使用不足5%的最后一块硬盘。"_s;
    return note;
}

const std::array<QString, 8>& ChoicePrompts() {
    static const std::array<QString, 8> prompts = {
        u"摄像头数量"_s, u"存储天数"_s, u"每天录像时间"_s, u"视频压缩格式"_s,
        u"分辨率"_s,     u"视频质量"_s, u"场景活动频率"_s, u"每秒帧数"_s,
    };
    return prompts;
}

PlanSheet MakePlanSheet(const PlanInputs& inputs) {
    PlanSheet sheet;
    sheet.choices = inputs.choices;
    sheet.requiredCapacity = inputs.requiredCapacity;
    sheet.diskSize = FromModel(model::AcceptedDiskSizeText(inputs.state, inputs.separator));
    const model::StreamFigures figures =
        model::CalculateStreamFigures(inputs.state, inputs.separator);
    sheet.bitrate = FromModel(figures.bitrate);
    sheet.bandwidth = FromModel(figures.bandwidth);
    sheet.dayStorage = FromModel(figures.dayStorage);
    sheet.layoutHeadings = {u"阵列布局"_s, u"硬盘数"_s, u"可用容量(TB)"_s, u"可坏盘数"_s};
    for (const model::LayoutRow& row :
         model::CalculateLayoutTable(inputs.state, inputs.separator)) {
        sheet.layouts.append({FromModel(row.layout), FromModel(row.diskCount),
                              FromModel(row.usableTb), FromModel(row.mayFail)});
    }
    if (inputs.layoutIndex >= 0 && inputs.layoutIndex < sheet.layouts.size()) {
        sheet.chosenLayout = inputs.layoutIndex;
    }
    return sheet;
}

PlanDocument MakePlanDocument(const PlanSheet& sheet, QDate today) {
    PlanDocument document;
    QStringList& lines = document.lines;
    lines << u"Sorvanta 方案明细"_s;
    lines << u"日期："_s + today.toString(u"yyyy-MM-dd"_s);
    for (std::size_t i = 0; i < sheet.choices.size(); ++i) {
        lines << ChoicePrompts()[i] + u'：' + sheet.choices[i];
    }
    lines << u"储存设备预计容量："_s + sheet.requiredCapacity + u" TB"_s;
    lines << u"单个储存设备容量："_s + sheet.diskSize + u" TB"_s;
    if (sheet.chosenLayout >= 0) {
        lines << u"所选阵列布局："_s + sheet.layouts.at(sheet.chosenLayout).at(0);
    }
    lines << u"每路码流："_s + sheet.bitrate + u" Mbit/s"_s;
    lines << u"总带宽："_s + sheet.bandwidth + u" Mbit/s"_s;
    lines << u"每天存储："_s + sheet.dayStorage + u" GB"_s;
    document.table = sheet.layouts;
    document.table.prepend(sheet.layoutHeadings);
    document.notes << CountNote();
    return document;
}

QString PlanText(const PlanDocument& document) {
    QString text = document.lines.join(u'\n') + u"\n\n"_s;
    QList<int> widths;
    for (const QStringList& row : document.table) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (qsizetype column = 0; column < row.size(); ++column) {
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
        }
    }
    for (const QStringList& row : document.table) {
        for (qsizetype column = 0; column < row.size(); ++column) {
            text += row[column];
            if (column + 1 < row.size()) {
                text += QString(widths[column] - DisplayWidth(row[column]) + kColumnGap, u' ');
            }
        }
        text += u'\n';
    }
    for (const QString& note : document.notes) {
        text += u'\n' + note + u'\n';
    }
    return text;
}

} // namespace sorvanta::ui
