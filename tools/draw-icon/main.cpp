// Writes the application icon in the hicolor theme layout, as it is installed:
//   draw-icon <icons-dir> <app-id> [<preview.png>]
// <icons-dir>/hicolor/scalable/apps/<app-id>.svg and
// <icons-dir>/hicolor/<N>x<N>/apps/<app-id>.png for each size.
#include "IconGeometry.h"
#include "IconRendering.h"
#include "version.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <array>
#include <cstdio>

namespace {

// QSaveFile writes to a temporary file and puts it in place of `path` only at commit(), so a
// failed write leaves an earlier icon as it was. A folder that could not be made shows up as a
// failed open.
bool WriteFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
        return true;
    }
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

bool WritePng(const QString& path, const QImage& image) {
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path, "PNG")) {
        return true;
    }
    // QImage::save tells only whether it worked, so there is no reason to print.
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// Every size side by side on a light ground, to judge the small ones.
QImage PreviewSheet(const QList<IconShape>& shapes) {
    constexpr int kGap = 16;
    // One gap before the first icon and one after each: sizes 16 and 32 would give 16 + 32 + 48 =
    // 96.
    int width = kGap;
    for (int size : kIconSizes) {
        width += size + kGap;
    }
    QImage sheet(width, 256 + 2 * kGap, QImage::Format_ARGB32);
    sheet.fill(QColor(240, 240, 240));
    QPainter painter(&sheet);
    int x = kGap;
    for (int size : kIconSizes) {
        // Lines the icons up along their bottom edge: one of 48 starts at 16 + 256 - 48 = 224 and
        // ends at 272, a gap above the sheet's end at 288.
        painter.drawImage(x, kGap + 256 - size, IconImage(shapes, size));
        x += size + kGap;
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <icons-dir> <app-id> [<preview.png>]\n", argv[0]);
        return 2;
    }
    // Has to come before QGuiApplication, which picks its platform when constructed. Offscreen
    // needs no display; a platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);

    const QString iconsDir = QString::fromLocal8Bit(argv[1]);
    const QString appId = QString::fromLocal8Bit(argv[2]);
    const QList<IconShape> shapes = IconShapes();

    bool ok = WriteFile(iconsDir + "/hicolor/scalable/apps/" + appId + ".svg", IconSvg(shapes));
    for (int size : kIconSizes) {
        // The one size fills both places of %2, as in 48x48.
        const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps/").arg(iconsDir).arg(size);
        // With `ok` first, nothing more is painted or written after the first failure.
        ok = ok && WritePng(dir + appId + ".png", IconImage(shapes, size));
    }
    if (argc == 4) {
        ok = ok && WritePng(QString::fromLocal8Bit(argv[3]), PreviewSheet(shapes));
    }
    return ok ? 0 : 1;
}
