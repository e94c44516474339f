#include "exports/group_import.h"

#include "exports/csv_row_reader.h"
#include "exports/csv_text.h"
#include "model/field_text.h"
#include "model/number_text.h"
#include "model/option_lists.h"
#include "model/site_plan.h"
#include "project/file_reader.h"
#include "report/group_columns.h"
#include "report/model_text.h"
#include "report/sheet_row.h"

#include <QStringDecoder>
#include <algorithm>
#include <map>
#include <optional>

namespace sorvanta::exports {
namespace {

using namespace Qt::StringLiterals;

// Each heading's column. Ordered: the headings are the file's own text, and a hash of them
// could be steered into one long chain.
using Columns = std::map<QString, qsizetype>;

ImportResult Refused(const QString& message) {
    return {{}, message};
}

bool IsBlank(const QStringList& row) {
    return std::all_of(row.begin(), row.end(),
                       [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

// One row of the groups' table, its cells found by their headings.
class Row : public report::SheetRow {
public:
    Row(const QStringList& cells, const Columns& columns, qsizetype number)
        : cells_(cells), columns_(columns), number_(number) {}

    bool Has(QStringView heading) const { return columns_.contains(heading.toString()); }

    // The cell as written, its guard taken off; empty where the row or the table lacks it.
    // Byte-order marks at its start, which a text pasted from another file may carry, are
    // dropped: a text of the program loses them anyway the first time it becomes a QString.
    QString Raw(QStringView heading) const override {
        const auto found = columns_.find(heading.toString());
        const qsizetype at = found == columns_.end() ? -1 : found->second;
        if (at < 0 || at >= cells_.size()) {
            return QString();
        }
        QStringView cell = cells_[at];
        while (cell.startsWith(QChar::ByteOrderMark)) {
            cell = cell.mid(1);
        }
        return UnguardedCell(cell.toString());
    }

    bool Fail(QStringView heading, const QString& problem, QString* error) const override {
        *error = u"第%1行“%2”列"_s.arg(number_).arg(heading) + problem;
        return false;
    }

private:
    const QStringList& cells_;
    const Columns& columns_;
    qsizetype number_;
};

QString ChoiceHeading(model::ListId list) {
    return report::FromModel(model::GetOptionList(list).heading);
}

// The total row: "合计" in the name and none of the choices but the cameras, whose sum it
// holds. A group named "合计" has all its choices.
bool IsTotalRow(const Row& row) {
    if (row.Value(report::csv::kName) != report::csv::kTotal) {
        return false;
    }
    return std::none_of(
        model::ParameterLists().begin(), model::ParameterLists().end(), [&](model::ListId list) {
            return list != model::ListId::CameraNum && !row.Value(ChoiceHeading(list)).isEmpty();
        });
}

// The group of a row, its cells read column by column as each column reads its own.
bool ReadGroup(const Row& row, model::CameraGroup* group, QString* error) {
    for (const report::GroupColumn& column : report::GroupColumns()) {
        if (column.edits.read && !column.edits.read(row, *group, error)) {
            return false;
        }
    }
    return true;
}

// The first row that holds the name's and the cameras' headings starts the groups' table.
bool IsHeadingRow(const QStringList& row) {
    bool name = false;
    bool cameras = false;
    for (const QString& cell : row) {
        const QString heading = cell.trimmed();
        name = name || heading == report::csv::kName;
        cameras = cameras || heading == ChoiceHeading(model::ListId::CameraNum);
    }
    return name && cameras;
}

ImportResult TooLarge() {
    return Refused(u"文件超过%1 MB，不是分组表"_s.arg(kMostImportBytes / 1000 / 1000));
}

ImportResult UnclosedQuote(const CsvRowReader& reader) {
    return Refused(u"第%1行有未闭合的引号"_s.arg(reader.RowNumber()));
}

// The headings that must be there: the name and the eight choices.
QStringList NeededHeadings() {
    QStringList needed = {report::csv::kName.toString()};
    for (const QString& heading : report::CsvGroupHeadings()) {
        for (const model::ListId list : model::ParameterLists()) {
            if (heading == ChoiceHeading(list)) {
                needed << heading;
            }
        }
    }
    return needed;
}

} // namespace

ImportResult ImportGroupsCsv(const QByteArray& bytes) {
    if (bytes.size() > kMostImportBytes) {
        return TooLarge();
    }
    QByteArrayView body = bytes;
    if (body.startsWith(kByteOrderMark)) {
        body = body.sliced(qsizetype(sizeof kByteOrderMark) - 1);
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        return Refused(
            u"文件不是UTF-8编码。请在Excel中另存为“CSV UTF-8(逗号分隔)”，或在WPS中保存为UTF-8编码的CSV，再导入。"_s);
    }
    if (QStringView(text).trimmed().isEmpty()) {
        return Refused(u"文件是空的"_s);
    }
    CsvRowReader reader(text);
    QStringList headings;
    CsvRowReader::Step step = CsvRowReader::Step::Row;
    while ((step = reader.Next(&headings)) == CsvRowReader::Step::Row && !IsHeadingRow(headings)) {
    }
    if (step == CsvRowReader::Step::UnclosedQuote) {
        return UnclosedQuote(reader);
    }
    if (step == CsvRowReader::Step::End) {
        return Refused(
            u"找不到分组表：没有一行同时含有“名称”和“数量”两列。分隔符应为逗号；表头应为中文列名，可先导出一份CSV作为模板。"_s);
    }
    const qsizetype headingRow = reader.RowNumber();
    Columns columns;
    for (qsizetype at = 0; at < headings.size(); ++at) {
        const QString heading = headings[at].trimmed();
        if (heading.isEmpty()) {
            continue; // a spreadsheet's empty last column
        }
        if (columns.contains(heading)) {
            return Refused(u"第%1行有两列“%2”"_s.arg(headingRow).arg(heading));
        }
        columns.emplace(heading, at);
    }
    for (const QString& heading : NeededHeadings()) {
        if (!columns.contains(heading)) {
            return Refused(u"第%1行缺少“%2”列"_s.arg(headingRow).arg(heading));
        }
    }

    // Read a row at a time, so that the first bad row or the first over the limit ends the
    // reading: a refused file leaves nothing behind but its text.
    ImportResult result;
    QStringList cells;
    while ((step = reader.Next(&cells)) == CsvRowReader::Step::Row && !IsBlank(cells)) {
        const Row row(cells, columns, reader.RowNumber());
        if (IsTotalRow(row)) {
            continue;
        }
        if (qsizetype(result.groups.size()) == kMostImportGroups) {
            return Refused(u"分组超过%1个"_s.arg(kMostImportGroups));
        }
        model::CameraGroup group;
        QString error;
        if (!ReadGroup(row, &group, &error)) {
            return Refused(error);
        }
        result.groups.push_back(std::move(group));
    }
    if (step == CsvRowReader::Step::UnclosedQuote) {
        return UnclosedQuote(reader);
    }
    if (result.groups.empty()) {
        return Refused(u"第%1行的标题下没有分组"_s.arg(headingRow));
    }
    return result;
}

ImportResult ImportGroupsCsvFile(const QString& path) {
    const project::FileRead read = project::ReadPlainFile(path, kMostImportBytes, u"CSV文件"_s);
    if (!read.error.isEmpty()) {
        return Refused(read.error);
    }
    if (read.size > kMostImportBytes) {
        return TooLarge();
    }
    return ImportGroupsCsv(read.bytes);
}

QByteArray GroupsCsv(std::span<const model::CameraGroup> groups) {
    const bool streams = report::UsesStreams(groups);
    report::Table table{report::GroupTableColumns(streams), {}};
    std::vector<model::GroupFigures> figures;
    figures.reserve(groups.size());
    for (const model::CameraGroup& group : groups) {
        figures.push_back(model::CalculateGroup(group));
        table.rows << report::GroupRow({group, figures.back(), std::nullopt, 0}, streams);
    }
    if (!groups.empty()) {
        table.rows << report::GroupTotalRow(model::TotalOf(figures), streams);
    }
    return QByteArray(kByteOrderMark) + CsvLines(report::CsvTable(table)).toUtf8();
}

} // namespace sorvanta::exports
