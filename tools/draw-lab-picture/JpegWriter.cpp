#include "JpegWriter.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// jpeg_mem_dest() allocates the output with malloc().
struct MallocBuffer {
    unsigned char* data = nullptr;
    unsigned long size = 0;
    ~MallocBuffer() { std::free(data); }
};

} // namespace

QByteArray EncodeJpeg(const QImage& image, const JpegSettings& settings) {
    const QImage pixels = image.convertToFormat(settings.grayscale ? QImage::Format_Grayscale8
                                                                   : QImage::Format_RGB888);
    // Compressing a well-formed image in memory only fails when memory runs
    // out; libjpeg's standard handler then prints its message and exits,
    // which is all a generator can do anyway.
    jpeg_error_mgr errors;
    jpeg_compress_struct info;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);

    MallocBuffer output;
    jpeg_mem_dest(&info, &output.data, &output.size);

    info.image_width = static_cast<JDIMENSION>(pixels.width());
    info.image_height = static_cast<JDIMENSION>(pixels.height());
    info.input_components = settings.grayscale ? 1 : 3;
    info.in_color_space = settings.grayscale ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, settings.quality, TRUE);
    info.optimize_coding = TRUE;
    info.write_JFIF_header = TRUE;
    info.density_unit = 1;
    info.X_density = static_cast<UINT16>(settings.dotsPerInch);
    info.Y_density = static_cast<UINT16>(settings.dotsPerInch);
    if (!settings.grayscale) {
        // Sampling factors are relative: luma at 2x2 against chroma at 1x1 is 4:2:0.
        const int lumaFactor = settings.subsampleChroma ? 2 : 1;
        info.comp_info[0].h_samp_factor = lumaFactor;
        info.comp_info[0].v_samp_factor = lumaFactor;
        for (int i = 1; i < 3; ++i) {
            info.comp_info[i].h_samp_factor = 1;
            info.comp_info[i].v_samp_factor = 1;
        }
    }
    if (settings.progressive) {
        jpeg_simple_progression(&info);
    }

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg only reads the row, its API just predates const.
        JSAMPROW row =
            const_cast<JSAMPROW>(pixels.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    return QByteArray(reinterpret_cast<const char*>(output.data),
                      static_cast<qsizetype>(output.size));
}
