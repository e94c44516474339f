// The update check's decisions, with a fetcher, a prompt and a browser of the test's own: no
// socket, no display. What the notice says is the reader's business (notice_reader_test); here
// only what the check does with it.
#include "fake_fetcher.h"
#include "fake_prompt.h"
#include "fake_url_opener.h"
#include "trace_recorder.h"
#include "update/update_check.h"

#include <QTest>
#include <stdexcept>

using namespace Qt::StringLiterals;
using sorvanta::update::ConfirmationPrompt;
using sorvanta::update::NoticeFetcher;
using sorvanta::update::UpdateCheck;
using sorvanta::update::UrlOpener;
using sorvanta::update::VersionNumbers;
using sorvanta::update::testing::FakeFetcher;
using sorvanta::update::testing::FakePrompt;
using sorvanta::update::testing::FakeUrlOpener;
using sorvanta::update::testing::TraceRecorder;

namespace {

constexpr VersionNumbers kLocal{1, 2, 3}; // "01.02.03"

// The folder ends in a slash, and the notice is requested as UpData.txt inside it, as
// requestsTheNoticeInTheFolder checks.
const QUrl kFolder(u"https://updates.sorvanta.example/u/UpData/Dravelin/"_s);

QString Question(const QString& version) {
    return u"检测到新版本[ v"_s + version +
           u" ]！是否立即更新？\r\n[确定]立即下载新版本，[取消]下次再提醒。"_s;
}

// A prompt that keeps the question open until the test answers it, as a user would.
class HeldPrompt final : public ConfirmationPrompt {
public:
    // Stores the callback instead of calling it, so the test can inspect the check while the
    // question is still pending.
    void Ask(const QString&, const QString&, Answer answered) override {
        answered_ = std::move(answered);
    }
    bool asked() const { return bool(answered_); }
    // std::exchange takes the callback out before it runs, so asked() is false again during and
    // after the answer.
    void Reply(bool confirmed) { std::exchange(answered_, nullptr)(confirmed); }

private:
    Answer answered_;
};

class ThrowingFetcher final : public NoticeFetcher {
public:
    // Each throwing helper below lets a test make exactly one collaborator fail and see how the
    // check ends.
    void Fetch(const QUrl&, Answer) override { throw std::runtime_error("no network"); }
};

class ThrowingPrompt final : public ConfirmationPrompt {
public:
    void Ask(const QString&, const QString&, Answer) override {
        throw std::runtime_error("no display");
    }
};

class ThrowingOpener final : public UrlOpener {
public:
    void Open(const QUrl&) override { throw std::runtime_error("no browser"); }
};

// Which of the check's helpers throws.
enum class Failing { None, Fetcher, Prompt, Opener };

} // namespace

// Registers Failing so it can be a QTest data column.
Q_DECLARE_METATYPE(Failing)

class UpdateCheckTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestsTheNoticeInTheFolder();
    void decides_data();
    void decides();
    void endsOnlyWhenTheUserHasAnswered();
    void aFailedFetchEndsWithoutAWord();
    void failuresInsideTheCheckEndIt();
    void eachFailureLeavesOneLineInTheTrace_data();
    void eachFailureLeavesOneLineInTheTrace();
};

// The callback passed to RequestNotice runs only when the fetcher replies, not when the request is
// made.
void UpdateCheckTest::requestsTheNoticeInTheFolder() {
    FakeFetcher fetcher;
    FakePrompt prompt(true);
    FakeUrlOpener opener;
    UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);
    bool fetched = false;

    check.RequestNotice([&] { fetched = true; });

    QCOMPARE(fetcher.requested(),
             QList{QUrl(u"https://updates.sorvanta.example/u/UpData/Dravelin/UpData.txt"_s)});
    QVERIFY(!fetched);
    QVERIFY(fetcher.Reply(u"版本号：v01.02.03 "_s));
    QVERIFY(fetched);
}

// The rows show what counts as padding after the version: a space, a tab, CR or LF. A full-width
// space is not padding, so it ends up in the question.
void UpdateCheckTest::decides_data() {
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("expectedQuestion"); // null: no question
    QTest::addColumn<QByteArray>("expectedFile");  // null: nothing opened

    const QString none;
    const QByteArray nothing;
    QTest::addRow("same version") << u"版本号：v01.02.03 \r\n文件名：Setup.exe"_s << true << none
                                  << nothing;
    QTest::addRow("same version followed directly by its line break")
        << u"版本号：v01.02.03\r\n文件名：Setup.exe"_s << true << none << nothing;
    QTest::addRow("same version followed directly by a line feed")
        << u"版本号：v01.02.03\n文件名：Setup.exe"_s << true << none << nothing;
    QTest::addRow("same version padded with a tab")
        << u"版本号：v01.02.03\t\r\n文件名：Setup.exe"_s << true << none << nothing;
    // A body without the version marker, such as an error page, counts as no notice.
    QTest::addRow("no notice") << u"404 Not Found"_s << true << none << nothing;
    QTest::addRow("newer version, OK") << u"版本号：v01.02.04 \r\n文件名：Setup.exe"_s << true
                                       << Question(u"01.02.04"_s) << QByteArray("Setup.exe");
    QTest::addRow("older version, OK") << u"版本号：v01.02.02 \r\n文件名：Old.exe"_s << true
                                       << Question(u"01.02.02"_s) << QByteArray("Old.exe");
    QTest::addRow("newer version followed directly by its line break, OK")
        << u"版本号：v01.02.04\r\n文件名：Setup.exe"_s << true << Question(u"01.02.04"_s)
        << QByteArray("Setup.exe");
    // Only spaces, tabs and line breaks are the notice's padding.
    QTest::addRow("same version padded with a full-width space, Cancel")
        << u"版本号：v01.02.03\u3000\r\n文件名：Setup.exe"_s << false
        << Question(u"01.02.03\u3000"_s) << nothing;
    QTest::addRow("newer version, Cancel") << u"版本号：v01.02.04 \r\n文件名：Setup.exe"_s << false
                                           << Question(u"01.02.04"_s) << nothing;
    // A final line break after the file name is not part of the name.
    QTest::addRow("notice saved with a final line break, OK")
        << u"版本号：v01.02.04 \r\n文件名：Setup.exe\r\n"_s << true << Question(u"01.02.04"_s)
        << QByteArray("Setup.exe");
    QTest::addRow("a name that names no file, OK")
        << u"版本号：v01.02.04 \r\n文件名：.."_s << true << Question(u"01.02.04"_s) << nothing;
}

void UpdateCheckTest::decides() {
    QFETCH(QString, notice);
    QFETCH(bool, answer);
    QFETCH(QString, expectedQuestion);
    QFETCH(QByteArray, expectedFile);

    FakeFetcher fetcher;
    FakePrompt prompt(answer);
    FakeUrlOpener opener;
    UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);
    // The request callback may be empty. OfferDownload then works on the text the fetcher
    // delivered, so the two calls run in this order.
    check.RequestNotice({});
    QVERIFY(fetcher.Reply(notice));
    int overs = 0;
    check.OfferDownload([&] { ++overs; });

    // Every row, asked or not, must end the check exactly once.
    QCOMPARE(overs, 1);
    if (expectedQuestion.isNull()) {
        QVERIFY(prompt.questions().isEmpty());
    } else {
        QCOMPARE(prompt.questions().size(), 1);
        QCOMPARE(prompt.questions().first().title, u"温馨提示"_s);
        QCOMPARE(prompt.questions().first().text, expectedQuestion);
    }
    if (expectedFile.isNull()) {
        QVERIFY(opener.opened().isEmpty());
    } else {
        // The expected address is the folder's encoded bytes with the file tail appended, compared
        // as a QUrl.
        QCOMPARE(opener.opened(), QList{QUrl::fromEncoded(kFolder.toEncoded() + expectedFile)});
    }
}

// With HeldPrompt, OfferDownload returns while the question is pending. The end callback then runs
// inside Reply, after the opener has the address.
void UpdateCheckTest::endsOnlyWhenTheUserHasAnswered() {
    FakeFetcher fetcher;
    HeldPrompt prompt;
    FakeUrlOpener opener;
    UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);
    check.RequestNotice({});
    QVERIFY(fetcher.Reply(u"版本号：v01.02.04 \r\n文件名：Setup.exe"_s));
    bool over = false;

    check.OfferDownload([&] {
        // The address is with the browser before the check counts as over.
        QCOMPARE(opener.opened().size(), 1);
        over = true;
    });
    QVERIFY(prompt.asked());
    QVERIFY(!over);
    prompt.Reply(true);
    QVERIFY(over);
}

void UpdateCheckTest::aFailedFetchEndsWithoutAWord() {
    FakeFetcher fetcher;
    FakePrompt prompt(true);
    FakeUrlOpener opener;
    UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);
    bool fetched = false;
    check.RequestNotice([&] { fetched = true; });
    // A nullopt reply still runs the request callback. The offer then ends at once, with no
    // question and no address.
    QVERIFY(fetcher.Reply(std::nullopt));
    QVERIFY(fetched);
    bool over = false;

    check.OfferDownload([&] { over = true; });

    QVERIFY(over);
    QVERIFY(prompt.questions().isEmpty());
    QVERIFY(opener.opened().isEmpty());
}

// Whatever fails inside the check, the check ends, once, and the caller hears of it.
void UpdateCheckTest::failuresInsideTheCheckEndIt() {
    const QString newer = u"版本号：v01.02.04 \r\n文件名：Setup.exe"_s;
    {
        // When the fetcher throws, RequestNotice's callback still runs once, and the offer ends
        // once without asking.
        ThrowingFetcher fetcher;
        FakePrompt prompt(true);
        FakeUrlOpener opener;
        UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);
        int fetched = 0;
        int overs = 0;
        check.RequestNotice([&] { ++fetched; });
        check.OfferDownload([&] { ++overs; });
        QCOMPARE(fetched, 1);
        QCOMPARE(overs, 1);
        QVERIFY(prompt.questions().isEmpty());
    }
    {
        FakeFetcher fetcher;
        // When the prompt throws, the check ends once and nothing is opened.
        ThrowingPrompt prompt;
        FakeUrlOpener opener;
        UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);
        check.RequestNotice({});
        QVERIFY(fetcher.Reply(newer));
        int overs = 0;
        check.OfferDownload([&] { ++overs; });
        QCOMPARE(overs, 1);
        QVERIFY(opener.opened().isEmpty());
    }
    {
        FakeFetcher fetcher;
        FakePrompt prompt(true);
        // When the opener throws after the user confirms, the check still ends exactly once.
        ThrowingOpener opener;
        UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);
        check.RequestNotice({});
        QVERIFY(fetcher.Reply(newer));
        int overs = 0;
        check.OfferDownload([&] { ++overs; });
        QCOMPARE(overs, 1);
    }
}

// The lines column expects one trace line for each failure and none for a normal run. Text without
// the marker and a ".." name count as failures, although nothing throws for them.
void UpdateCheckTest::eachFailureLeavesOneLineInTheTrace_data() {
    QTest::addColumn<Failing>("failing");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("lines");

    const QString newer = u"版本号：v01.02.04 \r\n文件名：Setup.exe"_s;
    QTest::addRow("same version: no failure")
        << Failing::None << u"版本号：v01.02.03 \r\n文件名：Setup.exe"_s << 0;
    QTest::addRow("newer version, OK: no failure") << Failing::None << newer << 0;
    QTest::addRow("text without the presence marker") << Failing::None << u"404 Not Found"_s << 1;
    QTest::addRow("request cannot be sent") << Failing::Fetcher << QString() << 1;
    QTest::addRow("offer cannot be shown") << Failing::Prompt << newer << 1;
    QTest::addRow("a name that names no file")
        << Failing::None << u"版本号：v01.02.04 \r\n文件名：.."_s << 1;
    QTest::addRow("browser cannot take the address") << Failing::Opener << newer << 1;
}

void UpdateCheckTest::eachFailureLeavesOneLineInTheTrace() {
    QFETCH(Failing, failing);
    QFETCH(QString, notice);
    QFETCH(int, lines);

    FakeFetcher fakeFetcher;
    ThrowingFetcher throwingFetcher;
    FakePrompt fakePrompt(true);
    ThrowingPrompt throwingPrompt;
    FakeUrlOpener fakeOpener;
    ThrowingOpener throwingOpener;
    // Only the collaborator named by the row is the throwing one. The static_cast gives both
    // branches of ?: the same base type.
    NoticeFetcher& fetcher =
        failing == Failing::Fetcher ? static_cast<NoticeFetcher&>(throwingFetcher) : fakeFetcher;
    ConfirmationPrompt& prompt =
        failing == Failing::Prompt ? static_cast<ConfirmationPrompt&>(throwingPrompt) : fakePrompt;
    UrlOpener& opener =
        failing == Failing::Opener ? static_cast<UrlOpener&>(throwingOpener) : fakeOpener;
    UpdateCheck check(kFolder, kLocal, fetcher, prompt, opener);

    // The recorder exists before RequestNotice, so lines from both phases are captured.
    const TraceRecorder trace;
    check.RequestNotice({});
    // With a throwing fetcher, fakeFetcher was never asked, so there is nothing to reply to.
    if (failing != Failing::Fetcher) {
        QVERIFY(fakeFetcher.Reply(notice));
    }
    int overs = 0;
    check.OfferDownload([&] { ++overs; });

    QCOMPARE(overs, 1);
    // On a mismatch, the recorded lines are printed as the failure message.
    QVERIFY2(trace.lines().size() == lines, qPrintable(trace.lines().join(u'\n')));
}

// No application object is created, since these tests use no socket and no display.
QTEST_APPLESS_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
