#pragma once

#include "update/url_opener.h"

namespace sorvanta::update {

// Opens the address with the desktop's default handler for its scheme.
class DesktopUrlOpener final : public UrlOpener {
public:
    void Open(const QUrl& address) override;
};

} // namespace sorvanta::update
