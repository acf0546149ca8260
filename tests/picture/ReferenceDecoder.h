#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

struct ReferenceDecode {
    QImage image; // Format_RGB888; null when djpeg could not be run
    QString error;
};

// Decodes with libjpeg's djpeg (-dct float), the reference the decoder must
// match pixel for pixel. Greyscale output is spread over three channels.
ReferenceDecode DecodeWithDjpeg(const QByteArray& jpeg);
