#pragma once

// Screen readers take a plain QWidget for a filler. Once this is installed,
// the forms are windows, announced by their captions as such, and the
// reading window's drawing is a picture, named by its reading. Safe to call
// more than once.
void InstallFormAccessibility();
