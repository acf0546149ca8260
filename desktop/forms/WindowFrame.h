#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// The windows were designed with the size and position of their outer frame,
// while Qt sizes and places the client area. The program therefore asks the
// window manager, before the first window is shown, what frame it will draw,
// and takes that frame off the design: the window then appears at its final
// size. The program's windows are all top-level windows with the same
// decorations, so one answer serves them all.

// The windows' outer frames as designed. The name window is centred with
// its size when the program starts; the lab window returns to its frame when
// restored from maximised.
inline constexpr QRect kNameWindowFrame(413, 406, 534, 277);
inline constexpr QRect kLabWindowFrame(326, 146, 870, 500);

// The frame the design assumed: a classic one, with a 4-pixel border all
// round and a 19-pixel caption bar. It stands in where no window manager
// says what it draws (none running, Wayland, offscreen).
inline constexpr QMargins kClassicFrame(4, 23, 4, 4);

// Asks the window manager what frame it will draw around `window`, in the
// state the window is in (a maximised window may get another), and returns
// without waiting: the window manager answers while the program goes on.
// Asking creates the native window, unmapped, so its flags must be final.
// The first question of the run is the only one asked.
void AskWindowFrame(QWidget* window);

// The frame the window manager draws around the program's windows: the
// answer to the run's question, asked here about `window` if it has not been
// yet. The answer is waited for a bounded time, and kClassicFrame stands in
// where none comes.
QMargins WindowFrameMargins(QWidget* window);

// Sizes and places `window` so that its outer frame is `frame`. A window
// that has no native window yet gets none: it is made, with this size and
// place, when the window is first shown.
void SetOuterFrame(QWidget* window, const QRect& frame);
