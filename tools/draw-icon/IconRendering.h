#pragma once

#include "IconGeometry.h"

#include <QByteArray>
#include <QImage>

// The icon as SVG text, shape for shape.
QByteArray IconSvg(const QList<IconShape>& shapes);

// The icon painted at `size` x `size` pixels on a transparent background.
QImage IconImage(const QList<IconShape>& shapes, int size);
