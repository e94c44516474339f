/*
 * Turns the arguments after the program's name into one action: help, version, an export of a
 * project to a file with no window, the windows with an optional project, or a refusal with its
 * reason. Help and version must stand alone. `--export` needs exactly a format, a project and an
 * output once one "--" is dropped. Otherwise at most one project may follow an optional leading
 * "--". The help text and the message for an unknown format both read the export formats' table,
 * so a format added there shows in both.
 */
#include "app/command_line.h"

#include "exports/export_formats.h"
#include "sorvanta/build_info.h"

namespace sorvanta::app {

using namespace Qt::StringLiterals;

namespace {

// Every other member keeps its default; only `action` and `problem` are read from a refusal.
CommandLine Refused(const QString& problem) {
    CommandLine line;
    line.action = CommandLine::Action::Refused;
    line.problem = problem;
    return line;
}

// Every export format's name of the kind given, in the table's order.
QStringList FormatNames(QStringView exports::ExportFormat::*name) {
    // Reads the member that the pointer names, `commandName` or `helpName`, from each format.
    QStringList names;
    for (const exports::ExportFormat& format : exports::ExportFormats()) {
        names << (format.*name).toString();
    }
    return names;
}

// "a、b、c 或 d", with `orWord` before the last.
QString OneOf(QStringList names, const QString& orWord) {
    // Takes at least one name. {a, b, c} with " 或 " gives "a、b 或 c"; a single name comes back
    // alone.
    const QString last = names.takeLast();
    return names.join(u"、"_s) + orWord + last;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
    CommandLine line;
    // No arguments opens the windows with no project.
    if (arguments.isEmpty()) {
        return line;
    }
    const QString& first = arguments.first();
    if (first == u"--help"_s || first == u"-h"_s) {
        line.action = CommandLine::Action::Help;
        return arguments.size() == 1 ? line : Refused(u"--help 后不应有其他参数"_s);
    }
    if (first == u"--version"_s) {
        line.action = CommandLine::Action::Version;
        return arguments.size() == 1 ? line : Refused(u"--version 后不应有其他参数"_s);
    }
    if (first == u"--export"_s) {
        // "--" may stand anywhere among them, once, so that a file whose name starts with a
        // dash can follow it, as on other command lines.
        QStringList given = arguments.mid(1);
        // Only the first "--" is dropped; a second one stays and counts, so "--export F -- p --"
        // has four arguments and is refused.
        given.removeOne(u"--"_s);
        if (given.size() != 3) {
            return Refused(u"--export 需要三个参数：格式、方案文件、输出文件"_s);
        }
        // An unknown name is refused with every command name listed.
        const exports::ExportFormat* format = exports::FormatNamed(given.at(0));
        if (format == nullptr) {
            return Refused(u"不支持的导出格式“%1”：应为 %2"_s.arg(
                given.at(0), OneOf(FormatNames(&exports::ExportFormat::commandName), u" 或 "_s)));
        }
        // Empty names are refused before `action` is set, so a refused line never reads as an
        // export.
        if (given.at(1).isEmpty()) {
            return Refused(u"--export 的方案文件名为空"_s);
        }
        if (given.at(2).isEmpty()) {
            return Refused(u"--export 的输出文件名为空"_s);
        }
        line.action = CommandLine::Action::Export;
        line.kind = format->kind;
        line.project = given.at(1);
        line.out = given.at(2);
        return line;
    }
    // "--" ends the options: a project whose name starts with a dash comes after it.
    const bool ended = first == u"--"_s;
    // "--" is recognised only in first place. "sorvanta -- -a.sorvanta" opens "-a.sorvanta", while
    // "sorvanta -a.sorvanta" is refused.
    if (!ended && first.startsWith(u'-')) {
        return Refused(u"未知的选项“%1”"_s.arg(first));
    }
    // "--" alone leaves 0 files and opens the windows with no project.
    const qsizetype files = arguments.size() - (ended ? 1 : 0);
    if (files > 1) {
        return Refused(u"只能打开一个方案文件"_s);
    }
    // With at most one file, the last argument is that file.
    line.project = files == 1 ? arguments.last() : QString();
    return line;
}

// %1 is the command names joined by "|"; %2 is the help names, with the last on its own indented
// line after "或".
QString HelpText() {
    return u"用法：sorvanta [方案文件]\n"
           u"      sorvanta --export %1 方案文件 输出文件\n"
           u"      sorvanta --help | --version\n"
           u"\n"
           u"视频监控录像机硬盘容量计算器。不带参数时打开主窗口；给出方案文件（*.sorvanta）时，"
           u"同时在方案窗口中打开它。\n"
           u"\n"
           u"  --export 格式 方案文件 输出文件\n"
           u"              不显示窗口、不检查更新，把方案导出为 %2，\n"
           u"              "
           u"与方案窗口当天导出的文件相同。成功时退出码为0，否则为1，原因写到标准错误。\n"
           u"              输出文件须为普通文件，不能是方案文件本身，也不能是设备、管道\n"
           u"              或文件夹（/dev/stdout 也不行）。以“-”开头的文件名写在“--”之后。\n"
           u"  --help      显示此帮助\n"
           u"  --version   显示版本\n"_s.arg(
               FormatNames(&exports::ExportFormat::commandName).join(u'|'),
               OneOf(FormatNames(&exports::ExportFormat::helpName), u"\n              或 "_s));
}

// The three version parts come from the build's constants.
QString VersionText() {
    return u"Sorvanta %1.%2.%3\n"_s.arg(build::kVersionMajor)
        .arg(build::kVersionMinor)
        .arg(build::kVersionPatch);
}

} // namespace sorvanta::app
