// Draws the lab picture and writes it as a baseline JFIF:
//   draw-lab-picture <output.jpg> [<preview.png>]
#include "JpegWriter.h"
#include "LabPicture.h"

#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <output.jpg> [<preview.png>]\n", argv[0]);
        return 2;
    }
    // Fonts and painting need a GUI application, but not a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    const QImage picture = DrawLabPicture();
    QSaveFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly) || output.write(EncodeJpeg(picture)) < 0 ||
        !output.commit()) {
        std::fprintf(stderr, "cannot write %s: %s\n", argv[1], qPrintable(output.errorString()));
        return 1;
    }
    if (argc == 3 && !picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
