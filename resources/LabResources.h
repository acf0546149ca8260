#pragma once

#include <QString>

// Paths of the images compiled into the programs (see resources/CMakeLists.txt).
namespace lab_resources {

// The window's background picture: instruments and instructions, 1280 x 770.
QString PicturePath();

// The application icon at one of the sizes 16, 22, 24, 32, 48, 64, 128, 256.
QString IconPath(int size);

} // namespace lab_resources
