#pragma once

#include <QIcon>
#include <QString>

// The images compiled into the programs (see desktop/resources/CMakeLists.txt): the
// one place that knows where they are.
namespace lab_resources {

// The window's background picture: instruments and instructions, 1280 x 770.
QString PicturePath();

// The application icon at one of the sizes in kIconSizes.
QString IconPath(int size);

// The application icon with every size drawn for it, so that a desktop
// picks the one it needs instead of scaling one up.
QIcon ApplicationIcon();

} // namespace lab_resources
