// The network adapter end to end, against a server of the test's own on 127.0.0.1.
#include "notice_server.h"
#include "trace_recorder.h"
#include "update/network_notice_fetcher.h"

#include <QTest>
#include <QThread>
#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using sorvanta::update::kMaxNoticeBytes;
using sorvanta::update::NetworkNoticeFetcher;
using sorvanta::update::NoticeRequestsRunning;
using sorvanta::update::testing::CannedResponse;
using sorvanta::update::testing::NoticeServer;
using sorvanta::update::testing::RefusingPort;
using sorvanta::update::testing::TraceRecorder;

Q_DECLARE_METATYPE(CannedResponse)
Q_DECLARE_METATYPE(std::chrono::milliseconds)

namespace {

// Long enough for any answer of the local server on a busy machine; the real limit is
// measured once, in the program's start-up test.
constexpr std::chrono::milliseconds kTestLimit = 10s;

// What one fetch answered.
struct Outcome {
    bool answered = false;
    std::optional<QString> text;
};

// Fetches once and waits for the answer, at most 20 s; `answered` says whether it came.
Outcome FetchOnce(const QUrl& address, std::chrono::milliseconds limit = kTestLimit) {
    NetworkNoticeFetcher fetcher(limit);
    Outcome outcome;
    fetcher.Fetch(address, [&outcome](std::optional<QString> text) {
        outcome.answered = true;
        outcome.text = std::move(text);
    });
    (void)QTest::qWaitFor([&outcome] { return outcome.answered; }, 20000);
    return outcome;
}

} // namespace

// The fetch answered, and with the text expected.
#define QCOMPARE_ANSWER(outcome, expected)                                                         \
    do {                                                                                           \
        const Outcome got = (outcome);                                                             \
        QVERIFY2(got.answered, "the fetcher never answered");                                      \
        QCOMPARE(got.text, (expected));                                                            \
    } while (false)

class NetworkNoticeFetcherTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheNoticeWithOneUncachedGet();
    void followsARedirectOnTheSameHost();
    void givesNothingForAFailedAnswer_data();
    void givesNothingForAFailedAnswer();
    void givesNothingWhenTheConnectionIsRefused();
    void givesUpOnAServerThatNeverAnswers();
    void limitCountsFromTheRequest();
    void waitsForALateAnswerWithinTheLimit();
    void doesNotFollowARedirectToAnotherHost();
    void takesANoticeOfExactlyTheLargestSize_data();
    void takesANoticeOfExactlyTheLargestSize();
    void dropsANoticeOverTheLargestSize_data();
    void dropsANoticeOverTheLargestSize();
    void decodesWithTheAnswersCharset();
    void aNewFetchDropsTheAnswerOfTheOneBefore();
    void destroyingTheFetcherDropsItsAnswer();
    void theRequestsThreadEndsWithItsFetch_data();
    void theRequestsThreadEndsWithItsFetch();
    void eachFailureLeavesOneLineInTheTrace_data();
    void eachFailureLeavesOneLineInTheTrace();

private:
    static QUrl noticeUrl(const NoticeServer& server) {
        return server.url(NoticeServer::folderPath() + "UpData.txt");
    }
};

void NetworkNoticeFetcherTest::readsTheNoticeWithOneUncachedGet() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::text(u"版本号：v18.12.19\r\n文件名：Setup.exe"_s.toUtf8()));

    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server)),
                    std::optional(u"版本号：v18.12.19\r\n文件名：Setup.exe"_s));
    QCOMPARE(server.requests().size(), 1);
    QCOMPARE(server.requests().first().method, QByteArray("GET"));
    QCOMPARE(server.requests().first().target, QByteArray("/u/UpData/Dravelin/UpData.txt"));
    QVERIFY(server.requests().first().headers.value("cache-control").contains("no-cache"));
}

void NetworkNoticeFetcherTest::followsARedirectOnTheSameHost() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::redirect("/mirror/UpData.txt"));
    server.serve("/mirror/UpData.txt", CannedResponse::text(u"版本号：v18.12.19"_s.toUtf8()));

    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server)), std::optional(u"版本号：v18.12.19"_s));
    QCOMPARE(server.requests().size(), 2);
}

void NetworkNoticeFetcherTest::givesNothingForAFailedAnswer_data() {
    QTest::addColumn<CannedResponse>("response");

    // Each error page carries a complete notice, which must not be read.
    const QByteArray notice = u"版本号：v18.12.19\r\n文件名：Setup.exe"_s.toUtf8();
    for (const auto& [status, reason] : {std::pair{404, "Not Found"},
                                         {403, "Forbidden"},
                                         {500, "Internal Server Error"},
                                         {503, "Unavailable"}}) {
        CannedResponse response = CannedResponse::text(notice);
        response.status = status;
        response.reason = reason;
        QTest::addRow("%d with a body", status) << response;
    }
    QTest::addRow("redirect loop") << CannedResponse::redirect("/u/UpData/Dravelin/UpData.txt");
    QTest::addRow("redirect to ftp")
        << CannedResponse::redirect("ftp://127.0.0.1/u/UpData/Dravelin/UpData.txt");
}

void NetworkNoticeFetcherTest::givesNothingForAFailedAnswer() {
    QFETCH(CannedResponse, response);
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(response);

    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server)), std::nullopt);
}

void NetworkNoticeFetcherTest::givesNothingWhenTheConnectionIsRefused() {
    const RefusingPort refusing;
    const QUrl notice = refusing.folderUrl().resolved(QUrl(u"UpData.txt"_s));
    QCOMPARE_ANSWER(FetchOnce(notice), std::nullopt);
}

void NetworkNoticeFetcherTest::givesUpOnAServerThatNeverAnswers() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::hanging());

    // The server keeps the connection open for as long as it lives, so only the time limit
    // can end this fetch.
    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server), 200ms), std::nullopt);
    QCOMPARE(server.requests().size(), 1);
}

void NetworkNoticeFetcherTest::limitCountsFromTheRequest() {
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(CannedResponse::hanging());
    NetworkNoticeFetcher fetcher(200ms);
    Outcome outcome;

    fetcher.Fetch(noticeUrl(server), [&outcome](std::optional<QString> text) {
        outcome.answered = true;
        outcome.text = std::move(text);
    });
    // The caller stays busy past the limit, as start-up does while it builds the window ...
    QThread::msleep(500);
    // ... so the limit is over by the time the event loop runs again, and the answer comes
    // with the first pass over the events rather than a whole limit later.
    QCoreApplication::processEvents();
    QVERIFY2(outcome.answered, "no answer in the first pass after the caller was free");
    QCOMPARE(outcome.text, std::nullopt);
}

void NetworkNoticeFetcherTest::waitsForALateAnswerWithinTheLimit() {
    NoticeServer server;
    QVERIFY(server.listen());
    CannedResponse late = CannedResponse::text(u"版本号：v18.12.19"_s.toUtf8());
    late.delayMs = 300;
    server.serveNotice(late);

    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server), 5s), std::optional(u"版本号：v18.12.19"_s));
}

void NetworkNoticeFetcherTest::doesNotFollowARedirectToAnotherHost() {
    NoticeServer server;
    QVERIFY(server.listen());
    // "localhost" reaches this same server, but as another host name it must not be asked.
    server.serveNotice(CannedResponse::redirect(
        "http://localhost:" + QByteArray::number(server.port()) + "/mirror/UpData.txt"));
    server.serve("/mirror/UpData.txt", CannedResponse::text(u"版本号：v18.12.19"_s.toUtf8()));

    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server)), std::nullopt);
    QCOMPARE(server.requests().size(), 1);
}

void NetworkNoticeFetcherTest::takesANoticeOfExactlyTheLargestSize_data() {
    QTest::addColumn<bool>("sendContentLength");
    QTest::addRow("with its length") << true;
    QTest::addRow("until the connection closes") << false;
}

void NetworkNoticeFetcherTest::takesANoticeOfExactlyTheLargestSize() {
    QFETCH(bool, sendContentLength);
    NoticeServer server;
    QVERIFY(server.listen());
    const QByteArray notice = "\xE7\x89\x88\xE6\x9C\xAC\xE5\x8F\xB7"; // 版本号
    CannedResponse response =
        CannedResponse::text(notice + QByteArray(kMaxNoticeBytes - notice.size(), 'x'));
    response.sendContentLength = sendContentLength;
    server.serveNotice(response);

    const Outcome outcome = FetchOnce(noticeUrl(server));
    QVERIFY2(outcome.answered, "the fetcher never answered");
    const std::optional<QString>& text = outcome.text;
    QVERIFY(text.has_value());
    QCOMPARE(text->size(), 3 + kMaxNoticeBytes - notice.size());
    QVERIFY(text->startsWith(u"版本号"_s));
}

void NetworkNoticeFetcherTest::dropsANoticeOverTheLargestSize_data() {
    QTest::addColumn<bool>("sendContentLength");
    QTest::addColumn<qsizetype>("size");
    QTest::addRow("one byte over, with its length") << true << kMaxNoticeBytes + 1;
    QTest::addRow("one byte over, until the connection closes") << false << kMaxNoticeBytes + 1;
    QTest::addRow("a megabyte, until the connection closes") << false << qsizetype(1 << 20);
}

void NetworkNoticeFetcherTest::dropsANoticeOverTheLargestSize() {
    QFETCH(bool, sendContentLength);
    QFETCH(qsizetype, size);
    NoticeServer server;
    QVERIFY(server.listen());
    const QByteArray notice = u"版本号：v18.12.19\r\n文件名：Setup.exe\r\n"_s.toUtf8();
    CannedResponse response = CannedResponse::text(notice + QByteArray(size - notice.size(), ' '));
    response.sendContentLength = sendContentLength;
    server.serveNotice(response);

    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server)), std::nullopt);
}

void NetworkNoticeFetcherTest::decodesWithTheAnswersCharset() {
    NoticeServer server;
    QVERIFY(server.listen());
    // "版本号：v18.12.19" in GB18030; read as Windows-1252 it would be other characters.
    server.serveNotice(CannedResponse::text("\xB0\xE6\xB1\xBE\xBA\xC5\xA3\xBAv18.12.19",
                                            "text/plain; charset=gb18030"));

    QCOMPARE_ANSWER(FetchOnce(noticeUrl(server)), std::optional(u"版本号：v18.12.19"_s));
}

QTEST_GUILESS_MAIN(NetworkNoticeFetcherTest)
// The request runs on a thread of its own; an answer that comes back for a fetch that was
// replaced must not reach the new fetch's asker.
void NetworkNoticeFetcherTest::aNewFetchDropsTheAnswerOfTheOneBefore() {
    NoticeServer server;
    QVERIFY(server.listen());
    CannedResponse slow = CannedResponse::text("old");
    // Far longer than the test: only a fetcher that waited for it would see this answer.
    slow.delayMs = 20000;
    server.serve("/slow.txt", slow);
    server.serve("/fast.txt", CannedResponse::text("new"));

    NetworkNoticeFetcher fetcher(kTestLimit);
    QStringList answers;
    const auto record = [&answers](const QString& tag) {
        return [&answers, tag](std::optional<QString> text) {
            answers << tag + u':' + text.value_or(u"-"_s);
        };
    };
    fetcher.Fetch(server.url("/slow.txt"), record(u"first"_s));
    fetcher.Fetch(server.url("/fast.txt"), record(u"second"_s));
    QTRY_VERIFY_WITH_TIMEOUT(!answers.isEmpty(), 20000);
    // Every connection ends, the replaced one because the fetcher gave it up before its
    // answer was written: no answer of it exists to arrive later.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 20000);
    QCOMPARE(server.answersWritten(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(answers, QStringList{u"second:new"_s});
}

void NetworkNoticeFetcherTest::destroyingTheFetcherDropsItsAnswer() {
    NoticeServer server;
    QVERIFY(server.listen());
    CannedResponse late = CannedResponse::text(u"版本号：v18.12.19"_s.toUtf8());
    late.delayMs = 20000;
    server.serveNotice(late);

    bool answered = false;
    {
        NetworkNoticeFetcher fetcher(kTestLimit);
        fetcher.Fetch(noticeUrl(server), [&answered](std::optional<QString>) { answered = true; });
        QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), 20000);
    }
    // The fetcher gave the request up as it went, before the answer was written: none can
    // come.
    QTRY_COMPARE_WITH_TIMEOUT(server.openConnections(), 0, 20000);
    QCOMPARE(server.answersWritten(), 0);
    QCoreApplication::processEvents();
    QVERIFY2(!answered, "a destroyed fetcher answered");
}

void NetworkNoticeFetcherTest::theRequestsThreadEndsWithItsFetch_data() {
    QTest::addColumn<CannedResponse>("response");
    QTest::addColumn<std::chrono::milliseconds>("limit");
    QTest::addColumn<bool>("expectText");

    QTest::addRow("answered") << CannedResponse::text(u"版本号：v18.12.19"_s.toUtf8()) << kTestLimit
                              << true;
    QTest::addRow("given up at the limit")
        << CannedResponse::hanging() << std::chrono::milliseconds(200ms) << false;
}

// The fetcher lives on, as the program keeps its check; the thread does not.
void NetworkNoticeFetcherTest::theRequestsThreadEndsWithItsFetch() {
    QFETCH(CannedResponse, response);
    QFETCH(std::chrono::milliseconds, limit);
    QFETCH(bool, expectText);
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(response);
    QVERIFY(!NoticeRequestsRunning());

    NetworkNoticeFetcher fetcher(limit);
    Outcome outcome;
    fetcher.Fetch(noticeUrl(server), [&outcome](std::optional<QString> text) {
        outcome.answered = true;
        outcome.text = std::move(text);
    });
    QVERIFY(NoticeRequestsRunning());
    QTRY_VERIFY2_WITH_TIMEOUT(outcome.answered, "the fetcher never answered", 20000);
    QCOMPARE(outcome.text.has_value(), expectText);
    QTRY_VERIFY2_WITH_TIMEOUT(!NoticeRequestsRunning(), "the request's thread did not end", 20000);
}

void NetworkNoticeFetcherTest::eachFailureLeavesOneLineInTheTrace_data() {
    QTest::addColumn<CannedResponse>("response");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("line");

    const QByteArray notice = u"版本号：v18.12.19\r\n文件名：Setup.exe"_s.toUtf8();
    CannedResponse missing = CannedResponse::text(notice);
    missing.status = 404;
    missing.reason = "Not Found";
    QTest::addRow("error status") << missing << false << u"status 404"_s;
    QTest::addRow("connection refused") << CannedResponse() << true << u"failed"_s;
    QTest::addRow("redirect to another host")
        << CannedResponse::redirect("http://localhost/u/UpData/Dravelin/UpData.txt") << false
        << u"refused"_s;
    CannedResponse large = CannedResponse::text(notice + QByteArray(kMaxNoticeBytes, ' '));
    QTest::addRow("too large, with its length") << large << false << u"dropped"_s;
    large.sendContentLength = false;
    QTest::addRow("too large, until the connection closes") << large << false << u"dropped"_s;
    QTest::addRow("no answer within the limit")
        << CannedResponse::hanging() << false << u"no answer within 200 ms"_s;
}

// One line each, also where one failure leads to another (a refused redirect aborts the
// request, which then fails).
void NetworkNoticeFetcherTest::eachFailureLeavesOneLineInTheTrace() {
    QFETCH(CannedResponse, response);
    QFETCH(bool, refuse);
    QFETCH(QString, line);
    NoticeServer server;
    QVERIFY(server.listen());
    server.serveNotice(response);
    const RefusingPort refusing;
    const QUrl address =
        refuse ? refusing.folderUrl().resolved(QUrl(u"UpData.txt"_s)) : noticeUrl(server);

    const TraceRecorder trace;
    const bool hangs = response.hang;
    QCOMPARE_ANSWER(FetchOnce(address, hangs ? 200ms : kTestLimit), std::nullopt);
    // A stray second line would come from the request's thread, which ends with the fetch.
    QTRY_VERIFY_WITH_TIMEOUT(!NoticeRequestsRunning(), 20000);
    QVERIFY2(trace.lines().size() == 1 && trace.lines().first().contains(line),
             qPrintable(trace.lines().join(u'\n')));
}

#include "network_notice_fetcher_test.moc"
