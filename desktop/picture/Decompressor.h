#pragma once

#include <QByteArrayView>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

// Owns a libjpeg decompressor whose errors and corrupt-data warnings leave by
// longjmp instead of ending the process or padding damaged data with grey.
// Every step that calls into libjpeg sets its own jump target and reports
// failure by returning false; message() then holds libjpeg's text. No C++
// object with a destructor lives in those steps, so the jump skips nothing.
class Decompressor {
public:
    Decompressor();
    ~Decompressor();
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;

    // Creates the decompressor on the bytes and reads the markers up to the
    // first scan. The bytes must outlive this object.
    bool readHeader(QByteArrayView jpeg);
    bool start();
    // Reads every row into memory laid out with the given row stride, then
    // finishes the image.
    bool readRows(unsigned char* firstRow, std::ptrdiff_t bytesPerLine);

    jpeg_decompress_struct& info() { return info_; }
    const char* message() const { return trap_.message; }

private:
    // libjpeg hands the error callbacks a pointer to `manager`, so it comes first.
    struct Trap {
        jpeg_error_mgr manager;
        std::jmp_buf escape;
        char message[JMSG_LENGTH_MAX];
    };

    static void onError(j_common_ptr info);
    static void onMessage(j_common_ptr info, int level);

    jpeg_decompress_struct info_{};
    Trap trap_{};
};
