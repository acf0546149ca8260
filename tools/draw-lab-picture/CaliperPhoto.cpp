#include "CaliperShape.h"
#include "InstrumentPhotos.h"
#include "PaintHelpers.h"
#include "PhotoStyle.h"

#include <cmath>
#include <numbers>

namespace {

const QColor kEngraving{30, 32, 36};
const QColor kEdge{85, 90, 98};

void Engrave(QPainter& painter, const QList<CaliperShape::Graduation>& graduations) {
    painter.setPen(PixelPen(kEngraving, 0.8));
    for (const auto& g : graduations)
        painter.drawLine(g.line);
    for (const auto& g : graduations)
        if (!g.label.isEmpty())
            TextCentredAt(painter, g.labelAt, g.label, LabFont(8, true), kEngraving);
}

void Knurl(QPainter& painter, const QRectF& area, double pitch) {
    painter.save();
    painter.setPen(PixelPen(QColor(60, 60, 66, 170), 0.7));
    for (double x = area.left() + pitch / 2; x < area.right(); x += pitch)
        painter.drawLine(QLineF(x, area.top() + 0.3, x, area.bottom() - 0.3));
    painter.restore();
}

} // namespace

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
    const QRectF model(QPointF(-14.0, -21.0), QPointF(CaliperShape::kBeamEnd + r + 2.0, 54.0));

    painter.save();
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(PhotoView(model, QRectF(area).adjusted(8, 6, -8, -6), -6.0));

    const QPainterPath fixedPart =
        caliper.beam().united(caliper.fixedOutsideJaw()).united(caliper.fixedInsideJaw());
    const QPainterPath silhouette = fixedPart.united(caliper.slider())
                                        .united(caliper.depthRod())
                                        .united(caliper.thumbGrip())
                                        .united(caliper.lockScrew());
    DrawSoftShadow(painter, silhouette, QPointF(2.2, 3.2));

    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(SteelBrush(QPointF(0, 6.5), QPointF(0, 9.5)));
    painter.drawPath(caliper.depthRod());

    painter.setBrush(SteelBrush(QPointF(-12, -19), QPointF(2, 52), 4));
    painter.drawPath(caliper.fixedOutsideJaw().united(caliper.fixedInsideJaw()));
    painter.setBrush(SteelBrush(QPointF(0, 0), QPointF(0, CaliperShape::kBeamWidth)));
    painter.drawPath(caliper.beam());
    Engrave(painter, caliper.mainScale());

    // The window's recess throws a thin shadow on the beam below its upper edge.
    const QRectF window = caliper.sliderWindow().boundingRect();
    painter.fillRect(QRectF(window.left(), window.top(), window.width(), 0.9),
                     QColor(40, 40, 50, 110));

    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(SteelBrush(QPointF(r + 40, 21.0), QPointF(r + 36, 24.0), 20));
    painter.drawPath(caliper.thumbGrip());
    Knurl(painter, caliper.thumbGrip().boundingRect(), 1.2);
    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(SteelBrush(QPointF(r, -2.5), QPointF(r + 6, 24.0), 8));
    painter.drawPath(caliper.slider());
    Engrave(painter, caliper.vernierScale());

    painter.setPen(PixelPen(QColor(50, 50, 56), 0.8));
    painter.setBrush(CylinderBrush(-8.5, -2.5, QColor(120, 124, 132)));
    painter.drawPath(caliper.lockScrew());
    Knurl(painter, QRectF(QPointF(r + 26.5, -8.5), QPointF(r + 35.5, -4.5)), 0.9);

    // Light catches the top edge of the beam.
    painter.setPen(PixelPen(QColor(255, 255, 255, 200), 1.0));
    painter.drawLine(QLineF(CaliperShape::kBeamStart + 0.5, 0.4, r - 0.3, 0.4));
    painter.drawLine(QLineF(r + 55.5, 0.4, CaliperShape::kBeamEnd - 0.5, 0.4));
    painter.restore();

    DrawPhotoCaption(painter, area, QStringLiteral("ШТАНГЕНЦИРКУЛЬ"));
}
