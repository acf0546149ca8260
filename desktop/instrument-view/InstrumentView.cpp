/*
 * Keeps one reading and draws it lazily: the setters store state and drop the cached picture, and
 * drawIfStale() rebuilds the picture and its parsed SVG together when the widget is next painted
 * or picture() is called. Const calls can therefore draw, which is why the cache is mutable.
 * hasDrawing(), the zoom and the focus work from the reading without touching the cache.
 */
#include "InstrumentView.h"

#include "ReadableCloseUp.h"
#include "SvgPainting.h"

#include <QPaintEvent>
#include <QPainter>

InstrumentView::InstrumentView(QWidget* parent)
    : QWidget(parent) {
    // Qt does not clear the background of an opaque widget, so paintEvent() has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void InstrumentView::redraw() {
    picture_.reset();
    update();
}

void InstrumentView::showReading(Instrument instrument, Decimal reading, Jaws jaws) {
    instrument_ = instrument;
    reading_ = reading;
    jaws_ = jaws;
    redraw();
}

void InstrumentView::setHintShown(bool shown) {
    if (hintShown_ == shown) {
        return;
    }
    hintShown_ = shown;
    redraw();
}

bool InstrumentView::hasDrawing() const {
    return InstrumentHolds(instrument_, reading_);
}

QString InstrumentView::noDrawingText() const {
    if (hasDrawing()) {
        return {};
    }
    return QString::fromStdString(NoInstrumentSentence(instrument_));
}

// The reference points into the cache: a later redraw(), or a redrawing after a resize, ends its
// use.
const ReadingPicture& InstrumentView::picture() const {
    drawIfStale();
    return *picture_;
}

double InstrumentView::readableZoom(QSize area) const {
    return ReadableZoom(instrument_, reading_, area.width(), area.height());
}

double InstrumentView::closeUpFocus() const {
    return CloseUpFocus(instrument_, reading_, width(), height());
}

void InstrumentView::drawIfStale() const {
    // A resize does not reset the picture, so the size it was drawn for is compared as well.
    if (!picture_ || pictureSize_ != size()) {
        picture_ = DrawReading(instrument_, reading_, width(), height(), hintShown_, jaws_);
        pictureSize_ = size();
        InstallLetteringFamilies();
        renderer_.load(QByteArray::fromStdString(picture_->svg));
    }
}

QSize InstrumentView::sizeHint() const {
    // High enough for the enlarged caliper scale to read at 12 px per mm
    // (ReadableCloseUp.h) while the window shows the most below the drawing:
    // a practice task's prompt, answer, verdict and score, and the row of
    // practice's own controls.
    return {760, 690};
}

QSize InstrumentView::minimumSizeHint() const {
    return {360, 240};
}

void InstrumentView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawIfStale();
    renderer_.render(&painter, QRectF(rect()));
}
