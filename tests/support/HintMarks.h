#pragma once

#include <QImage>
#include <QRgb>

// The red the reading hint marks lines with, allowing for antialiasing
// against steel or white; the copper of the cylinder is far lighter in green.
bool IsHintMark(QRgb pixel);

// Whether any pixel of the image is one of the hint's marks.
bool ShowsHintMarks(const QImage& image);
