/*
 * Decodes one JPEG into an RGB image, row by row, through libjpeg's fixed order of calls.
 */
#include "BareJpegDecode.h"

#include <cstdio>
#include <jpeglib.h>

QImage BareJpegDecode(QByteArrayView jpeg) {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.data()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Set between header and start: reading the header fills in defaults that would overwrite
    // earlier choices.
    info.dct_method = JDCT_FLOAT;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);

    QImage image(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                 QImage::Format_RGB888);
    // Each jpeg_read_scanlines call advances output_scanline, which ends the loop.
    while (info.output_scanline < info.output_height) {
        // Looked up per row, because QImage pads rows to four-byte boundaries.
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return image;
}
