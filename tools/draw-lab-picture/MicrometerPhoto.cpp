#include "InstrumentPhotos.h"
#include "PaintHelpers.h"
#include "PhotoStyle.h"

#include <QLinearGradient>
#include <cmath>
#include <numbers>

namespace {

// A 0-25 mm micrometer in millimetres: x along the spindle axis from the
// anvil's face, y down from the axis.
constexpr double kReading = 5.78;
constexpr double kSleeveStart = 40.0;
constexpr double kScaleZero = 42.0; // where the thimble's edge stands at 0 mm
constexpr double kSleeveRadius = 5.2;
constexpr double kThimbleRadius = 8.8;
constexpr double kThimbleLength = 25.0;
constexpr double kSpindleRadius = 3.2;
constexpr double kHubLeft = 30.0;
constexpr int kThimbleDivisions = 50; // one turn moves the spindle 0.5 mm

const QColor kEngraving{25, 25, 30};
const QColor kEdge{70, 74, 80};

double ThimbleEdge() {
    return kScaleZero + kReading;
}

QPainterPath Frame() {
    // A thick U: the anvil's arm on the left, the spindle's hub on the right.
    const QPointF centre(12.0, 7.0);
    const double inner = 18.0;
    const double outer = 28.0;
    QPainterPath path(QPointF(-16.0, -8.0));
    path.lineTo(-6.0, -8.0);
    path.lineTo(-6.0, 7.0);
    path.arcTo(QRectF(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner), 180.0, 180.0);
    path.lineTo(kHubLeft, -8.0);
    path.lineTo(kSleeveStart, -8.0);
    path.lineTo(kSleeveStart, 7.0);
    path.arcTo(QRectF(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer), 0.0, -180.0);
    path.closeSubpath();
    return path;
}

QPainterPath Rod(double left, double right, double radius) {
    QPainterPath path;
    path.addRect(QRectF(QPointF(left, -radius), QPointF(right, radius)));
    return path;
}

QPainterPath Lock() {
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(32.0, -11.0), QPointF(38.0, -7.5)), 0.8, 0.8);
    path.addRoundedRect(QRectF(QPointF(33.8, -16.5), QPointF(36.2, -10.5)), 1.2, 1.2);
    return path.simplified();
}

// Lines on a turning cylinder seen from the side: a line at `angle` from the
// front sits at -R sin(angle) and is visible while it faces the viewer.
void KnurlAround(QPainter& painter, double left, double right, double radius) {
    painter.setPen(PixelPen(QColor(50, 52, 58, 150), 0.7));
    for (int degrees = -84; degrees <= 84; degrees += 12) {
        const double y = -radius * std::sin(degrees * std::numbers::pi / 180.0);
        painter.drawLine(QLineF(left + 0.4, y, right - 0.4, y));
    }
}

void DrawSleeveScale(QPainter& painter) {
    const double edge = ThimbleEdge();
    painter.setPen(PixelPen(kEngraving, 0.9));
    painter.drawLine(QLineF(kSleeveStart + 0.8, 0.0, edge, 0.0)); // datum line
    // Whole millimetres above the datum line, half millimetres below it.
    for (int mm = 0; mm + kScaleZero <= edge; ++mm) {
        const double x = kScaleZero + mm;
        painter.drawLine(QLineF(x, 0.0, x, mm % 5 == 0 ? -2.8 : -2.0));
        if (mm % 5 == 0)
            TextCentredAt(painter, QPointF(x, -3.9), QString::number(mm), LabFont(9, true),
                          kEngraving);
        painter.setPen(PixelPen(kEngraving, 0.9));
    }
    for (double half = 0.5; kScaleZero + half <= edge; half += 1.0)
        painter.drawLine(QLineF(kScaleZero + half, 0.0, kScaleZero + half, 2.0));
}

void DrawThimbleScale(QPainter& painter) {
    const double edge = ThimbleEdge();
    // The hundredths standing at the datum line; numbers grow upwards.
    const double atDatum = std::fmod(kReading, 0.5) * 100.0;
    for (int k = 0; k < kThimbleDivisions; ++k) {
        double turns = (k - atDatum) / kThimbleDivisions;
        turns -= std::round(turns);
        const double angle = turns * 2.0 * std::numbers::pi;
        if (std::cos(angle) < 0.35)
            continue;
        const double y = -kThimbleRadius * std::sin(angle);
        painter.setPen(PixelPen(kEngraving, 0.9));
        painter.drawLine(QLineF(edge + 0.2, y, edge + (k % 5 == 0 ? 3.6 : 2.4), y));
        if (k % 5 == 0 && std::cos(angle) > 0.55)
            TextCentredAt(painter, QPointF(edge + 6.0, y), QString::number(k), LabFont(8, true),
                          kEngraving);
    }
}

} // namespace

void DrawMicrometerPhoto(QPainter& painter, const QRect& area) {
    DrawPhotoBackdrop(painter, area);

    const double edge = ThimbleEdge();
    const double ratchetLeft = edge + kThimbleLength + 2.0;
    const double ratchetRight = ratchetLeft + 10.0;
    const QRectF model(QPointF(-17.0, -18.0), QPointF(ratchetRight + 1.0, 37.0));

    painter.save();
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(PhotoView(model, QRectF(area).adjusted(6, 8, -6, -8), 0.0));

    const QPainterPath thimble = Rod(edge, edge + kThimbleLength, kThimbleRadius);
    const QPainterPath silhouette = Frame()
                                        .united(Rod(-7.0, kHubLeft, kSpindleRadius))
                                        .united(Rod(kSleeveStart, edge, kSleeveRadius))
                                        .united(thimble)
                                        .united(Rod(edge + kThimbleLength, ratchetRight, 5.0))
                                        .united(Lock());
    DrawSoftShadow(painter, silhouette, QPointF(1.6, 2.6));

    // Enamelled frame.
    QLinearGradient enamel(QPointF(-16, -8), QPointF(30, 35));
    enamel.setColorAt(0.0, QColor(150, 156, 164));
    enamel.setColorAt(0.5, QColor(108, 114, 122));
    enamel.setColorAt(1.0, QColor(72, 76, 84));
    painter.setPen(PixelPen(QColor(40, 42, 48), 0.9));
    painter.setBrush(enamel);
    painter.drawPath(Frame());
    TextCentredAt(painter, QPointF(12.0, 29.0), QStringLiteral("0–25 мм   0,01"), LabFont(9, true),
                  QColor(245, 245, 245));

    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(CylinderBrush(-kSpindleRadius, kSpindleRadius, QColor(205, 208, 214)));
    painter.drawPath(Rod(-7.0, 0.0, kSpindleRadius));          // anvil
    painter.drawPath(Rod(kReading, kHubLeft, kSpindleRadius)); // spindle

    painter.setBrush(CylinderBrush(-16.5, -7.5, QColor(150, 150, 158)));
    painter.drawPath(Lock());

    painter.setBrush(CylinderBrush(-kSleeveRadius, kSleeveRadius, QColor(214, 216, 220)));
    painter.drawPath(Rod(kSleeveStart, edge, kSleeveRadius));
    DrawSleeveScale(painter);

    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(CylinderBrush(-kThimbleRadius, kThimbleRadius, QColor(212, 214, 218)));
    painter.drawPath(thimble);
    // The bevelled edge that carries the graduations.
    painter.fillRect(QRectF(QPointF(edge, -kThimbleRadius), QPointF(edge + 0.8, kThimbleRadius)),
                     QColor(90, 92, 98, 90));
    DrawThimbleScale(painter);
    KnurlAround(painter, edge + 14.0, edge + kThimbleLength, kThimbleRadius);

    painter.setPen(PixelPen(kEdge, 0.8));
    painter.setBrush(CylinderBrush(-3.4, 3.4, QColor(190, 192, 198)));
    painter.drawPath(Rod(edge + kThimbleLength, ratchetLeft, 3.4));
    painter.setBrush(CylinderBrush(-5.0, 5.0, QColor(190, 192, 198)));
    QPainterPath ratchet;
    ratchet.addRoundedRect(QRectF(QPointF(ratchetLeft, -5.0), QPointF(ratchetRight, 5.0)), 1.5,
                           1.5);
    painter.drawPath(ratchet);
    KnurlAround(painter, ratchetLeft, ratchetRight, 5.0);
    painter.restore();

    DrawPhotoCaption(painter, area, QStringLiteral("МИКРОМЕТР"));
}
