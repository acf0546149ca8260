#include "CaliperPainting.h"
#include "CaliperShape.h"
#include "InstrumentPhotos.h"
#include "PaintHelpers.h"
#include "PhotoStyle.h"

#include <cmath>
#include <numbers>

QTransform PhotoView(const QRectF& model, const QRectF& area, double degrees) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const double c = std::abs(std::cos(radians));
    const double s = std::abs(std::sin(radians));
    const double scale = std::min(area.width() / (model.width() * c + model.height() * s),
                                  area.height() / (model.width() * s + model.height() * c));
    QTransform t;
    t.translate(area.center().x(), area.center().y());
    t.rotate(degrees);
    t.scale(scale, scale);
    t.translate(-model.center().x(), -model.center().y());
    return t;
}

void DrawCaliperPhoto(QPainter& painter, const QRect& area) {
    DrawPhotoBackdrop(painter, area);

    const CaliperShape caliper(18.0);
    const double r = caliper.reading();
    const QRectF model(QPointF(-14.0, -21.0), QPointF(caliper.beamEnd() + r + 2.0, 54.0));

    painter.save();
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(PhotoView(model, QRectF(area).adjusted(8, 6, -8, -6), -6.0));

    DrawShadedCaliper(painter, caliper, LabFont(8, true));
    painter.restore();

    DrawPhotoCaption(painter, area, QStringLiteral("ШТАНГЕНЦИРКУЛЬ"));
}
