/*
 * Decodes the notice body in a fixed order. A byte-order mark at the start picks UTF-8 or UTF-16
 * and is stripped. Otherwise the first charset parameter of the Content-Type is looked up in a
 * table of labels. Failing that, the bytes are read as UTF-8 if they are valid UTF-8, and as
 * GB18030 if not. The UTF encodings go through QStringDecoder, and the others go through iconv,
 * which converts to UTF-8 chunk by chunk.
 */
#include "update/notice_decoding.h"

#include <QList>
#include <QStringDecoder>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <optional>
#include <string_view>

namespace sorvanta::update {

namespace {

enum class Encoding { Utf8, Utf16Le, Utf16Be, Gb18030, Big5, Windows1252 };

struct Label {
    std::string_view name;
    Encoding encoding;
};

// Charset labels that browsers accept for these encodings; labels outside this list are
// ignored and the bytes are sniffed instead.
constexpr std::array kLabels{
    Label{"utf-8", Encoding::Utf8},
    Label{"utf8", Encoding::Utf8},
    Label{"unicode-1-1-utf-8", Encoding::Utf8},
    Label{"utf-16", Encoding::Utf16Le},
    Label{"utf-16le", Encoding::Utf16Le},
    Label{"utf-16be", Encoding::Utf16Be},
    Label{"gb18030", Encoding::Gb18030},
    Label{"gbk", Encoding::Gb18030},
    Label{"gb2312", Encoding::Gb18030},
    Label{"gb_2312", Encoding::Gb18030},
    Label{"gb_2312-80", Encoding::Gb18030},
    Label{"chinese", Encoding::Gb18030},
    Label{"csgb2312", Encoding::Gb18030},
    Label{"x-gbk", Encoding::Gb18030},
    Label{"iso-ir-58", Encoding::Gb18030},
    Label{"big5", Encoding::Big5},
    Label{"big5-hkscs", Encoding::Big5},
    Label{"cn-big5", Encoding::Big5},
    Label{"csbig5", Encoding::Big5},
    Label{"x-x-big5", Encoding::Big5},
    Label{"windows-1252", Encoding::Windows1252},
    Label{"iso-8859-1", Encoding::Windows1252},
    Label{"iso8859-1", Encoding::Windows1252},
    Label{"latin1", Encoding::Windows1252},
    Label{"l1", Encoding::Windows1252},
    Label{"us-ascii", Encoding::Windows1252},
    Label{"ascii", Encoding::Windows1252},
    Label{"cp1252", Encoding::Windows1252},
};

// Many labels map to one decoder: "gbk" and "gb2312" both give GB18030, and a bare "utf-16" gives
// little-endian.
std::optional<Encoding> EncodingFromContentType(const QByteArray& contentType) {
    for (const QByteArray& parameter : contentType.split(';')) {
        const qsizetype equals = parameter.indexOf('=');
        // Names are trimmed and lowercased, so "; Charset = GBK" qualifies; the media type itself
        // has no "=" and is skipped.
        if (equals < 0 || parameter.left(equals).trimmed().toLower() != "charset") {
            continue;
        }
        QByteArray value = parameter.mid(equals + 1).trimmed();
        // Matching quotes are removed, so "\"utf-8\"" becomes utf-8; an unmatched quote stays and
        // then matches no label.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.mid(1, value.size() - 2).trimmed();
        }
        value = value.toLower();
        for (const Label& label : kLabels) {
            if (std::string_view(value.constData(), std::size_t(value.size())) == label.name) {
                return label.encoding;
            }
        }
        // Only the first charset parameter counts; an unknown label ends the search instead of
        // trying a later one.
        return std::nullopt;
    }
    return std::nullopt;
}

QString DecodeWithQt(QStringConverter::Encoding encoding, QByteArrayView bytes) {
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    return decoder.decode(bytes);
}

// The C library's converter reads the legacy Chinese and Western encodings, which Qt's own
// converter does not. An unreadable byte becomes U+FFFD and reading goes on after it.
QString DecodeWithIconv(const char* encoding, QByteArrayView bytes) {
    iconv_t converter = iconv_open("UTF-8", encoding);
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        // If iconv cannot open the encoding, the bytes are read as UTF-8 rather than dropped.
        return DecodeWithQt(QStringConverter::Utf8, bytes);
    }
    QByteArray utf8;
    std::array<char, 4096> chunk{};
    // iconv takes a non-const input pointer but never writes through it.
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = std::size_t(bytes.size());
    while (inLeft > 0) {
        char* out = chunk.data();
        std::size_t outLeft = chunk.size();
        // iconv advances in and out and lowers inLeft and outLeft, so the bytes written this pass
        // are chunk.size() - outLeft.
        const std::size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        utf8.append(chunk.data(), qsizetype(chunk.size() - outLeft));
        // Either success, which leaves inLeft at zero and ends the loop, or E2BIG, meaning the
        // 4096-byte chunk filled up and another pass continues.
        if (result != std::size_t(-1) || errno == E2BIG) {
            continue;
        }
        // An invalid or cut-off sequence: replace its first byte and carry on.
        utf8.append("\xEF\xBF\xBD");
        // Skipping exactly one byte means each failing pass consumes input, so the loop always
        // ends.
        ++in;
        --inLeft;
        // A call with a null input pointer resets the converter to its initial shift state before
        // reading resumes.
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    return QString::fromUtf8(utf8);
}

// Big5 labels are read as BIG5-HKSCS, and the Latin-1 and ASCII labels are read as CP1252.
QString DecodeAs(Encoding encoding, QByteArrayView bytes) {
    switch (encoding) {
    case Encoding::Utf8:
        return DecodeWithQt(QStringConverter::Utf8, bytes);
    case Encoding::Utf16Le:
        return DecodeWithQt(QStringConverter::Utf16LE, bytes);
    case Encoding::Utf16Be:
        return DecodeWithQt(QStringConverter::Utf16BE, bytes);
    case Encoding::Gb18030:
        return DecodeWithIconv("GB18030", bytes);
    case Encoding::Big5:
        return DecodeWithIconv("BIG5-HKSCS", bytes);
    case Encoding::Windows1252:
        return DecodeWithIconv("CP1252", bytes);
    }
    return {};
}

bool IsValidUtf8(QByteArrayView bytes) {
    // The decoder works lazily: only turning its result into a string runs it.
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString decoded = decoder.decode(bytes);
    // An empty body raises no error, so it takes the UTF-8 path and yields an empty string.
    return !decoder.hasError();
}

} // namespace

QString DecodeNotice(const QByteArray& body, const QByteArray& contentType) {
    const QByteArrayView bytes(body);
    // A byte-order mark outranks any declared charset and is not kept in the text.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        return DecodeAs(Encoding::Utf8, bytes.sliced(3));
    }
    if (bytes.startsWith("\xFF\xFE")) {
        return DecodeAs(Encoding::Utf16Le, bytes.sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        return DecodeAs(Encoding::Utf16Be, bytes.sliced(2));
    }
    // For example, "text/plain; charset=gbk" selects GB18030 even when the bytes would also pass
    // as UTF-8.
    if (const std::optional<Encoding> declared = EncodingFromContentType(contentType)) {
        return DecodeAs(*declared, bytes);
    }
    // Plain ASCII passes the UTF-8 check and so never reaches GB18030.
    return DecodeAs(IsValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Gb18030, bytes);
}

} // namespace sorvanta::update
