// The floor for the start-up figure: the least a Qt Widgets program does to
// show a window of the name window's client size with one line of Cyrillic
// text, so that the font system is loaded as well.

#include "PaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(526, 250);
    QLabel label(QStringLiteral("Лабораторная работа № 1. Измерение массы цилиндра"), &window);
    label.move(16, 16);
    window.show();
    FirstPaintWatcher painted({&window},
                              [] { ReportAndExit("startup", NanosecondsSinceLaunch()); });
    return application.exec();
}
