#pragma once

#include "JpegError.h"

#include <QByteArrayView>
#include <QImage>

// Decodes a JPEG at full scale with libjpeg's floating-point inverse DCT into a
// 24-bit image (QImage::Format_RGB888). Throws JpegError carrying libjpeg's
// message; a file that libjpeg would only warn about (truncated or corrupt
// data, which it pads with grey) counts as an error too.
QImage DecodeJpeg(QByteArrayView jpeg);
