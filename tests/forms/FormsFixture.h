#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <gtest/gtest.h>

class QTemporaryFile;
class QWidget;

// Both windows as the program makes them (Form1, then Form2, which runs its
// FormCreate), with the generator as it is when the program starts.
class FormsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Test failures show texts as text, line breaks and other controls escaped.
void PrintTo(const QString& text, std::ostream* os);

// Shows a window and waits until it is the active one, so that keys reach it.
[[nodiscard]] bool ShowActive(QWidget* window);

// Types text as key presses and releases, one character at a time; unlike
// QTest::keyClicks this works for Cyrillic.
void TypeText(QWidget* widget, const QString& text);

// Presses and releases one key on whichever widget has the focus.
void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// Writes the image as a JPEG into the file, which stays open.
[[nodiscard]] bool WriteJpeg(QTemporaryFile& file, const QImage& image);

// The widget rendered as it is on screen.
QImage Render(QWidget* widget);

inline const QColor kSkyBlue(166, 202, 240);
inline const QColor kRed(255, 0, 0);
