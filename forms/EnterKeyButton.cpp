/*
 * A push button that Return and Enter click as well, with no modifier held but the keypad's own;
 * other keys keep QPushButton's handling.
 */
#include "EnterKeyButton.h"

#include <QKeyEvent>

EnterKeyButton::EnterKeyButton(QWidget* parent)
    : QPushButton(parent)
{
}

void EnterKeyButton::keyPressEvent(QKeyEvent* event)
{
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            click();
            event->accept();
            return;
        }
    }
    QPushButton::keyPressEvent(event);
}
