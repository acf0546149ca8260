#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

// Where the picture's parts sit. The window lays its own widgets over the
// picture (the heading above y = 88, the readings grid above the instruction
// frame), so those areas hold nothing but background.
namespace layout {

inline constexpr QSize kPicture{1280, 770};
inline const QColor kBackground{166, 202, 240};

inline constexpr QRect kFiguresFrame{24, 88, 695, 639};
inline constexpr QRect kInstructionFrame{760, 240, 489, 487};
// Centred in its frame with 40 px on every side.
inline constexpr QRect kInstructionPanel{800, 280, 409, 407};

// Inside the figures frame, top to bottom.
inline constexpr QRect kOverviewFigure{34, 98, 674, 222}; // а: the whole caliper
inline constexpr QRect kCloseUpFigure{34, 326, 674, 136}; // б: reading the scales
inline constexpr QRect kCaliperPhoto{36, 478, 350, 214};
inline constexpr QRect kMicrometerPhoto{396, 478, 310, 214};

} // namespace layout
