/*
 * Formats values for the user's messages: Quoted cuts a long text and puts it in curly quotes, and
 * NumberText writes a number in its shortest exact form.
 */
#include "project/quoted_text.h"

#include <QLocale>

namespace sorvanta::project {
namespace {

constexpr qsizetype kMostQuotedCharacters = 40;

} // namespace

QString Quoted(QString text) {
    if (text.size() > kMostQuotedCharacters) {
        qsizetype cut = kMostQuotedCharacters;
        // If the fortieth unit opens a surrogate pair, the cut moves to thirty-nine, keeping the
        // pair together.
        if (text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        text = text.left(cut) + u'…';
    }
    return u'“' + text + u'”';
}

QString NumberText(double value) {
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace sorvanta::project
