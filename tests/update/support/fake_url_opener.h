#pragma once

#include "update/url_opener.h"

#include <QList>
#include <QUrl>

namespace sorvanta::update::testing {

// Keeps every address it is handed instead of starting a browser.
class FakeUrlOpener final : public UrlOpener {
public:
    void Open(const QUrl& address) override { opened_.append(address); }

    const QList<QUrl>& opened() const { return opened_; }

private:
    QList<QUrl> opened_;
};

} // namespace sorvanta::update::testing
