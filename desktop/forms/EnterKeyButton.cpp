#include "EnterKeyButton.h"

#include <QKeyEvent>

EnterKeyButton::EnterKeyButton(QWidget* parent)
    : QPushButton(parent) {}

void EnterKeyButton::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            event->accept();
            return;
        }
    }
    // Alt+Space is the window menu's, and Ctrl or Super with Space belong to
    // the desktop or an input method: none of them presses the button.
    constexpr Qt::KeyboardModifiers kNotForTheButton =
        Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    if (event->key() == Qt::Key_Space && (event->modifiers() & kNotForTheButton)) {
        event->ignore();
        return;
    }
    QPushButton::keyPressEvent(event);
}
