/*
 * Table-driven checks that DecodeNotice turns a notice body and its Content-Type header value into
 * text the way a browser would. Each row of decodesAsABrowserWould_data is run once through
 * decodesAsABrowserWould, which compares the decoded text with the expected one. The rows cover
 * several cases: a byte-order mark winning over a declared charset, declared charsets by several
 * labels, unknown labels falling back to the bytes, and detection with no charset at all. They
 * also cover a character cut off at the end and an empty body.
 */
#include "update/notice_decoding.h"

#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::update::DecodeNotice;

class NoticeDecodingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesAsABrowserWould_data();
    void decodesAsABrowserWould();
};

namespace {

// "版本号：v18.12.19" in each encoding, written out byte by byte.
const QByteArray kUtf8 = "\xE7\x89\x88\xE6\x9C\xAC\xE5\x8F\xB7\xEF\xBC\x9Av18.12.19";
// These bytes also serve the GB2312 and GBK rows, which expect the same text, so both labels must
// decode these bytes as GB18030 does.
const QByteArray kGb18030 = "\xB0\xE6\xB1\xBE\xBA\xC5\xA3\xBAv18.12.19";
// The explicit length of 26 (13 UTF-16 code units of two bytes each) is needed because the data
// holds zero bytes, where the QByteArray constructor would otherwise stop.
const QByteArray kUtf16Le("\x48\x72\x2C\x67\xF7\x53\x1A\xFF\x76\x00\x31\x00\x38\x00\x2E\x00"
                          "\x31\x00\x32\x00\x2E\x00\x31\x00\x39\x00",
                          26);
// The same code units as kUtf16Le with the two bytes of each swapped. Neither array has a
// byte-order mark; the rows prepend one.
const QByteArray kUtf16Be("\x72\x48\x67\x2C\x53\xF7\xFF\x1A\x00\x76\x00\x31\x00\x38\x00\x2E"
                          "\x00\x31\x00\x32\x00\x2E\x00\x31\x00\x39",
                          26);

} // namespace

void NoticeDecodingTest::decodesAsABrowserWould_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("text");

    // Most rows expect this same text, so the outcome must not depend on which route found the
    // encoding.
    const QString notice = u"版本号：v18.12.19"_s;
    QTest::addRow("UTF-8, no charset") << kUtf8 << QByteArray("text/plain") << notice;
    QTest::addRow("UTF-8, no header") << kUtf8 << QByteArray() << notice;
    QTest::addRow("UTF-8 declared") << kUtf8 << QByteArray("text/plain; charset=UTF-8") << notice;
    // The header says gbk, but the leading UTF-8 mark decides. The mark itself must not appear in
    // the result.
    QTest::addRow("UTF-8 byte-order mark beats the charset")
        << "\xEF\xBB\xBF" + kUtf8 << QByteArray("text/plain; charset=gbk") << notice;
    QTest::addRow("UTF-16LE byte-order mark") << "\xFF\xFE" + kUtf16Le << QByteArray() << notice;
    QTest::addRow("UTF-16BE byte-order mark") << "\xFE\xFF" + kUtf16Be << QByteArray() << notice;
    QTest::addRow("GB18030, no charset") << kGb18030 << QByteArray("text/plain") << notice;
    QTest::addRow("GB2312 declared")
        << kGb18030 << QByteArray("text/plain; charset=GB2312") << notice;
    QTest::addRow("GBK declared in quotes")
        << kGb18030 << QByteArray("text/plain;charset=\"gbk\"") << notice;
    // An unrecognized label is treated as no label at all, so detection from the bytes still
    // yields the notice.
    QTest::addRow("unknown charset: bytes decide")
        << kGb18030 << QByteArray("text/plain; charset=x-unknown") << notice;
    QTest::addRow("Big5 declared")
        << QByteArray("\xA4\xA4\xA4\xE5") << QByteArray("text/plain; charset=big5") << u"中文"_s;
    // The iso-8859-1 label must be read as Windows-1252, which is why the last byte comes out as
    // the euro sign.
    QTest::addRow("Latin-1 declared reads as Windows-1252")
        << QByteArray("caf\xE9\x80") << QByteArray("text/plain; charset=iso-8859-1") << u"café€"_s;
    // Two whole characters followed by a byte that starts a character which never ends: that byte
    // becomes one U+FFFD instead of being dropped or failing the whole text.
    QTest::addRow("cut-off GB18030 character")
        << QByteArray("\xB0\xE6\xB1\xBE\x81") << QByteArray() << u"版本\uFFFD"_s;
    // An empty body gives an empty string, not an error.
    QTest::addRow("empty body") << QByteArray() << QByteArray("text/plain") << QString();
}

void NoticeDecodingTest::decodesAsABrowserWould() {
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, text);
    QCOMPARE(DecodeNotice(body, contentType), text);
}

// No application object is created, since decoding needs no event loop.
QTEST_APPLESS_MAIN(NoticeDecodingTest)
#include "notice_decoding_test.moc"
