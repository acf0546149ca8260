#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The windows were designed with the size and position of their outer frame,
// while Qt sizes and places the client area. Each window therefore asks the
// window manager, before it is first shown, what frame it will draw, and
// takes that frame off the design: it then appears at its final size.

// The windows' outer frames as designed. The name window is centred with
// its size when the program starts; the lab window returns to its frame when
// restored from maximised.
inline constexpr QRect kNameWindowFrame(413, 406, 534, 277);
inline constexpr QRect kLabWindowFrame(326, 146, 870, 500);

// The frame the design assumed: a classic one, with a 4-pixel border all
// round and a 19-pixel caption bar. It stands in where no window manager
// says what it draws (none running, Wayland, offscreen).
inline constexpr QMargins kClassicFrame(4, 23, 4, 4);

// The frame the window manager will draw around `window`, in the state the
// window is in (a maximised window may get another). Asking creates the
// native window, unmapped; the answer is waited for a bounded time, and
// kClassicFrame stands in where none comes. Once answered, the window
// carries the answer, and asking again costs no wait.
QMargins WindowFrameMargins(QWidget* window);

// Sizes and places `window` so that its outer frame is `frame`.
void SetOuterFrame(QWidget* window, const QRect& frame);
