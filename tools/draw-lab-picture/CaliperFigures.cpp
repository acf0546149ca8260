#include "CaliperFigures.h"

#include "CaliperPainting.h"
#include "CaliperShape.h"
#include "PaintHelpers.h"

#include <QStringList>

namespace {

// Hatching as on a section: the measured cylinder seen end on.
void DrawSectionedCircle(QPainter& painter, QPointF centre, double radius) {
    QPainterPath circle;
    circle.addEllipse(centre, radius, radius);
    painter.save();
    painter.setBrush(Qt::white);
    painter.setPen(PixelPen(kDrawingInk, 1.2));
    painter.drawPath(circle);
    painter.setClipPath(circle, Qt::IntersectClip);
    painter.setPen(PixelPen(kDrawingInk, 0.7));
    for (double d = -2.0 * radius; d <= 2.0 * radius; d += 2.2)
        painter.drawLine(QPointF(centre.x() + d - radius, centre.y() + radius),
                         QPointF(centre.x() + d + radius, centre.y() - radius));
    painter.restore();
}

void DrawFigureLetter(QPainter& painter, const QRect& area, const QString& letter) {
    painter.save();
    painter.resetTransform();
    painter.setFont(LabFont(16, true));
    painter.setPen(kDrawingInk);
    painter.drawText(QRect(area.left(), area.bottom() - 18, area.width(), 20),
                     Qt::AlignHCenter | Qt::AlignBottom, letter);
    painter.restore();
}

} // namespace

void DrawCaliperOverview(QPainter& painter, const QRect& area) {
    const CaliperShape caliper(30.0);
    const double r = caliper.reading();
    const QRectF drawingArea(area.left(), area.top(), area.width(), area.height() - 22);
    const QRectF model(QPointF(-26.0, -27.0), QPointF(caliper.beamEnd() + r + 8.0, 54.0));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(FitMillimetres(model, drawingArea));
    DrawSectionedCircle(painter, QPointF(r / 2.0, 34.0), r / 2.0);
    DrawOutlinedCaliper(painter, caliper, LabFont(10));

    Callout(painter, QPointF(165.0, 2.5), QPointF(172.0, -15.0), 1);
    Callout(painter, QPointF(r + 51.0, -1.0), QPointF(r + 60.0, -15.0), 2);
    Callout(painter, QPointF(-4.0, 34.0), QPointF(-20.0, 38.0), 3);
    Callout(painter, QPointF(-3.5, -8.0), QPointF(-18.0, -17.0), 4);
    Callout(painter, caliper.vernierPlate(), QPointF(r + 26.0, 36.0), 5);
    Callout(painter, caliper.lockScrewTop(), QPointF(r + 40.0, -20.0), 6);
    Callout(painter, caliper.depthRodEnd() - QPointF(4.0, 0.0),
            QPointF(caliper.beamEnd() + r - 8.0, 26.0), 7);
    painter.restore();

    DrawFigureLetter(painter, area, QStringLiteral("а"));
}

void DrawVernierCloseUp(QPainter& painter, const QRect& area) {
    const CaliperShape caliper(23.4);
    const QRectF inset(area.left() + 40, area.top() + 2, 330, area.height() - 26);
    const QRectF model(QPointF(13.0, 0.5), QPointF(63.0, 20.5));

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(inset);
    painter.setWorldTransform(FitMillimetres(model, inset));
    DrawOutlinedCaliper(painter, caliper, LabFont(13));

    // The vernier line that meets a main-scale line gives the tenths.
    const int coinciding = 4;
    const double x = caliper.reading() + coinciding * CaliperShape::kVernierDivision;
    painter.setPen(PixelPen(kMarkedLine, 2.2));
    painter.drawLine(QLineF(x, CaliperShape::kScaleEdge - 2.2, x, CaliperShape::kScaleEdge + 2.4));
    painter.setPen(PixelPen(kMarkedLine, 2.2));
    painter.drawLine(QLineF(23.0, CaliperShape::kScaleEdge - 2.2, 23.0, CaliperShape::kScaleEdge));
    painter.restore();

    painter.save();
    painter.setPen(PixelPen(kDrawingInk, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(inset.adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.restore();

    painter.save();
    painter.setFont(LabFont(14));
    painter.setPen(kDrawingInk);
    const QStringList lines{
        QStringLiteral("Отсчёт при цене деления нониуса 0,1 мм:"),
        QStringLiteral("целые миллиметры по основной шкале"),
        QStringLiteral("до нулевого штриха нониуса — 23 мм;"),
        QStringLiteral("с делением шкалы совпал 4-й штрих"),
        QStringLiteral("нониуса — 4 · 0,1 мм = 0,4 мм;"),
        QStringLiteral("L = 23 + 0,4 = 23,4 мм."),
    };
    int y = static_cast<int>(inset.top()) + 14;
    for (const QString& line : lines) {
        painter.drawText(QPoint(static_cast<int>(inset.right()) + 16, y), line);
        y += 18;
    }
    painter.restore();

    DrawFigureLetter(painter, area, QStringLiteral("б"));
}
