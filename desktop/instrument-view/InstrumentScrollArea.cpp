#include "InstrumentScrollArea.h"

#include "InstrumentView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>

InstrumentScrollArea::InstrumentScrollArea(QWidget* parent)
    : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

InstrumentView* InstrumentScrollArea::drawing() const {
    return qobject_cast<InstrumentView*>(widget());
}

void InstrumentScrollArea::showReading(Instrument instrument, Decimal reading, Jaws jaws) {
    if (InstrumentView* view = drawing()) {
        view->showReading(instrument, reading, jaws);
        fitDrawing(true);
    }
}

void InstrumentScrollArea::redrawReading(Instrument instrument, Decimal reading, Jaws jaws) {
    if (InstrumentView* view = drawing()) {
        view->showReading(instrument, reading, jaws);
        fitDrawing(false);
    }
}

void InstrumentScrollArea::setSettingMode(bool setting) {
    settingMode_ = setting;
    fitDrawing(false);
}

void InstrumentScrollArea::fitDrawing(bool newReading) {
    InstrumentView* view = drawing();
    if (view == nullptr) {
        return;
    }
    // Sized on the whole view, scroll bars or not, so that showing them
    // changes nothing.
    const QSize area = maximumViewportSize();
    const double zoom = view->readableZoom(area);
    panned_ = zoom > 1.0;
    const QSize size = panned_ ? QSize(static_cast<int>(std::ceil(area.width() * zoom)),
                                       static_cast<int>(std::ceil(area.height() * zoom)))
                               : area;
    // A drawing that fits has no bars: left on from a larger one, they
    // would make it scroll by their own width.
    const Qt::ScrollBarPolicy bars = panned_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(bars);
    setVerticalScrollBarPolicy(bars);
    if (settingMode_) {
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setCursor(Qt::PointingHandCursor);
    } else if (panned_) {
        setFocusPolicy(Qt::StrongFocus);
        viewport()->setCursor(Qt::OpenHandCursor);
    } else {
        if (hasFocus()) {
            focusNextChild();
        }
        setFocusPolicy(Qt::NoFocus);
        viewport()->unsetCursor();
    }
    panPending_ = panPending_ || newReading || size != view->size();
    view->resize(size);
    // Until the view is shown its scroll bars have no range to pan in.
    if (panPending_ && isVisible()) {
        panToReading();
    }
}

void InstrumentScrollArea::panToReading() {
    panPending_ = false;
    const InstrumentView* view = drawing();
    if (view == nullptr || !panned_) {
        return;
    }
    // The place the reading is read in the middle across, and the enlarged
    // view, at the foot of the drawing, in view.
    horizontalScrollBar()->setValue(
        static_cast<int>(std::lround(view->closeUpFocus() - viewport()->width() / 2.0)));
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QSize InstrumentScrollArea::sizeHint() const {
    const InstrumentView* view = drawing();
    return view != nullptr ? view->sizeHint() : QScrollArea::sizeHint();
}

QSize InstrumentScrollArea::minimumSizeHint() const {
    const InstrumentView* view = drawing();
    return view != nullptr ? view->minimumSizeHint() : QScrollArea::minimumSizeHint();
}

bool InstrumentScrollArea::event(QEvent* event) {
    // The window's Left and Right step between measurements; a drawing that
    // has the focus keeps the arrows for panning.
    if (event->type() == QEvent::ShortcutOverride && (panned_ || settingMode_)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                           key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
        if (arrow && key->modifiers() == Qt::NoModifier) {
            event->accept();
            return true;
        }
    }
    return QScrollArea::event(event);
}

void InstrumentScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    fitDrawing(false);
}

void InstrumentScrollArea::showEvent(QShowEvent* event) {
    QScrollArea::showEvent(event);
    if (panPending_) {
        panToReading();
    }
}

void InstrumentScrollArea::mousePressEvent(QMouseEvent* event) {
    if (!panned_ || settingMode_ || event->button() != Qt::LeftButton) {
        QScrollArea::mousePressEvent(event);
        return;
    }
    // In the viewport's coordinates, which stay put while the drawing moves.
    dragFrom_ = event->position().toPoint();
    viewport()->setCursor(Qt::ClosedHandCursor);
    event->accept();
}

void InstrumentScrollArea::mouseMoveEvent(QMouseEvent* event) {
    if (!dragFrom_) {
        QScrollArea::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint by = at - *dragFrom_;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - by.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - by.y());
    dragFrom_ = at;
    event->accept();
}

void InstrumentScrollArea::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragFrom_ || event->button() != Qt::LeftButton) {
        QScrollArea::mouseReleaseEvent(event);
        return;
    }
    dragFrom_.reset();
    if (panned_ && !settingMode_) {
        viewport()->setCursor(Qt::OpenHandCursor);
    }
    event->accept();
}
