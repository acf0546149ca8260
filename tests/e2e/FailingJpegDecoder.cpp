// Preloaded into the program by the end-to-end test: libjpeg then finds every
// picture damaged, and the lab window's first paint must say so in the error
// box.
#include <cstdio>
// After <cstdio>, which libjpeg's header needs first.
#include <jerror.h>
#include <jpeglib.h>

extern "C" int jpeg_read_header(j_decompress_ptr info, boolean) {
    info->err->msg_code = JERR_NO_SOI;
    info->err->msg_parm.i[0] = 0;
    info->err->msg_parm.i[1] = 0;
    info->err->error_exit(reinterpret_cast<j_common_ptr>(info)); // does not return
    return JPEG_HEADER_OK;
}
