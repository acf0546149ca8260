#pragma once

#include <QString>

// The error box's text: the message, with a full stop added when it is not
// empty and its last character comes after the full stop in the character
// table (a letter, digit, slash, colon or question mark, but not '.', '!',
// ',', ')' or a space).
QString ErrorBoxText(const QString& message);

// A modal error box over the whole application, kept above every window of
// the program while it is up: error icon, OK only.
void ShowErrorBox(const QString& caption, const QString& message);
