/*
 * Paints the shaded caliper in layers: backdrop, then the instrument set to 18 mm and tilted by 6
 * degrees, then the caption. PhotoView supplies the millimetre-to-pixel transform for this picture
 * and the micrometer's.
 */
#include "CaliperPainting.h"
#include "CaliperShape.h"
#include "InstrumentPhotos.h"
#include "PhotoBackdrop.h"
#include "SvgFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Transform PhotoView(const Rect& model, const Rect& area, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    // The denominators are the sides of the box around the turned model: 100 x 50 at 90 degrees
    // needs 50 x 100.
    const double scale = std::min(area.width() / (model.width() * c + model.height() * s),
                                  area.height() / (model.width() * s + model.height() * c));
    // Read from the last call up: model centre to the origin, scale, turn, then move to the area's
    // centre.
    Transform t;
    t.translate(area.centre().x, area.centre().y);
    t.rotate(degrees);
    t.scale(scale, scale);
    t.translate(-model.centre().x, -model.centre().y);
    return t;
}

void DrawCaliperPhoto(QPainter& painter, const QRect& area) {
    DrawPhotoBackdrop(painter, area);

    const CaliperShape caliper(18.0);
    const double r = caliper.reading();
    const Rect model{-14.0, -21.0, caliper.beamEnd() + r + 2.0, 54.0};

    painter.save();
    // The one-pixel inset protects the backdrop's border from the drawing.
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    PaintSvgFigure(painter, area, [&](Canvas& canvas, const Rect& local) {
        canvas.setTransform(PhotoView(model, local.adjusted(8, 6, -8, -6), -6.0));
        DrawShadedCaliper(canvas, caliper, {8.0, true});
    });
    painter.restore();

    DrawPhotoCaption(painter, area, QStringLiteral("ШТАНГЕНЦИРКУЛЬ"));
}
