#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QString>
#include <optional>

// The checks of a project file's bytes as a text, before any field is read: each says what is
// wrong where the parser alone would give a file it cannot explain, or silently keep one of
// two values.
namespace sorvanta::project {

// UTF-8 throughout, with no NUL byte: a file saved as UTF-16 by an editor holds NULs in
// every other byte, or starts with its byte order mark.
bool IsUtf8(const QByteArray& bytes);

// Zero bytes after a whole text, as a tool that pads a file leaves them: said apart from a file
// in another encoding, whose zero bytes stand between its characters. Empty for any other.
QString TrailingBytesText(const QByteArray& bytes);

// Why the parser refused the text and where, by line and column as an editor shows them.
QString JsonParseProblemText(const QByteArray& bytes, const QJsonParseError& error);

// The first key that one object of a well-formed JSON text holds twice, if any.
std::optional<QString> RepeatedKey(const QByteArray& bytes);

} // namespace sorvanta::project
