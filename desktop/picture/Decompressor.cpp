#include "Decompressor.h"

Decompressor::Decompressor() {
    // The decompressor is created inside readHeader(), where its own errors
    // can be caught; until then info_ stays zeroed, which
    // jpeg_destroy_decompress() accepts.
    info_.err = jpeg_std_error(&trap_.manager);
    trap_.manager.error_exit = &Decompressor::onError;
    trap_.manager.emit_message = &Decompressor::onMessage;
}

Decompressor::~Decompressor() {
    jpeg_destroy_decompress(&info_);
}

void Decompressor::onError(j_common_ptr info) {
    auto* trap = reinterpret_cast<Trap*>(info->err);
    (*info->err->format_message)(info, trap->message);
    std::longjmp(trap->escape, 1);
}

void Decompressor::onMessage(j_common_ptr info, int level) {
    auto* trap = reinterpret_cast<Trap*>(info->err);
    if (level < 0) {
        // A warning means damaged data (a truncated file ends in grey
        // padding): stop here rather than hand out a half-invented picture.
        ++info->err->num_warnings;
        (*info->err->format_message)(info, trap->message);
        std::longjmp(trap->escape, 1);
    }
}

bool Decompressor::readHeader(QByteArrayView jpeg) {
    if (setjmp(trap_.escape) != 0) {
        return false;
    }
    jpeg_create_decompress(&info_);
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(jpeg.data()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info_, TRUE);
    return true;
}

bool Decompressor::start() {
    if (setjmp(trap_.escape) != 0) {
        return false;
    }
    jpeg_start_decompress(&info_);
    return true;
}

bool Decompressor::readRows(unsigned char* firstRow, std::ptrdiff_t bytesPerLine) {
    if (setjmp(trap_.escape) != 0) {
        return false;
    }
    while (info_.output_scanline < info_.output_height) {
        JSAMPROW row = firstRow + static_cast<std::ptrdiff_t>(info_.output_scanline) * bytesPerLine;
        jpeg_read_scanlines(&info_, &row, 1);
    }
    jpeg_finish_decompress(&info_);
    return true;
}
