#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace plan_test {

// Runs a tool of poppler-utils (pdftotext, pdfinfo, pdffonts) and gives what it printed. The
// test profile installs them: a tool that is missing or fails is a failure, not a reason to
// skip, so the caller checks the answer with QVERIFY.
inline bool RunPoppler(const QString& tool, const QStringList& arguments, QString* output) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        qWarning("%s is not installed (Debian: poppler-utils)", qPrintable(tool));
        return false;
    }
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return false;
    }
    *output = QString::fromUtf8(process.readAllStandardOutput());
    return true;
}

// Whether every font pdffonts lists is embedded: after its two heading lines, one line per
// font with "emb" as its fifth-last column.
inline bool AllFontsEmbedded(const QString& pdffonts) {
    const QStringList lines = pdffonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
    if (lines.isEmpty()) {
        return false;
    }
    for (const QString& line : lines) {
        const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
        if (columns.size() < 5 || columns.at(columns.size() - 5) != QStringLiteral("yes")) {
            return false;
        }
    }
    return true;
}

// A text without any blank or line break: how a PDF's text reads back whatever its lines.
inline QString Squeezed(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!c.isSpace()) {
            out += c;
        }
    }
    return out;
}

} // namespace plan_test
