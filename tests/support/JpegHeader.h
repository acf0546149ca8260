#pragma once

#include "JpegError.h"

#include <QByteArrayView>
#include <QList>

// What a JPEG's markers say about it, as libjpeg read them; the frame marker
// as the walk over them finds it.
struct JpegHeader {
    struct Sampling {
        int horizontal = 0;
        int vertical = 0;
        friend bool operator==(const Sampling&, const Sampling&) = default;
    };

    int width = 0;
    int height = 0;
    int components = 0;
    int frameMarker = 0; // 0xC0 baseline, 0xC1 extended, 0xC2 progressive...
    bool progressive = false;
    bool ycbcr = false;
    bool jfif = false;
    int densityUnit = 0; // JFIF: 0 aspect ratio only, 1 dots per inch, 2 per cm
    int xDensity = 0;
    int yDensity = 0;
    QList<Sampling> sampling; // one per component
};

// Reads the markers up to the first scan; throws JpegError like DecodeJpeg.
JpegHeader ReadJpegHeader(QByteArrayView jpeg);
