// The program's entry point: the application object, the start-up sequence
// (StartUp.h), then the event loop.

#include "DisplayPlatform.h"
#include "StartUp.h"
#include "TApplication.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    // The program reads no argument of its own and lets none reach Qt: a
    // stray argument changes nothing. Qt's environment variables still work.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    PreferX11UnderWayland();
    try {
        TApplication application(qtArgc, qtArgv);
        try {
            StartUp(application);
            application.exec();
        } catch (...) {
            application.handleException(std::current_exception());
        }
    } catch (const std::exception& e) {
        // The application object itself failed: there is nothing to show a box with.
        std::fprintf(stderr, "cylinder-lab: %s\n", e.what());
    }
    return 0;
}
