#include "JpegHeader.h"

#include "Decompressor.h"

JpegHeader ReadJpegHeader(QByteArrayView jpeg) {
    Decompressor decompressor;
    if (!decompressor.readHeader(jpeg))
        throw JpegError(decompressor.message());

    const jpeg_decompress_struct& info = decompressor.info();
    JpegHeader header;
    header.width = static_cast<int>(info.image_width);
    header.height = static_cast<int>(info.image_height);
    header.components = info.num_components;
    header.frameMarker = decompressor.frameMarker();
    header.progressive = info.progressive_mode != FALSE;
    header.ycbcr = info.jpeg_color_space == JCS_YCbCr;
    header.jfif = info.saw_JFIF_marker != FALSE;
    header.densityUnit = info.density_unit;
    header.xDensity = info.X_density;
    header.yDensity = info.Y_density;
    for (int i = 0; i < info.num_components; ++i)
        header.sampling.append({info.comp_info[i].h_samp_factor, info.comp_info[i].v_samp_factor});
    return header;
}
