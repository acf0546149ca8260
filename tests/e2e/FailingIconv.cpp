// Preloaded into the program by the end-to-end test: the C library then has
// no converter to open, as on a system without the Windows-1251 code page.
#include <cerrno>
#include <iconv.h>

iconv_t iconv_open(const char*, const char*) {
    errno = EINVAL;
    return reinterpret_cast<iconv_t>(-1);
}
