// libFuzzer target: the bytes are a response of the publisher's server. They are read as the
// program decodes a response, and also taken directly as UTF-16 and as UTF-8 text, so that
// unpaired surrogates, NUL characters and direction marks reach the notice reader.
#include "notice_checks.h"
#include "update/build_settings.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace sorvanta;

namespace {

// The configured folder, and folders of other shapes a builder may configure.
QList<QUrl> UpdateFolders() {
    return {
        update::ConfiguredNoticeFolder(),
        QUrl(QStringLiteral("http://127.0.0.1:8080/u/UpData/Dravelin/"), QUrl::StrictMode),
        QUrl(QStringLiteral("https://downloads.example/%E6%9B%B4%E6%96%B0/"), QUrl::StrictMode),
        QUrl(QStringLiteral("https://downloads.example/"), QUrl::StrictMode),
    };
}

// Content types a server may send with the notice, the first byte picks one.
const std::array<QByteArray, 7> kContentTypes = {
    QByteArray(),
    QByteArrayLiteral("text/plain"),
    QByteArrayLiteral("text/plain; charset=utf-8"),
    QByteArrayLiteral("text/plain; charset=GB2312"),
    QByteArrayLiteral("text/plain; charset=\"utf-16le\""),
    QByteArrayLiteral("text/plain; charset=big5"),
    QByteArrayLiteral("text/plain; charset=x-unknown"),
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QList<QUrl> folders = UpdateFolders();

    const QByteArray body(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QByteArray& contentType = kContentTypes[size > 0 ? data[0] % kContentTypes.size() : 0];
    fuzz::CheckNotice(fuzz::CheckDecoding(body, contentType), folders);

    fuzz::CheckNotice(QString::fromUtf8(body), folders);

    QString units(static_cast<qsizetype>(size / 2), Qt::Uninitialized);
    std::memcpy(units.data(), data, units.size() * sizeof(QChar));
    fuzz::CheckNotice(units, folders);
    return 0;
}
