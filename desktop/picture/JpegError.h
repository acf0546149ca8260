#pragma once

#include <stdexcept>

// A JPEG that libjpeg refused, or only half read; what() is libjpeg's own text.
class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
