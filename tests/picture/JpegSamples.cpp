/*
 * Supplies pictures for the JPEG tests: file bytes from disk, or an image computed from its size
 * alone.
 */
#include "JpegSamples.h"

#include <QFile>
#include <stdexcept>

QByteArray LabPictureBytes() {
    QFile file(QStringLiteral(LAB_PICTURE_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " LAB_PICTURE_FILE);
    }
    return file.readAll();
}

QImage SamplePattern(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool square = (x / 5 + y / 5) % 2 == 0;
            // At width 37 the last column's red is 36 * 255 / 37 = 248; green jumps every five
            // pixels.
            image.setPixelColor(x, y, QColor(x * 255 / width, square ? 230 : 20, y * 255 / height));
        }
    }
    return image;
}
