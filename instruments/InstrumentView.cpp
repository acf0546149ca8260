/*
 * Shows a reading as a vector drawing of the instrument that can measure it, or as a sentence when
 * there is none. The setters store their values and ask for a repaint; the range is looked up and
 * the drawing built inside each paint. Nothing is cached between paints, so a resize needs no
 * handling of its own.
 */
#include "InstrumentView.h"

#include "InstrumentScales.h"
#include "PaintHelpers.h"
#include "ReadingDrawing.h"

#include <QPaintEvent>
#include <QPainter>
#include <memory>

namespace {

// Null when no range holds the reading, by the same lookups as hasDrawing(), so paintEvent() has a
// sentence to show whenever this gives no drawing.
std::unique_ptr<ReadingDrawing> DrawingOf(Instrument instrument, Decimal reading,
                                          const QRectF& bounds) {
    if (instrument == Instrument::Caliper) {
        // The smallest range that fits is taken: 150.0 mm is drawn on the 0-150 caliper, 150.1 mm
        // on the 0-250 one.
        if (const auto range = CaliperRangeFor(reading))
            return std::make_unique<CaliperDrawing>(reading, *range, bounds);
        return nullptr;
    }
    if (const auto range = MicrometerRangeFor(reading))
        return std::make_unique<MicrometerDrawing>(reading, *range, bounds);
    return nullptr;
}

} // namespace

InstrumentView::InstrumentView(QWidget* parent)
    : QWidget(parent) {
    // Qt leaves the old pixels in place with this set, so paintEvent() has to cover the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void InstrumentView::showReading(Instrument instrument, Decimal reading) {
    instrument_ = instrument;
    reading_ = reading;
    // This only schedules a paint, so setting the reading and the hint together normally costs
    // one.
    update();
}

void InstrumentView::setHintShown(bool shown) {
    if (hintShown_ == shown)
        return;
    hintShown_ = shown;
    update();
}

bool InstrumentView::hasDrawing() const {
    return instrument_ == Instrument::Caliper ? CaliperRangeFor(reading_).has_value()
                                              : MicrometerRangeFor(reading_).has_value();
}

QString InstrumentView::noDrawingText() const {
    if (hasDrawing())
        return {};
    if (instrument_ == Instrument::Caliper)
        return QStringLiteral("Длина больше 1000 мм: её не измерить даже самым большим "
                              "штангенциркулем (0–1000 мм), поэтому прибор не нарисован.");
    return QStringLiteral("Диаметр больше 500 мм: его не измерить даже самым большим "
                          "микрометром (475–500 мм), поэтому прибор не нарисован.");
}

QSize InstrumentView::sizeHint() const {
    return {760, 460};
}

QSize InstrumentView::minimumSizeHint() const {
    return {360, 240};
}

void InstrumentView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // A drawing on white paper, as in the lab picture.
    painter.fillRect(rect(), Qt::white);
    if (const auto drawing = DrawingOf(instrument_, reading_, QRectF(rect()))) {
        drawing->paint(painter, hintShown_);
        return;
    }
    painter.setPen(QColor(20, 20, 20));
    painter.setFont(LabFont(16));
    painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
                     noDrawingText());
}
