#pragma once

#include <QPoint>
#include <QSize>

// Where a window of `outerSize` goes to sit in the middle of a screen of
// `screenSize` (the whole screen, panels included): each coordinate halved
// toward zero, never negative.
QPoint CentredPosition(QSize screenSize, QSize outerSize);
