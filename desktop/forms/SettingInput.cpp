/*
 * Turns mouse and key events into changes of an InstrumentSetting. It filters the events of two
 * widgets: the view supplies the mouse, the scroller the keys, and a left press gives the scroller
 * the focus so that the keys work after it. With no setting every event passes through untouched.
 * moved() is emitted only when the value differs after the event.
 */
#include "SettingInput.h"

#include "InstrumentScrollArea.h"
#include "InstrumentSetting.h"
#include "InstrumentView.h"

#include <QKeyEvent>
#include <QMouseEvent>

SettingInput::SettingInput(InstrumentScrollArea* scroller, InstrumentView* view, QObject* parent)
    : QObject(parent)
    , scroller_(scroller)
    , view_(view) {
    view_->installEventFilter(this);
    scroller_->installEventFilter(this);
}

// The pointer is kept but not owned: the setting must outlive its use here, or be replaced by null
// first.
void SettingInput::setSetting(InstrumentSetting* setting) {
    setting_ = setting;
}

// True stops the event here; false lets it go on to the watched widget.
bool SettingInput::eventFilter(QObject* watched, QEvent* event) {
    if (setting_ == nullptr) {
        return false;
    }
    if (watched == view_) {
        return dragEvent(event);
    }
    if (watched == scroller_) {
        return keyEvent(event);
    }
    return false;
}

bool SettingInput::dragEvent(QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // In the drawing's own pixels, which the lesson converts by its scale.
    const QPointF at = mouse->position();
    const Decimal before = setting_->value();
    if (type == QEvent::MouseButtonPress) {
        if (mouse->button() != Qt::LeftButton) {
            return false;
        }
        scroller_->setFocus(Qt::MouseFocusReason);
        setting_->beginDrag(at.x(), at.y(), view_->width(), view_->height());
    } else if (type == QEvent::MouseMove) {
        // A move that the setting does not take as part of a drag goes on to the view.
        if (!setting_->dragTo(at.x(), at.y())) {
            return false;
        }
    } else {
        if (mouse->button() != Qt::LeftButton || !setting_->isDragging()) {
            return false;
        }
        // The release may come at a point no move event reported, so its position is applied
        // before the drag ends.
        setting_->dragTo(at.x(), at.y());
        setting_->endDrag();
    }
    if (!(setting_->value() == before)) {
        emit moved();
    }
    return true;
}

bool SettingInput::keyEvent(QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Ctrl+Left, for one, is passed on. Arrows on the keypad carry KeypadModifier and are
    // accepted, but not together with Shift.
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) {
        return false;
    }
    const Decimal before = setting_->value();
    switch (key->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up:
        setting_->step(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Down:
        setting_->step(-1);
        break;
    case Qt::Key_PageUp:
        setting_->stepPage(1);
        break;
    case Qt::Key_PageDown:
        setting_->stepPage(-1);
        break;
    case Qt::Key_Home:
        setting_->toLowest();
        break;
    case Qt::Key_End:
        setting_->toHighest();
        break;
    default:
        return false;
    }
    if (!(setting_->value() == before)) {
        emit moved();
    }
    // Handled even if the value stayed put, as when End is pressed twice; otherwise the key would
    // go on to the scroller.
    return true;
}
