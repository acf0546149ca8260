#pragma once

// Clears what a user's desktop settings put into the environment (scale
// factors, font DPI, style and platform theme overrides, the desktop's name
// that picks a theme plugin), so that a widget test sees Qt's own defaults
// wherever it runs. Call it before the QApplication exists.
void PinTestDesktop();
