#pragma once

#include <QStringList>

class QWidget;

// What a .ui file cannot say in the units the windows were designed in, it
// says through dynamic properties, and ApplyFormDesign puts into effect:
//
//   fontPixelSize (int)  the widget's font height in pixels; the face is
//                        the one named in the .ui or, where that is not
//                        installed, the first of its FaceFamilies that is
//   autoSize (bool)      a label that takes the size of its text when it
//                        is shown
//
// A single-line edit box's height always follows its font: the font's line
// height plus its border and margins, 8 pixels.
//
// Call it once, right after setupUi.
void ApplyFormDesign(QWidget* form);

// The design face first, then the faces Debian ships that stand in for it
// (fonts-liberation, fonts-dejavu-core, fonts-urw-base35), so the windows look the same
// whether or not the design face is installed.
QStringList FaceFamilies(const QString& face);
