#pragma once

#include "Geometry.h"

#include <QPainter>
#include <QRect>

// Shaded drawings standing in for photographs of the two instruments, each
// with its caption under `area`.
void DrawCaliperPhoto(QPainter& painter, const QRect& area);
void DrawMicrometerPhoto(QPainter& painter, const QRect& area);

// Lays a model (millimetres) into `area`, turned by `degrees`, as large as fits.
Transform PhotoView(const Rect& model, const Rect& area, double degrees);
