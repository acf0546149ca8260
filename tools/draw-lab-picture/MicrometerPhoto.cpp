#include "InstrumentPhotos.h"
#include "MicrometerPainting.h"
#include "MicrometerShape.h"
#include "PaintHelpers.h"
#include "PhotoStyle.h"

void DrawMicrometerPhoto(QPainter& painter, const QRect& area) {
    DrawPhotoBackdrop(painter, area);

    const MicrometerShape micrometer(5.78);
    const QRectF model(QPointF(-17.0, -18.0), QPointF(micrometer.ratchetRight() + 1.0, 37.0));

    painter.save();
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setWorldTransform(PhotoView(model, QRectF(area).adjusted(6, 8, -6, -8), 0.0));
    DrawShadedMicrometer(painter, micrometer,
                         {LabFont(9, true), LabFont(8, true), LabFont(9, true)});
    painter.restore();

    DrawPhotoCaption(painter, area, QStringLiteral("МИКРОМЕТР"));
}
