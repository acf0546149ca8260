#pragma once

#include <QImage>

// The whole lab picture, drawn: the instruments frame, the instruction frame
// and the background the window's own widgets go over.
QImage DrawLabPicture();
