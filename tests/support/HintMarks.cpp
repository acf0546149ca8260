/*
 * Tells strongly red pixels from other colours and scans an image until it meets the first one.
 */
#include "HintMarks.h"

bool IsHintMark(QRgb pixel) {
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    // At the lowest accepted red, 150, the difference rule tightens the green limit from 90 to 50.
    return r >= 150 && g <= 90 && b <= 90 && r - g >= 100;
}

bool ShowsHintMarks(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsHintMark(image.pixel(x, y))) {
                return true;
            }
        }
    }
    return false;
}
