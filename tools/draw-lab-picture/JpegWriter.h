#pragma once

#include <QByteArray>
#include <QImage>

// How EncodeJpeg writes the file. The defaults are the lab picture's: baseline
// JFIF, 96 dpi, full-resolution colour so thin lines and small text stay crisp.
struct JpegSettings {
    int quality = 94;
    bool subsampleChroma = false; // 4:2:0 instead of 4:4:4
    bool progressive = false;
    bool grayscale = false;
    int dotsPerInch = 96;
};

// Compresses with libjpeg; the same image and settings always give the same bytes.
QByteArray EncodeJpeg(const QImage& image, const JpegSettings& settings = {});
