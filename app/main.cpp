// The program's entry point: the name window as main form, centred on the
// primary screen; the lab window created hidden; then the event loop.

#include "ScreenPlacement.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QScreen>
#include <cstdio>

namespace {

// The name window's outer size as designed; it is centred with it whatever
// frame the window manager draws.
constexpr QSize kNameWindowOuterSize(534, 277);

void StartUp(TApplication& application)
{
    application.CreateForm(Form1);
    Form1->move(CentredPosition(QGuiApplication::primaryScreen()->geometry().size(),
                                kNameWindowOuterSize));
    Form1->show();
    application.CreateForm(Form2);
}

} // namespace

int main(int argc, char* argv[])
{
    // The program reads no argument of its own and lets none reach Qt: a
    // stray argument changes nothing. Qt's environment variables still work.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    try {
        TApplication application(qtArgc, qtArgv);
        try {
            StartUp(application);
            application.exec();
        } catch (...) {
            application.HandleException(std::current_exception());
        }
    } catch (const std::exception& e) {
        // The application object itself failed: there is nothing to show a box with.
        std::fprintf(stderr, "cylinder-lab: %s\n", e.what());
    }
    return 0;
}
