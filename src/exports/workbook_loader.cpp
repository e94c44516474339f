// The program's workbook writer: the workbook's module, loaded when a workbook is first asked
// for and kept loaded from then on. It is looked for beside the program (the build tree, a
// package unpacked in one folder) and in the installed modules' folder, and nowhere else: no
// setting or variable of the environment decides what code is loaded.
#include "exports/workbook_module.h"
#include "sorvanta/build_info.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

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

QString ModulePath() {
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList candidates = {
        program.filePath(QString::fromUtf16(kModuleFile)),
        QDir::cleanPath(program.filePath(QString::fromUtf8(build::kModuleDirFromProgram) + u'/' +
                                         QString::fromUtf16(kModuleFile))),
    };
    for (const QString& path : candidates) {
        if (QFileInfo(path).isFile()) {
            return path;
        }
    }
    return candidates.back();
}

QByteArray Refuse(QString* error, const QString& why) {
    if (error != nullptr) {
        *error = why;
    }
    return {};
}

} // namespace

QByteArray MakeWorkbook(const report::PlanReport& plan, QString* error) {
    const QString path = ModulePath();
    // Kept loaded: a library is not unloaded by its handle going.
    QLibrary module(path);
    if (!module.load()) {
        return Refuse(error, u"无法载入生成Excel工作簿的组件（%1），请重新安装Sorvanta"_s.arg(
                                 QDir::toNativeSeparators(path)));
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
