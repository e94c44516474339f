/*
 * Runs NoticeFetcher::fetch against a local NoticeServer and checks its outcomes. fetch gives the
 * decoded notice text, or nullopt when anything goes wrong. The cases are a single uncached GET,
 * redirects on and off the host, error statuses, a refused connection, a server that never
 * answers, the size limit kMaxNoticeBytes with and without a Content-Length, and decoding by the
 * declared charset. Each test builds its own server, so requests() counts only that test's
 * traffic.
 */
#include "notice_server.h"
#include "update/notice_fetcher.h"

#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::update::kMaxNoticeBytes;
using sorvanta::update::NoticeFetcher;
using sorvanta::update::testing::CannedResponse;
using sorvanta::update::testing::NoticeServer;
using sorvanta::update::testing::refusingFolderUrl;

// Registers CannedResponse as a metatype, so it can be a QTest data column.
Q_DECLARE_METATYPE(CannedResponse)

class NoticeFetcherTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheNoticeWithOneUncachedGet();
    void followsARedirectOnTheSameHost();
    void givesNothingForAFailedAnswer_data();
    void givesNothingForAFailedAnswer();
    void givesNothingWhenTheConnectionIsRefused();
    void givesUpOnAServerThatNeverAnswers();
    void doesNotFollowARedirectToAnotherHost();
    void takesANoticeOfExactlyTheLargestSize_data();
    void takesANoticeOfExactlyTheLargestSize();
    void dropsANoticeOverTheLargestSize_data();
    void dropsANoticeOverTheLargestSize();
    void decodesWithTheAnswersCharset();

private:
    // The notice address in the update folder, which serveNotice serves.
    static QUrl noticeUrl(const NoticeServer& server) {
        return server.url(NoticeServer::folderPath() + "UpData.txt");
    }
};

void NoticeFetcherTest::readsTheNoticeWithOneUncachedGet() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::text(u"版本号：v18.12.19\r\n文件名：Setup.exe"_s.toUtf8()));

    // The server answers from signals on this same thread, so fetch must keep the event loop
    // turning while it waits for the reply.
    const auto text = NoticeFetcher().fetch(noticeUrl(server));

    QCOMPARE(text, std::optional(u"版本号：v18.12.19\r\n文件名：Setup.exe"_s));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
    QCOMPARE(server.requests().first().target, QByteArray("/u/UpData/Dravelin/UpData.txt"));
    // contains rather than equality, so other directives may share the Cache-Control header.
    QVERIFY(server.requests().first().headers.value("cache-control").contains("no-cache"));
}

void NoticeFetcherTest::followsARedirectOnTheSameHost() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::redirect("/mirror/UpData.txt"));
    server.serve("/mirror/UpData.txt", CannedResponse::text(u"版本号：v18.12.19"_s.toUtf8()));

    QCOMPARE(NoticeFetcher().fetch(noticeUrl(server)), std::optional(u"版本号：v18.12.19"_s));
    // Two requests: the notice address, then the redirect target on the same host.
    QCOMPARE(server.requests().size(), 2);
}

void NoticeFetcherTest::givesNothingForAFailedAnswer_data() {
    QTest::addColumn<CannedResponse>("response");

    // Each error page carries a complete notice, which must not be read.
    const QByteArray notice = u"版本号：v18.12.19\r\n文件名：Setup.exe"_s.toUtf8();
    // Every error status carries a complete notice body, so only a check of the status can make
    // the result empty.
    for (const auto& [status, reason] : {std::pair{404, "Not Found"},
                                         {403, "Forbidden"},
                                         {500, "Internal Server Error"},
                                         {503, "Unavailable"}}) {
        CannedResponse response = CannedResponse::text(notice);
        response.status = status;
        response.reason = reason;
        QTest::addRow("%d with a body", status) << response;
    }
    // The redirect points back at the notice itself. The fetcher must stop following it and give
    // nothing.
    QTest::addRow("redirect loop") << CannedResponse::redirect("/u/UpData/Dravelin/UpData.txt");
    // The redirect policy refuses ftp, so this redirect must end the fetch with nothing.
    QTest::addRow("redirect to ftp")
        << CannedResponse::redirect("ftp://127.0.0.1/u/UpData/Dravelin/UpData.txt");
}

void NoticeFetcherTest::givesNothingForAFailedAnswer() {
    QFETCH(CannedResponse, response);
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(response);

    QCOMPARE(NoticeFetcher().fetch(noticeUrl(server)), std::nullopt);
}

void NoticeFetcherTest::givesNothingWhenTheConnectionIsRefused() {
    // The folder address ends in a slash, so resolving appends the file name to it.
    const QUrl notice = refusingFolderUrl().resolved(QUrl(u"UpData.txt"_s));
    QCOMPARE(NoticeFetcher().fetch(notice), std::nullopt);
}

void NoticeFetcherTest::givesUpOnAServerThatNeverAnswers() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::hanging());

    // The server keeps the connection open for as long as it lives, so only the time limit
    // can end this fetch.
    QCOMPARE(NoticeFetcher().fetch(noticeUrl(server)), std::nullopt);
    // The single request shows the server got it; the empty result then comes from the fetcher
    // giving up.
    QCOMPARE(server.requests().size(), 1);
}

void NoticeFetcherTest::doesNotFollowARedirectToAnotherHost() {
    NoticeServer server;
    QVERIFY(server.listen());
    // "localhost" reaches this same server, but as another host name it must not be asked.
    server.serveNotice(CannedResponse::redirect(
        "http://localhost:" + QByteArray::number(server.port()) + "/mirror/UpData.txt"));
    server.serve("/mirror/UpData.txt", CannedResponse::text(u"版本号：v18.12.19"_s.toUtf8()));

    QCOMPARE(NoticeFetcher().fetch(noticeUrl(server)), std::nullopt);
    // Only the first request reaches the server; the redirect to localhost is never followed.
    QCOMPARE(server.requests().size(), 1);
}

void NoticeFetcherTest::takesANoticeOfExactlyTheLargestSize_data() {
    QTest::addColumn<bool>("sendContentLength");
    QTest::addRow("with its length") << true;
    QTest::addRow("until the connection closes") << false;
}

void NoticeFetcherTest::takesANoticeOfExactlyTheLargestSize() {
    QFETCH(bool, sendContentLength);
    NoticeServer server;
    QVERIFY(server.listen());
    const QByteArray notice = "\xE7\x89\x88\xE6\x9C\xAC\xE5\x8F\xB7"; // 版本号
    CannedResponse response =
        CannedResponse::text(notice + QByteArray(kMaxNoticeBytes - notice.size(), 'x'));
    // Without a Content-Length, the fetcher must count bytes as they stream in until the
    // connection closes.
    response.sendContentLength = sendContentLength;
    server.serveNotice(response);

    const auto text = NoticeFetcher().fetch(noticeUrl(server));
    QVERIFY(text.has_value());
    // The nine marker bytes decode to three UTF-16 units and each x to one. With a limit of 100,
    // for example, the text would be 3 + 100 - 9 = 94 units.
    QCOMPARE(text->size(), 3 + kMaxNoticeBytes - notice.size());
    QVERIFY(text->startsWith(u"版本号"_s));
}

void NoticeFetcherTest::dropsANoticeOverTheLargestSize_data() {
    QTest::addColumn<bool>("sendContentLength");
    QTest::addColumn<qsizetype>("size");
    QTest::addRow("one byte over, with its length") << true << kMaxNoticeBytes + 1;
    QTest::addRow("one byte over, until the connection closes") << false << kMaxNoticeBytes + 1;
    // A megabyte with no announced length must still be refused rather than read whole.
    QTest::addRow("a megabyte, until the connection closes") << false << qsizetype(1 << 20);
}

void NoticeFetcherTest::dropsANoticeOverTheLargestSize() {
    QFETCH(bool, sendContentLength);
    QFETCH(qsizetype, size);
    NoticeServer server;
    QVERIFY(server.listen());
    const QByteArray notice = u"版本号：v18.12.19\r\n文件名：Setup.exe\r\n"_s.toUtf8();
    // The body begins with a complete notice padded with spaces to the given size, so only its
    // size can cause the refusal.
    CannedResponse response = CannedResponse::text(notice + QByteArray(size - notice.size(), ' '));
    response.sendContentLength = sendContentLength;
    server.serveNotice(response);

    QCOMPARE(NoticeFetcher().fetch(noticeUrl(server)), std::nullopt);
}

void NoticeFetcherTest::decodesWithTheAnswersCharset() {
    NoticeServer server;
    QVERIFY(server.listen());
    // "版本号：v18.12.19" in GB18030; read as Windows-1252 it would be other characters.
    server.serveNotice(CannedResponse::text("\xB0\xE6\xB1\xBE\xBA\xC5\xA3\xBAv18.12.19",
                                            "text/plain; charset=gb18030"));

    // Only decoding by the charset in the header gives back the notice.
    QCOMPARE(NoticeFetcher().fetch(noticeUrl(server)), std::optional(u"版本号：v18.12.19"_s));
}

// A core application without a GUI gives the event loop that the server and the fetch both rely
// on.
QTEST_GUILESS_MAIN(NoticeFetcherTest)
#include "tst_notice_fetcher.moc"
