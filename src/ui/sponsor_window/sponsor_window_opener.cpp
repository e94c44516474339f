#include "ui/sponsor_window/sponsor_window_opener.h"

#include "ui/sponsor_window/sponsor_window.h"

namespace sorvanta::ui {

SponsorWindowOpener::SponsorWindowOpener(QObject* parent) : QObject(parent) {}

// The window has no parent widget (it must not be owned by the main window), so the opener
// is what frees it.
SponsorWindowOpener::~SponsorWindowOpener() {
    delete window_.data();
}

void SponsorWindowOpener::Open() {
    if (window_.isNull()) {
        window_ = new SponsorWindow();
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void SponsorWindowOpener::CloseWindow() {
    if (!window_.isNull()) {
        window_->close();
    }
}

SponsorWindow* SponsorWindowOpener::Window() const {
    return window_.data();
}

} // namespace sorvanta::ui
