/*
 * Builds the gradients and the shadow that make flat shapes look like metal parts. The brushes run
 * from one given point to the other, with fixed stops whose colours are darkened or lightened from
 * a base, so turning a part means passing turned points. The shadow paints directly on the canvas
 * and so has to be drawn before the shape that casts it.
 */
#include "Shading.h"

Brush SteelBrush(Point from, Point to, int brightness) {
    const int factor = 100 + brightness;
    return Brush::linearGradient({from,
                                  to,
                                  {{0.0, Darker({250, 251, 252}, factor)},
                                   {0.18, Darker({214, 219, 224}, factor)},
                                   {0.5, Darker({176, 182, 190}, factor)},
                                   {0.82, Darker({200, 205, 211}, factor)},
                                   {1.0, Darker({140, 146, 154}, factor)}}});
}

Brush CylinderBrush(double top, double bottom, Colour base) {
    return CylinderBrush(Point{0.0, top}, Point{0.0, bottom}, base);
}

Brush CylinderBrush(Point from, Point to, Colour base) {
    return Brush::linearGradient({from,
                                  to,
                                  {{0.0, Darker(base, 160)},
                                   {0.3, Lighter(base, 135)},
                                   {0.45, Lighter(base, 115)},
                                   {0.8, Darker(base, 115)},
                                   {1.0, Darker(base, 190)}}});
}

void DrawSoftShadow(Canvas& canvas, const Path& shape, Point offset) {
    // Several faint copies, spreading out, read as a blurred shadow.
    for (int i = 1; i <= 4; ++i) {
        // The copies are moved by a quarter, a half, three quarters and the whole of the offset.
        // Where they overlap the faint coats add up, and towards the far edge fewer of them lie on
        // each other, which softens it.
        canvas.fill(shape.translated(offset * (i / 4.0)), Brush::solid({40, 30, 20, 22}));
    }
}
