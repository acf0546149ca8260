/*
 * Compares two images and explains the first mismatch in words. ImagesMatch rules out null images
 * and unequal sizes, brings both to one pixel format, then walks them row by row and stops at the
 * first pixel that Near rejects; the Describe overloads word the sizes and colours for the
 * message.
 */
#include "ImageComparison.h"

#include <cstdlib>
#include <string>

namespace {

std::string Describe(QRgb pixel) {
    return "rgba(" + std::to_string(qRed(pixel)) + ", " + std::to_string(qGreen(pixel)) + ", " +
           std::to_string(qBlue(pixel)) + ", " + std::to_string(qAlpha(pixel)) + ")";
}

std::string Describe(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// Each channel is judged separately, so with a tolerance of 1 all four may be off by one and the
// pixels still match.
bool Near(QRgb a, QRgb b, int tolerance) {
    return std::abs(qRed(a) - qRed(b)) <= tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= tolerance &&
           std::abs(qAlpha(a) - qAlpha(b)) <= tolerance;
}

} // namespace

testing::AssertionResult ImagesMatch(const QImage& actual, const QImage& expected, int tolerance) {
    // Checked before the sizes: two null images have equal sizes and would otherwise pass without
    // a single pixel compared.
    if (actual.isNull() || expected.isNull()) {
        return testing::AssertionFailure()
               << (actual.isNull() ? "the actual" : "the expected") << " image is null";
    }
    // Equal sizes are what lets the loop below use the bounds of one image for both.
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure()
               << "size " << Describe(actual.size()) << " instead of " << Describe(expected.size());
    }
    // Unpremultiplied, so that a semi-transparent pixel compares by the
    // colour it stands for.
    const QImage a = actual.convertToFormat(QImage::Format_ARGB32);
    const QImage e = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < e.height(); ++y) {
        // The cast relies on the conversion above: in Format_ARGB32 each pixel of a line is one
        // QRgb.
        const auto* aLine = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* eLine = reinterpret_cast<const QRgb*>(e.constScanLine(y));
        for (int x = 0; x < e.width(); ++x) {
            if (!Near(aLine[x], eLine[x], tolerance)) {
                return testing::AssertionFailure()
                       << "first difference beyond " << tolerance << " at pixel (" << x << ", " << y
                       << "): " << Describe(aLine[x]) << " instead of " << Describe(eLine[x]);
            }
        }
    }
    return testing::AssertionSuccess();
}
