#include "JpegHeader.h"

#include "Decompressor.h"

namespace {

// The code of the first SOFn marker, found by walking the marker segments
// from the start; libjpeg keeps to itself which one it read. 0 when none
// comes before the data runs out.
int FrameMarker(QByteArrayView jpeg) {
    const auto byte = [jpeg](qsizetype at) { return static_cast<unsigned char>(jpeg[at]); };
    qsizetype at = 2; // after SOI
    while (at + 4 <= jpeg.size() && byte(at) == 0xFF) {
        const int marker = byte(at + 1);
        if (marker == 0xFF) { // fill byte
            ++at;
            continue;
        }
        // C4 (DHT), C8 (JPG) and CC (DAC) share the range but start no frame.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            return marker;
        }
        at += 2 + ((byte(at + 2) << 8) | byte(at + 3));
    }
    return 0;
}

} // namespace

JpegHeader ReadJpegHeader(QByteArrayView jpeg) {
    Decompressor decompressor;
    if (!decompressor.readHeader(jpeg)) {
        throw JpegError(decompressor.message());
    }

    const jpeg_decompress_struct& info = decompressor.info();
    JpegHeader header;
    header.width = static_cast<int>(info.image_width);
    header.height = static_cast<int>(info.image_height);
    header.components = info.num_components;
    header.frameMarker = FrameMarker(jpeg);
    header.progressive = info.progressive_mode != FALSE;
    header.ycbcr = info.jpeg_color_space == JCS_YCbCr;
    header.jfif = info.saw_JFIF_marker != FALSE;
    header.densityUnit = info.density_unit;
    header.xDensity = info.X_density;
    header.yDensity = info.Y_density;
    for (int i = 0; i < info.num_components; ++i) {
        header.sampling.append({info.comp_info[i].h_samp_factor, info.comp_info[i].v_samp_factor});
    }
    return header;
}
