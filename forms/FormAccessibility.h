#pragma once

// Screen readers take a top-level plain QWidget for a filler; the forms are
// windows, and are announced by their captions as such once this is
// installed. Safe to call more than once.
void InstallFormAccessibility();
