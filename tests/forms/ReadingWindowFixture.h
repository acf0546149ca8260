#pragma once

#include "FormsFixture.h"
#include "ReadingWindow.h"
#include "StringGrid.h"

#include <QString>

// The lab window filled from a student's name by the name window's button,
// active, its grid focused and in view.
class ReadingWindowTest : public FormsTest {
protected:
    void SetUp() override;

    // The reading window the lab window opened; null before it opened one.
    static ReadingWindow* readingWindow();

    // Opens the reading window on a cell as a double-click does, and waits
    // until it is active.
    [[nodiscard]] bool openOnCell(int col, int row);

    // The cell's text as the grid shows it, without the padding.
    QString cellText(int col, int row) const;

    StringGrid* grid_ = nullptr;
};

// Waits until the window is the active one, whose focused widget gets the
// keys.
[[nodiscard]] bool IsActive(QWidget* window);

// A double click at the position, with the clicks around it.
void DoubleClickAt(QWidget* widget, QPoint position);

// The readings of this name: lengths 31,4 31,1 31,7 31,7 31,4, diameters
// 31,02 31,01 31 31,07 31,04.
inline const QString kStudentName = QStringLiteral("Петров Николай");
