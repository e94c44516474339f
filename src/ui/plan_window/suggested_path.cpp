#include "ui/plan_window/suggested_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace sorvanta::ui {
namespace {

using namespace Qt::StringLiterals;

QString StartFolder(const PlanServices& services) {
    const QString last = services.lastFolder ? services.lastFolder() : QString();
    return !last.isEmpty() && QFileInfo(last).isDir() ? last : services.documentsFolder();
}

} // namespace

QString SuggestedFilePath(const PlanServices& services, const QString& customer,
                          const QString& suffix) {
    // No character that a file system or a desktop refuses in a name, nor a leading dot.
    QString name = customer;
    name.remove(QRegularExpression(u"[\\\\/:*?\"<>|\\x00-\\x1f\\x7f]"_s));
    name = name.trimmed();
    while (name.startsWith(u'.')) {
        name.remove(0, 1);
    }
    if (name.isEmpty()) {
        name = u"Sorvanta方案"_s;
    }
    return QDir(StartFolder(services))
        .filePath(name.left(60) + u'-' + services.today().toString(u"yyyyMMdd"_s) + u'.' + suffix);
}

void RememberFolderOf(const PlanServices& services, const QString& path) {
    if (services.rememberFolder) {
        services.rememberFolder(QFileInfo(path).absolutePath());
    }
}

} // namespace sorvanta::ui
