#pragma once

#include "update/notice_fetcher.h"

#include <QList>
#include <QUrl>
#include <optional>
#include <utility>

namespace sorvanta::update::testing {

// Keeps every request and answers only when the test says so, as a server far away would.
class FakeFetcher final : public NoticeFetcher {
public:
    void Fetch(const QUrl& address, Answer answered) override {
        requested_.append(address);
        answered_ = std::move(answered);
    }

    // Delivers the outcome of the last request; false when none is waiting.
    bool Reply(std::optional<QString> text) {
        const Answer answered = std::exchange(answered_, nullptr);
        if (!answered) {
            return false;
        }
        answered(std::move(text));
        return true;
    }

    const QList<QUrl>& requested() const { return requested_; }

private:
    QList<QUrl> requested_;
    Answer answered_;
};

} // namespace sorvanta::update::testing
