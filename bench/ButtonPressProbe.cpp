// The program's start-up, then one press of the name window's button as soon
// as that window has painted and the start-up's remaining work is done;
// timed from the press to the lab window's picture and grid painted (the
// picture is decoded in its first paint).

#include "PaintProbe.h"
#include "StartUp.h"
#include "TApplication.h"
#include "Unit1.h"
#include "Unit2.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};

    TApplication application(qtArgc, qtArgv);
    StartUp(application);

    std::int64_t pressedAt = 0;
    FirstPaintWatcher labPainted({Form2->Image1, Form2->StringGrid1->viewport()}, [&pressedAt] {
        const std::int64_t elapsed = MonotonicNanoseconds() - pressedAt;
        // The window's size tells whether it was painted maximised.
        std::printf("lab_window=%dx%d grid_cell_1_1=%s\n", Form2->width(), Form2->height(),
                    qPrintable(Form2->StringGrid1->cell(1, 1).trimmed()));
        ReportAndExit("button", elapsed);
    });
    FirstPaintWatcher namePainted({Form1}, [&pressedAt] {
        CallOnceNothingWaits([&pressedAt] {
            pressedAt = MonotonicNanoseconds();
            Form1->Button1->click();
        });
    });
    return application.exec();
}
