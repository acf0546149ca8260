#include "TApplication.h"

#include "ApplicationTitle.h"
#include "ErrorBox.h"
#include "HandlerGuard.h"
#include "version.h"

#include <QCloseEvent>
#include <QWidget>
#include <cstdio>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv) {
    Application = this;
    // The title names the program to the desktop and captions the error box.
    // applicationDisplayName stays unset: Qt would append it to every caption.
    setApplicationName(ApplicationTitle(applicationFilePath()));
    setApplicationVersion(QStringLiteral(CYLINDER_LAB_VERSION));
    setDesktopFileName(QStringLiteral(CYLINDER_LAB_APP_ID));
    // Only the main form's closing ends the program, not the last visible window's.
    setQuitOnLastWindowClosed(false);
    SetExceptionHandler([this](std::exception_ptr error) { handleException(error); });
}

TApplication::~TApplication() {
    SetExceptionHandler(nullptr);
    forms_.clear(); // windows go before the application they belong to
    Application = nullptr;
}

void TApplication::adopt(std::unique_ptr<QWidget> form) {
    if (mainForm_ == nullptr) {
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

void TApplication::handleException(std::exception_ptr error) {
    try {
        try {
            std::rethrow_exception(error);
        } catch (const Abort&) {
        } catch (const std::exception& e) {
            ShowErrorBox(applicationName(), QString::fromUtf8(e.what()));
        } catch (...) {
            ShowErrorBox(applicationName(), QString());
        }
    } catch (...) {
        // Not even the box could be shown (out of memory, say): the program
        // goes on rather than ending.
        std::fputs("cylinder-lab: an error could not be shown\n", stderr);
    }
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    // The windows' handlers catch their own failures; this is the last line,
    // so that nothing thrown ends the program.
    try {
        const bool handled = QApplication::notify(receiver, event);
        if (event->type() == QEvent::Close && receiver == static_cast<QObject*>(mainForm_) &&
            event->isAccepted()) {
            quit();
        }
        return handled;
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}
