/*
 * Paints the shaded micrometer, set to 5.78, between the backdrop and the caption, upright and
 * scaled through PhotoView.
 */
#include "InstrumentPhotos.h"
#include "MicrometerPainting.h"
#include "MicrometerShape.h"
#include "PhotoBackdrop.h"
#include "SvgFigure.h"

void DrawMicrometerPhoto(QPainter& painter, const QRect& area) {
    DrawPhotoBackdrop(painter, area);

    const MicrometerShape micrometer(5.78);
    const Rect model{-17.0, -18.0, micrometer.ratchetRight() + 1.0, 37.0};

    painter.save();
    // Keeps the instrument off the backdrop's border; the restore lifts the clip before the
    // caption, which lies below `area`.
    painter.setClipRect(area.adjusted(1, 1, -1, -1));
    PaintSvgFigure(painter, area, [&](Canvas& canvas, const Rect& local) {
        canvas.setTransform(PhotoView(model, local.adjusted(6, 8, -6, -8), 0.0));
        DrawShadedMicrometer(canvas, micrometer, {{9.0, true}, {8.0, true}, {9.0, true}});
    });
    painter.restore();

    DrawPhotoCaption(painter, area, QStringLiteral("МИКРОМЕТР"));
}
