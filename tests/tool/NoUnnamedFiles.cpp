// Preloaded into the tool: open(2) refuses O_TMPFILE as a file system without
// unnamed files does, so that QSaveFile falls back to a named temporary file.
#include <cerrno>
#include <cstdarg>
#include <dlfcn.h>
#include <fcntl.h>

namespace {

bool Unnamed(int flags) {
    return (flags & O_TMPFILE) == O_TMPFILE;
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

} // namespace

// The mode comes only with O_CREAT or O_TMPFILE; read as the unsigned int
// it is promoted to.
#define CYLINDER_LAB_MODE(flags)                                                                   \
    unsigned mode = 0;                                                                             \
    if ((flags & O_CREAT) != 0 || Unnamed(flags)) {                                                \
        va_list arguments;                                                                         \
        va_start(arguments, flags);                                                                \
        mode = va_arg(arguments, unsigned);                                                        \
        va_end(arguments);                                                                         \
    }                                                                                              \
    if (Unnamed(flags)) {                                                                          \
        errno = EOPNOTSUPP;                                                                        \
        return -1;                                                                                 \
    }

extern "C" int open(const char* path, int flags, ...) {
    CYLINDER_LAB_MODE(flags)
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open"))(path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...) {
    CYLINDER_LAB_MODE(flags)
    return reinterpret_cast<Open>(dlsym(RTLD_NEXT, "open64"))(path, flags, mode);
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
    CYLINDER_LAB_MODE(flags)
    return reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat"))(folder, path, flags, mode);
}

extern "C" int openat64(int folder, const char* path, int flags, ...) {
    CYLINDER_LAB_MODE(flags)
    return reinterpret_cast<OpenAt>(dlsym(RTLD_NEXT, "openat64"))(folder, path, flags, mode);
}
