/*
 * Fuzz properties for how the update check treats a server response. CheckDecoding runs
 * DecodeNotice twice on the same bytes. CheckNotice runs ReadNotice twice on the text and, for
 * each notice it reads, hands the file name and each folder to CheckDownloadAddress. That check
 * also does what a browser would do with the address, parsing its text again and resolving dot
 * segments, and requires the address to stay one segment inside the folder. Any broken property
 * aborts through Check.
 */
#include "notice_checks.h"

#include "fuzz_check.h"
#include "update/download_address.h"
#include "update/notice_decoding.h"
#include "update/notice_reader.h"

namespace sorvanta::fuzz {
namespace {

using namespace Qt::StringLiterals;

constexpr qsizetype kVersionFieldLength = 9;
constexpr qsizetype kFileNameFieldLength = 50;

// Browsers take these segments for "." and "..", percent-encoded or not.
bool IsDotSegment(const QString& segment) {
    // toLower makes %2E and %2e alike, so the six spellings cover every one- and two-dot segment,
    // plain or encoded.
    const QString lower = segment.toLower();
    return lower == u"."_s || lower == u".."_s || lower == u"%2e"_s || lower == u"%2e%2e"_s ||
           lower == u".%2e"_s || lower == u"%2e."_s;
}

} // namespace

QString CheckDecoding(const QByteArray& body, const QByteArray& contentType) {
    const QString text = update::DecodeNotice(body, contentType);
    Check(text == update::DecodeNotice(body, contentType),
          "the same bytes decode to the same notice twice");
    // size() counts UTF-16 units, so this compares code units against bytes.
    Check(text.size() <= body.size(), "a decoded notice has no more characters than bytes");
    return text;
}

void CheckNotice(const QString& notice, const QList<QUrl>& folders) {
    const auto reading = update::ReadNotice(notice);
    const auto again = update::ReadNotice(notice);
    // Only the version and the file name are compared; other members of the reading are not
    // checked here.
    Check(reading.has_value() == again.has_value() &&
              (!reading || (reading->remoteVersion == again->remoteVersion &&
                            reading->fileName == again->fileName)),
          "the same notice reads the same way twice");
    // The marker literal decides on its own: any text that contains it must read as a notice, and
    // any text without it must not.
    Check(reading.has_value() == notice.contains(u"版本号"_s),
          "a text is a notice exactly when it holds the presence marker");
    if (!reading) {
        return;
    }
    Check(reading->remoteVersion.size() <= kVersionFieldLength,
          "the remote version text has at most nine characters");
    // Each of the four blank characters is checked on its own.
    for (const char16_t blank : {u' ', u'\t', u'\r', u'\n'}) {
        Check(!reading->remoteVersion.contains(QChar(blank)),
              "the remote version text holds no space, tab or line break");
    }
    Check(reading->fileName.size() <= kFileNameFieldLength,
          "the file name has at most fifty characters");
    // The file name must be a substring of the notice, so the reader cannot make up characters.
    Check(notice.contains(reading->fileName), "the file name is a piece of the notice");
    for (const QUrl& folder : folders) {
        CheckDownloadAddress(folder, reading->fileName);
    }
}

void CheckDownloadAddress(const QUrl& folder, const QString& fileName) {
    const auto address = update::DownloadAddress(folder, fileName);
    Check(address == update::DownloadAddress(folder, fileName),
          "the same file name gives the same address twice");
    // Tabs and line breaks are dropped, as a browser drops them from an address.
    QString name = fileName;
    name.remove(u'\t').remove(u'\r').remove(u'\n');
    // The test runs on the name with tabs and line breaks removed, so "\t..\r" counts as ".." and
    // must give no address.
    if (name.isEmpty() || name == u"."_s || name == u".."_s) {
        Check(!address.has_value(), "an empty, \".\" or \"..\" file name gives no download");
        return;
    }
    Check(address.has_value(), "any other file name gives a download address");
    Check(address->isValid(), "the download address is valid");
    Check(address->scheme() == folder.scheme() && address->host() == folder.host() &&
              address->port() == folder.port() && address->userInfo() == folder.userInfo(),
          "the download address keeps the folder's scheme, host and port");
    Check(!address->hasQuery() && !address->hasFragment(),
          "the download address has no query and no fragment");

    // Both paths are compared fully encoded, so the folder's percent-escapes line up with the
    // address's.
    const QString folderPath = folder.path(QUrl::FullyEncoded);
    const QString path = address->path(QUrl::FullyEncoded);
    Check(path.startsWith(folderPath), "the download address lies in the folder");
    // For example, a folder path ending "/Dravelin/" and an address path ending
    // "/Dravelin/a%20b.exe" leave the segment "a%20b.exe".
    const QString segment = path.mid(folderPath.size());
    // With no '/' allowed, a slash in the name must come out percent-encoded, and IsDotSegment
    // also rejects an encoded "." or "..".
    Check(!segment.isEmpty() && !segment.contains(u'/') && !IsDotSegment(segment),
          "exactly one segment, and no dot segment, follows the folder");
    // Names holding an unpaired surrogate are skipped, because toUtf8 would not give their units
    // back unchanged.
    if (name.isValidUtf16()) {
        // Compared as bytes: turning them into a string would drop a leading byte-order mark.
        Check(QByteArray::fromPercentEncoding(segment.toLatin1()) == name.toUtf8(),
              "the segment names exactly the file of the notice, tabs and line breaks dropped");
    }

    // What a browser does with it: read its text anew and resolve dot segments.
    const QUrl reread(address->toString(QUrl::FullyEncoded), QUrl::StrictMode);
    // StrictMode parsing means that text a strict parser refuses fails here instead of being
    // patched up.
    Check(reread.isValid() && reread.scheme() == folder.scheme() &&
              reread.host() == folder.host() && reread.port() == folder.port() &&
              reread.path(QUrl::FullyEncoded) == path && !reread.hasQuery() &&
              !reread.hasFragment(),
          "the address text reads back as the same address");
    // If normalizing the path changed it, a browser would fetch another path than the one built.
    Check(address->adjusted(QUrl::NormalizePathSegments).path(QUrl::FullyEncoded) == path,
          "resolving dot segments leaves the download address in place");
}

} // namespace sorvanta::fuzz
