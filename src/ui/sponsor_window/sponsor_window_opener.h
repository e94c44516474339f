#pragma once

#include <QObject>
#include <QPointer>

namespace sorvanta::ui {

class SponsorWindow;

// Keeps the process's one sponsor window: made on first use, kept until the opener goes,
// shown again rather than made twice.
class SponsorWindowOpener : public QObject {
    Q_OBJECT

public:
    explicit SponsorWindowOpener(QObject* parent = nullptr);
    ~SponsorWindowOpener() override;

    // Shows the window modeless and without an owner, making it first if need be, and brings
    // it to the front. The window that the user closed is shown again.
    void Open();

    // Closes the window if it is open; the main window calls this as it closes.
    void CloseWindow();

    SponsorWindow* Window() const;

private:
    QPointer<SponsorWindow> window_;
};

} // namespace sorvanta::ui
