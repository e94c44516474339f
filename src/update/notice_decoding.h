#pragma once

#include <QByteArray>
#include <QString>

namespace sorvanta::update {

// Turns the notice's bytes into text as a browser would for a plain text page: a byte-order
// mark first, then the charset of the response's Content-Type, then UTF-8 where the bytes are
// valid UTF-8, and GB18030 (the superset of GB2312 and GBK) for anything else, since the
// publisher writes in Chinese. Bytes that the encoding cannot read become U+FFFD.
QString DecodeNotice(const QByteArray& body, const QByteArray& contentType);

} // namespace sorvanta::update
