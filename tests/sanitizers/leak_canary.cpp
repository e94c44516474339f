// Leaks one object from a Qt Test function and one from a slot that a signal reaches, the
// two places where every allocation of ours has Qt's own code further up the stack. Built
// only with the sanitizers; expect_leaks.cmake checks that both leaks are reported.
#include <QObject>
#include <QTest>
#include <cstdint>

namespace {

struct TestFunctionCanary {
    int marker[8] = {};
};

struct SlotCanary {
    int marker[8] = {};
};

// The compiler may drop an allocation nobody looks at; a volatile store makes it real,
// and clearing it again leaves no pointer for LeakSanitizer to find.
volatile std::uintptr_t lastLeaked = 0;

void Forget(const void* object) {
    lastLeaked = reinterpret_cast<std::uintptr_t>(object);
    lastLeaked = 0;
}

class Sender : public QObject {
    Q_OBJECT

Q_SIGNALS:
    void Fired();
};

class Receiver : public QObject {
    Q_OBJECT

public:
    bool fired = false;

public Q_SLOTS:
    void LeakFromSlot() {
        Forget(new SlotCanary);
        fired = true;
    }
};

} // namespace

class LeakCanary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void leakFromTestFunction() { Forget(new TestFunctionCanary); }

    void leakFromSlot() {
        Sender sender;
        Receiver receiver;
        connect(&sender, &Sender::Fired, &receiver, &Receiver::LeakFromSlot);
        Q_EMIT sender.Fired();
        QVERIFY(receiver.fired);
    }
};

QTEST_GUILESS_MAIN(LeakCanary)
#include "leak_canary.moc"
