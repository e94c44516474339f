#pragma once

#include <QPointer>
#include <functional>
#include <utility>

namespace sorvanta::ui {

// Keeps the process's one window of a kind that has no owner: made on first use, shown again
// rather than made twice, and freed with the keeper, since no parent widget will free it.
template <typename W> class OneWindow {
public:
    using Make = std::function<W*()>;

    explicit OneWindow(Make make = [] { return new W(); }) : make_(std::move(make)) {}
    ~OneWindow() { delete window_.data(); }
    OneWindow(const OneWindow&) = delete;
    OneWindow& operator=(const OneWindow&) = delete;

    // The window, made first if there is none yet or the one made was destroyed elsewhere.
    W& Get() {
        if (window_.isNull()) {
            window_ = make_();
        }
        return *window_;
    }

    // Shows the window modeless and without an owner, making it first if need be, and brings
    // it to the front. A window that the user closed is shown again.
    void Open() {
        W& window = Get();
        window.show();
        window.raise();
        window.activateWindow();
    }

    // Closes the window if there is one; the program calls this as the main window closes.
    void CloseWindow() {
        if (!window_.isNull()) {
            window_->close();
        }
    }

    // The window, or null before the first use.
    W* Window() const { return window_.data(); }

private:
    Make make_;
    QPointer<W> window_;
};

} // namespace sorvanta::ui
