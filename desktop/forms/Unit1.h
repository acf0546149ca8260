#pragma once

#include "ui_Unit1.h"

#include <QWidget>

// The name-entry window, the first the student sees. Its button opens the lab
// window, fills the grid with the readings derived from the typed name, and
// hides this window. Its controls, like those of every form, are public.
class TForm1 : public QWidget, public Ui::TForm1 {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

public slots:
    void Button1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool buttonPressed_ = false;
};

extern TForm1* Form1;
