/*
 * Composes the picture on one painter, with positions from the layout constants. The frames fill
 * their whole rectangles with white, so each must be painted before the figures or panel inside
 * it.
 */
#include "LabPicture.h"

#include "Bevels.h"
#include "CaliperFigures.h"
#include "InstructionPanel.h"
#include "InstrumentPhotos.h"
#include "PictureLayout.h"

#include <QPainter>

QImage DrawLabPicture() {
    QImage image(layout::kPicture, QImage::Format_RGB32);
    image.fill(layout::kBackground);
    // 96 / 0.0254 is about 3779.5 dots per metre, rounded up.
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);

    DrawRaisedFrame(painter, layout::kFiguresFrame);
    DrawCaliperOverview(painter, layout::kOverviewFigure);
    DrawVernierCloseUp(painter, layout::kCloseUpFigure);
    DrawCaliperPhoto(painter, layout::kCaliperPhoto);
    DrawMicrometerPhoto(painter, layout::kMicrometerPhoto);

    DrawRaisedFrame(painter, layout::kInstructionFrame);
    DrawInstructionPanel(painter, layout::kInstructionPanel);
    return image;
}
