// The program's start-up exactly as main() runs it, timed from the launch of
// the process to the name window painted.

#include "PaintProbe.h"
#include "StartUp.h"
#include "TApplication.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
    // The same arguments main() lets through to Qt: the program name only.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    TApplication application(qtArgc, qtArgv);
    StartUp(application);
    FirstPaintWatcher namePainted({Form1},
                                  [] { ReportAndExit("startup", NanosecondsSinceLaunch()); });
    return application.exec();
}
