#pragma once

#include <QByteArrayView>
#include <QImage>

// The floor for DecodeJpeg: libjpeg's own calls, nothing else. Creates the
// decompressor, reads the header, decodes with the float IDCT to RGB into a
// QImage of Format_RGB888, finishes and destroys. No error handling beyond
// libjpeg's default (which ends the process): it is only run on a good file.
QImage BareJpegDecode(QByteArrayView jpeg);
