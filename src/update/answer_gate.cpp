#include "update/answer_gate.h"

#include <utility>

namespace sorvanta::update {

AnswerGate::AnswerGate(QObject* receiver) : receiver_(receiver) {}

void AnswerGate::Post(std::function<void()> call) {
    // Held while queuing: Close waits for a post under way, so the receiver is never
    // destroyed in the middle of one.
    const std::scoped_lock lock(mutex_);
    if (receiver_ != nullptr) {
        QMetaObject::invokeMethod(receiver_, std::move(call), Qt::QueuedConnection);
    }
}

void AnswerGate::Close() {
    const std::scoped_lock lock(mutex_);
    receiver_ = nullptr;
}

} // namespace sorvanta::update
