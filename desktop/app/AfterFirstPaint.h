#pragma once

#include <functional>

class QWidget;

// Calls `call` once, after `window` has first been painted on the screen:
// from the event loop, behind whatever else is already waiting there. The
// window must have its native window (winId()) by then.
void CallAfterFirstPaint(QWidget* window, std::function<void()> call);
