#include "HandlerGuard.h"

#include <QtGlobal>
#include <utility>

namespace {

ExceptionHandler& InstalledHandler() {
    static ExceptionHandler handler;
    return handler;
}

void PrintException(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Abort&) {
        // Leaves a handler quietly, whoever handles it.
    } catch (const std::exception& e) {
        qWarning("%s", e.what());
    } catch (...) {
        qWarning("Unknown exception");
    }
}

} // namespace

void SetExceptionHandler(ExceptionHandler handler) {
    InstalledHandler() = std::move(handler);
}

void HandleException(std::exception_ptr error) {
    if (!error) {
        return;
    }
    const ExceptionHandler& handler = InstalledHandler();
    if (!handler) {
        PrintException(error);
        return;
    }
    // RunHandler is noexcept: a handler that fails itself must not end the
    // program, so its own failure is printed along with the original one.
    try {
        handler(error);
    } catch (...) {
        PrintException(error);
        PrintException(std::current_exception());
    }
}
