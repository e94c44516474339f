// The program's workbook writer: the workbook's module, loaded when a workbook is first asked
// for and kept loaded from then on. The installed program looks for it in the installed
// modules' folder, an absolute path fixed when the program was built; any other copy of the
// program (the build tree, a package unpacked in one folder) looks beside itself. Never a path
// relative to where a copy lies, the current folder, a setting or a variable of the
// environment: anyone who can write there could hand the program code to run.
#include "exports/module_file.h"
#include "exports/workbook_module.h"
#include "sorvanta/build_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

using namespace Qt::StringLiterals;

namespace sorvanta::exports {
namespace {

using InterfaceFunction = unsigned long long (*)();
using WriteFunction = bool (*)(const report::PlanReport*, QByteArray*, QString*);

#if defined(Q_OS_WIN)
constexpr auto kModuleFile = u"sorvanta-workbook.dll";
#else
constexpr auto kModuleFile = u"sorvanta-workbook.so";
#endif

// The same folder, however it is named (links, a merged /bin).
bool SameFolder(const QString& one, const QString& other) {
    const QString canonical = QFileInfo(one).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(other).canonicalFilePath();
}

QString ModulePath() {
    const QString program = QCoreApplication::applicationDirPath();
    const QString folder = SameFolder(program, QString::fromUtf8(build::kInstalledProgramDir))
                               ? QString::fromUtf8(build::kInstalledModuleDir)
                               : program;
    return QDir(folder).filePath(QString::fromUtf16(kModuleFile));
}

QByteArray Refuse(QString* error, const QString& why) {
    if (error != nullptr) {
        *error = why;
    }
    return {};
}

QString Damaged(const QString& path, const QString& why) {
    return u"Excel组件已损坏（%1：%2），请重新安装Sorvanta"_s.arg(QDir::toNativeSeparators(path),
                                                                  why);
}

} // namespace

QByteArray MakeWorkbook(const report::PlanReport& plan, QString* error) {
    const QString path = ModulePath();
    const ModuleFileCheck file = CheckModuleFile(path);
    if (file.state == ModuleFileCheck::State::Missing) {
        return Refuse(error, u"无法载入生成Excel工作簿的组件（%1），请重新安装Sorvanta"_s.arg(
                                 QDir::toNativeSeparators(path)));
    }
    if (file.state == ModuleFileCheck::State::Damaged) {
        return Refuse(error, Damaged(path, file.why));
    }
    // Kept loaded: a library is not unloaded by its handle going. Every symbol the module and
    // the libraries it brings need is bound now, so that one missing is a refusal here rather
    // than the end of the program at its first call.
    QLibrary module(path);
    module.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!module.load()) {
        // The system's own words, for whoever mends the installation.
        return Refuse(error, Damaged(path, u"系统无法载入它"_s) + u'\n' + module.errorString());
    }
    const auto interface =
        reinterpret_cast<InterfaceFunction>(module.resolve("sorvanta_workbook_interface"));
    const auto write = reinterpret_cast<WriteFunction>(module.resolve("sorvanta_workbook_write"));
    if (interface == nullptr || write == nullptr || interface() != kWorkbookInterface) {
        return Refuse(error,
                      u"生成Excel工作簿的组件（%1）与本程序的版本不符，请重新安装Sorvanta"_s.arg(
                          QDir::toNativeSeparators(path)));
    }
    QByteArray bytes;
    QString why;
    if (!write(&plan, &bytes, &why)) {
        return Refuse(error, why);
    }
    return bytes;
}

} // namespace sorvanta::exports
