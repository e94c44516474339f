#pragma once

#include <QObject>
#include <functional>
#include <mutex>

namespace sorvanta::update {

// The one way back from a request's thread to the thread that asked. While open, Post queues
// a call on the receiver's thread; once closed, nothing more is queued, and the receiver may
// go. The request's thread holds a share of the gate, so the gate lasts as long as that thread
// may still use it, whatever became of the asker.
class AnswerGate final {
public:
    // `receiver` lives on the asking thread and must outlive the gate's being open.
    explicit AnswerGate(QObject* receiver);
    AnswerGate(const AnswerGate&) = delete;
    AnswerGate& operator=(const AnswerGate&) = delete;

    // Queues `call` on the receiver's thread, unless the gate is closed. Any thread.
    void Post(std::function<void()> call);

    // From the receiver's thread: after this, no call of this gate reaches the receiver.
    void Close();

private:
    std::mutex mutex_;
    QObject* receiver_;
};

} // namespace sorvanta::update
