#pragma once

#include <exception>
#include <functional>
#include <utility>

// Qt must never see an exception: every handler of the windows runs through
// RunHandler, which hands whatever it throws to the application's exception
// handler (the error box) and returns normally, so the event loop goes on.
using ExceptionHandler = std::function<void(std::exception_ptr)>;

// Thrown to leave a handler quietly: the application drops it without a box.
class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// Installed by the application object; until then failures are printed on
// standard error.
void SetExceptionHandler(ExceptionHandler handler);
void HandleException(std::exception_ptr error);

template <typename F> void RunHandler(F&& handler) noexcept {
    try {
        std::forward<F>(handler)();
    } catch (...) {
        HandleException(std::current_exception());
    }
}
