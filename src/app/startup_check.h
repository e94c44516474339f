#pragma once

#include <functional>

namespace sorvanta::app {

// A check that start-up runs around the building of the main window: begun before the window
// is built, finished after the window's own start-up and before it is shown. Neither call
// blocks; each hands its outcome to a callback that runs from the event loop (or at once).
class StartupCheck {
public:
    virtual ~StartupCheck() = default;

    // Starts the check's slow part; `ready` runs once when that part is over.
    virtual void Begin(std::function<void()> ready) = 0;

    // Runs the rest, which may ask the user; `over` runs once when the check has ended.
    virtual void Finish(std::function<void()> over) = 0;

protected:
    StartupCheck() = default;
    StartupCheck(const StartupCheck&) = default;
    StartupCheck& operator=(const StartupCheck&) = default;
};

} // namespace sorvanta::app
