#pragma once

#include <QPushButton>

// A push button that Enter (Return or the keypad's Enter) presses as well as
// Space, as the buttons of a classic form do. QPushButton only takes Enter
// when it is a dialog's (auto)default button, which would also draw it with
// the default button's frame. Space with Alt, Ctrl or Super does not press it.
class EnterKeyButton : public QPushButton {
    Q_OBJECT

public:
    explicit EnterKeyButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
