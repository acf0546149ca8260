// For finding where the start-up goes: the program's start-up less the
// creation of the hidden lab window, which StartUp() does before the event
// loop runs. Beside startup-probe-program it shows what that creation costs
// the first paint of the name window.

#include "PaintProbe.h"
#include "ScreenPlacement.h"
#include "TApplication.h"
#include "Unit1.h"

#include <QGuiApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    TApplication application(qtArgc, qtArgv);
    // StartUp() without its last step; the size is the name window's outer size.
    application.CreateForm(Form1);
    Form1->move(CentredPosition(QGuiApplication::primaryScreen()->geometry().size(), QSize(534, 277)));
    Form1->show();
    FirstPaintWatcher namePainted({Form1}, [] { ReportAndExit("startup", NanosecondsSinceLaunch()); });
    return application.exec();
}
