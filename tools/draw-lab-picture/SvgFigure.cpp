/*
 * Runs a drawing callback on a canvas that fills an in-memory SVG document, then paints the
 * finished SVG at the figure's place in the picture.
 */
#include "SvgFigure.h"

#include "Lettering.h"
#include "SvgDocument.h"
#include "SvgPainting.h"

void PaintSvgFigure(QPainter& painter, const QRect& area,
                    const std::function<void(Canvas& canvas, const Rect& local)>& draw) {
    SvgDocument document(area.width(), area.height(), LetteringFamilyList());
    Canvas canvas(document);
    draw(canvas,
         Rect{0.0, 0.0, static_cast<double>(area.width()), static_cast<double>(area.height())});
    PaintSvg(painter, document.svg(), QRectF(area));
}
