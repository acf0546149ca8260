#include "JpegDecodingCheck.h"

#include "JpegDecoder.h"
#include "JpegHeader.h"

#include <QImage>
#include <string>

namespace {

// A few bytes can declare a 65500 x 65500 picture, a 12 GB image that the
// decoder would allocate before finding the data missing. Such headers are
// still read, but only pictures up to this size (the lab picture has about a
// million pixels) are decoded, so that one input cannot eat the machine.
constexpr long long kMaxDecodedPixels = 1LL << 24;

std::string SizeText(long long width, long long height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

} // namespace

Problem CheckJpegDecoding(QByteArrayView bytes) {
    JpegHeader header;
    try {
        header = ReadJpegHeader(bytes);
    } catch (const JpegError&) {
        // Both read the markers the same way: what one refuses the other must too.
        try {
            DecodeJpeg(bytes);
        } catch (const JpegError&) {
            return std::nullopt;
        }
        return "DecodeJpeg decoded bytes whose header ReadJpegHeader refused";
    }
    if (static_cast<long long>(header.width) * header.height > kMaxDecodedPixels) {
        return std::nullopt;
    }

    QImage image;
    try {
        image = DecodeJpeg(bytes);
    } catch (const JpegError& error) {
        if (std::string(error.what()).empty()) {
            return "JpegError without a message";
        }
        return std::nullopt;
    }
    if (image.isNull()) {
        return "DecodeJpeg returned a null image";
    }
    if (image.format() != QImage::Format_RGB888) {
        return "DecodeJpeg returned format " + std::to_string(image.format()) + ", not RGB888";
    }
    if (image.width() != header.width || image.height() != header.height) {
        return "decoded " + SizeText(image.width(), image.height()) + " but the header says " +
               SizeText(header.width, header.height);
    }
    return std::nullopt;
}
