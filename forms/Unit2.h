#pragma once

#include "ui_Unit2.h"

#include <QWidget>

// The lab window: the heading, the picture of the instruments with the
// instruction, and the grid of readings. Created hidden; the name window's
// button shows it maximised and fills the grid. Closing it ends the program.
class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void updateHeadingColour();
    void keepGridInView();

    bool designApplied_ = false;
    void FormCreate();
    void FormClose();
};

extern TForm2* Form2;
