#pragma once

#include "Problem.h"

#include <QByteArrayView>

// Runs arbitrary bytes through DecodeJpeg. Refusing them with a JpegError is
// fine; a decoded image must be a non-null RGB888 image of the size the
// header declares. Any other exception is left to escape to the caller.
Problem CheckJpegDecoding(QByteArrayView bytes);
