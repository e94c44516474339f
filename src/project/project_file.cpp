/*
 * Saving serializes the plan with WriteProject and hands the bytes to WriteFileWhole. Opening
 * reads through ReadPlainFile with the size limit, then parses with ReadProject.
 */
#include "project/project_file.h"

#include "project/file_reader.h"
#include "project/file_writer.h"
#include "project/project_format.h"
#include "project/project_writer.h"

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

ProjectReadResult Refused(const QString& message) {
    return {std::nullopt, message};
}

} // namespace

bool SaveProjectFile(const QString& path, const model::SitePlan& plan, QString* error,
                     const SaveTargetMaker& makeTarget) {
    return WriteFileWhole(path, WriteProject(plan), error, makeTarget);
}

ProjectReadResult OpenProjectFile(const QString& path) {
    const FileRead read = ReadPlainFile(path, kMostFileBytes, u"方案文件"_s);
    if (!read.error.isEmpty()) {
        return Refused(read.error);
    }
    // Either the size reported or the bytes read being over the limit refuses the file, with
    // ReadProject's own message.
    if (read.size > kMostFileBytes || read.bytes.size() > kMostFileBytes) {
        return Refused(FileTooLargeMessage());
    }
    return ReadProject(read.bytes);
}

} // namespace sorvanta::project
