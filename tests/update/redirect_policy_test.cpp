/*
 * Table-driven checks of IsRedirectAllowed, which decides whether a fetch may follow a redirect
 * from one address to another. The rows expect the host to stay the same, compared without regard
 * to case, while port and path may change. They also expect the scheme to go from http to http,
 * from http to https, or stay https. https to http, another host, a subdomain, another name for
 * the same machine, ftp and file must all be refused.
 */
#include "update/redirect_policy.h"

#include <QTest>

using namespace Qt::StringLiterals;
using sorvanta::update::IsRedirectAllowed;

class RedirectPolicyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void staysOnTheHostWithoutDroppingHttps_data();
    void staysOnTheHostWithoutDroppingHttps();
};

void RedirectPolicyTest::staysOnTheHostWithoutDroppingHttps_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<bool>("allowed");

    const QString notice = u"https://updates.sorvanta.example/u/UpData/Dravelin/UpData.txt"_s;
    QTest::addRow("same host, other path")
        << notice << u"https://updates.sorvanta.example/mirror/UpData.txt"_s << true;
    QTest::addRow("same host, other port")
        << notice << u"https://updates.sorvanta.example:8443/UpData.txt"_s << true;
    // Scheme and host differ from the notice address only in letter case, and that must still
    // count as the same host.
    QTest::addRow("host in capitals")
        << notice << u"HTTPS://Updates.Sorvanta.Example/UpData.txt"_s << true;
    QTest::addRow("http up to https")
        << u"http://127.0.0.1/u/UpData/Dravelin/UpData.txt"_s
        << u"https://127.0.0.1/u/UpData/Dravelin/UpData.txt"_s << true;
    QTest::addRow("http on the same host")
        << u"http://127.0.0.1:8080/a"_s << u"http://127.0.0.1:8080/b"_s << true;
    QTest::addRow("https down to http")
        << notice << u"http://updates.sorvanta.example/u/UpData/Dravelin/UpData.txt"_s << false;
    QTest::addRow("another host") << notice << u"https://evil.example/UpData.txt"_s << false;
    QTest::addRow("a subdomain is another host")
        << notice << u"https://cdn.updates.sorvanta.example/UpData.txt"_s << false;
    // Both names reach the same machine, but host names are compared as written, so this is
    // another host.
    QTest::addRow("another name for the same machine")
        << u"http://127.0.0.1:8080/a"_s << u"http://localhost:8080/a"_s << false;
    QTest::addRow("ftp") << notice << u"ftp://updates.sorvanta.example/UpData.txt"_s << false;
    QTest::addRow("local file") << notice << u"file:///etc/passwd"_s << false;
}

void RedirectPolicyTest::staysOnTheHostWithoutDroppingHttps() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, allowed);
    // Both addresses are parsed in strict mode before they are compared.
    QCOMPARE(IsRedirectAllowed(QUrl(from, QUrl::StrictMode), QUrl(to, QUrl::StrictMode)), allowed);
}

QTEST_APPLESS_MAIN(RedirectPolicyTest)
#include "redirect_policy_test.moc"
