#pragma once

#include <QByteArray>
#include <QImage>

// The committed lab picture, read from the source tree.
QByteArray LabPictureBytes();

// A small busy image (gradients, hard edges) at an awkward size: its rows are
// not a whole number of blocks, nor of 4-byte words at three bytes a pixel.
QImage SamplePattern(int width = 37, int height = 23);
