/*
 * Checks a project file's raw bytes before the parsed result is trusted: that they are UTF-8 with
 * no NUL, whether a whole UTF-8 text is followed only by zero bytes, where a parse error falls by
 * line and column, and whether any object holds a key twice. ReadProject runs them in that order.
 * The trailing-zero check comes first so that a padded file is told apart from a UTF-16 one. The
 * key scan comes last, as it assumes text the parser has already accepted.
 */
#include "project/json_text_checks.h"

#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>
#include <algorithm>
#include <set>
#include <vector>

namespace sorvanta::project {
namespace {

using namespace Qt::StringLiterals;

// Maps each parser error code to a short phrase. NoError, and any code not listed, fall through to
// the general phrase after the switch.
QString ParseProblem(QJsonParseError::ParseError error) {
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return u"对象没有结束"_s;
    case QJsonParseError::MissingNameSeparator:
        return u"字段名后缺少冒号"_s;
    case QJsonParseError::UnterminatedArray:
        return u"数组没有结束"_s;
    case QJsonParseError::MissingValueSeparator:
        return u"缺少逗号"_s;
    case QJsonParseError::IllegalValue:
        return u"非法的值"_s;
    case QJsonParseError::TerminationByNumber:
        return u"文件在数字处中断"_s;
    case QJsonParseError::IllegalNumber:
        return u"非法的数字"_s;
    case QJsonParseError::IllegalEscapeSequence:
        return u"非法的转义序列"_s;
    case QJsonParseError::IllegalUTF8String:
        return u"非法的UTF-8文字"_s;
    case QJsonParseError::UnterminatedString:
        return u"文字没有结束"_s;
    case QJsonParseError::MissingObject:
        return u"缺少对象"_s;
    case QJsonParseError::DeepNesting:
        return u"嵌套过深"_s;
    case QJsonParseError::DocumentTooLarge:
        return u"文件过大"_s;
    case QJsonParseError::GarbageAtEnd:
        return u"结尾有多余的内容"_s;
    case QJsonParseError::NoError:
        break;
    }
    return u"格式错误"_s;
}

// The line and column of a byte offset, counted in characters, as an editor shows them.
QString Place(const QByteArray& bytes, qsizetype offset) {
    const QByteArrayView before(bytes.constData(), std::clamp<qsizetype>(offset, 0, bytes.size()));
    const qsizetype lineStart = before.lastIndexOf('\n') + 1;
    const qsizetype line = before.count('\n') + 1;
    const qsizetype column = QString::fromUtf8(before.sliced(lineStart)).size() + 1;
    return u"第%1行第%2列"_s.arg(line).arg(column);
}

} // namespace

bool IsUtf8(const QByteArray& bytes) {
    // A NUL is valid UTF-8, so it must be refused here. Otherwise UTF-16 text of ASCII characters,
    // with a zero in every other byte, would pass the decoder.
    if (bytes.contains('\0')) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoded text is discarded; only the decoder's error flag decides.
    [[maybe_unused]] const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

QString TrailingBytesText(const QByteArray& bytes) {
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0') {
        --end;
    }
    if (end == bytes.size() || end == 0 || !IsUtf8(bytes.first(end))) {
        return QString();
    }
    return u"文件末尾有多余的字节（%1起，%2个空字节）"_s.arg(Place(bytes, end))
        .arg(bytes.size() - end);
}

QString JsonParseProblemText(const QByteArray& bytes, const QJsonParseError& error) {
    return u"文件不是有效的JSON：%1（%2）"_s.arg(ParseProblem(error.error),
                                                 Place(bytes, error.offset));
}

// Scans the bytes rather than the parsed document, because a QJsonObject holds one value per key,
// so the repeat is gone after parsing. The stack gets an entry for each open brace or bracket. A
// string counts as a key only when the next non-blank byte is ':' and the innermost open container
// is an object.
std::optional<QString> RepeatedKey(const QByteArray& bytes) {
    // One set of keys per open object; arrays hold none. Ordered sets: the keys are the file's
    // own text, and a hash of them could be steered into one long chain.
    std::vector<std::optional<std::set<QString>>> open;
    const qsizetype size = bytes.size();
    for (qsizetype at = 0; at < size; ++at) {
        const char c = bytes[at];
        if (c == '{') {
            open.emplace_back(std::set<QString>());
        } else if (c == '[') {
            open.emplace_back(std::nullopt);
        } else if (c == '}' || c == ']') {
            if (!open.empty()) {
                open.pop_back();
            }
        } else if (c == '"') {
            const qsizetype start = at;
            bool escaped = false;
            // Moves to the closing quote, with a backslash skipping the byte after it so that an
            // escaped quote does not end the string. Because the loop consumes the whole string,
            // braces inside strings never touch the stack.
            for (++at; at < size && bytes[at] != '"'; ++at) {
                if (bytes[at] == '\\') {
                    escaped = true;
                    ++at;
                }
            }
            qsizetype next = at + 1;
            while (next < size && QByteArrayView(" \t\r\n").contains(bytes[next])) {
                ++next;
            }
            // A string that is a value, an array element, or outside any container is passed over.
            if (next >= size || bytes[next] != ':' || open.empty() || !open.back()) {
                continue;
            }
            const QByteArray literal = bytes.mid(start, at + 1 - start);
            // A key with escapes is compared as the text it stands for ("\u0064iskTb").
            const QString key =
                escaped ? QJsonDocument::fromJson("[" + literal + "]").array().at(0).toString()
                        : QString::fromUtf8(literal.mid(1, literal.size() - 2));
            // Only keys of the same object are compared, since each object's set is popped with
            // its closing brace. So {"a":{"a":1}} repeats nothing.
            if (open.back()->contains(key)) {
                return key;
            }
            open.back()->insert(key);
        }
    }
    return std::nullopt;
}

} // namespace sorvanta::project
