/*
 * Takes Decompressor through its fixed order (header, output settings, start, rows) and turns each
 * failed step into a JpegError.
 */
#include "JpegDecoder.h"

#include "Decompressor.h"

QImage DecodeJpeg(QByteArrayView jpeg) {
    Decompressor decompressor;
    if (!decompressor.readHeader(jpeg)) {
        throw JpegError(decompressor.message());
    }

    jpeg_decompress_struct& info = decompressor.info();
    // Set between the two steps because jpeg_read_header() fills in defaults and
    // jpeg_start_decompress() works from these fields.
    info.scale_num = 1;
    info.scale_denom = 1;
    info.dct_method = JDCT_FLOAT;
    info.out_color_space = JCS_RGB;
    info.quantize_colors = FALSE;
    if (!decompressor.start()) {
        throw JpegError(decompressor.message());
    }
    if (info.output_components != 3) {
        throw JpegError("JPEG does not decode to three colour components");
    }

    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
    if (image.isNull()) {
        throw JpegError("Not enough memory for the decoded JPEG");
    }
    // QImage pads rows to four bytes, so the stride is passed along: 5 pixels hold 15 bytes but
    // take 16.
    if (!decompressor.readRows(image.bits(), image.bytesPerLine())) {
        throw JpegError(decompressor.message());
    }
    return image;
}
