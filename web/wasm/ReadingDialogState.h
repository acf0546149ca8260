#pragma once

#include "ReadingSession.h"

// The page's reading dialog: the lesson's one session (ReadingSession.h),
// kept here between calls, on the current readings. The page passes the
// student's actions in and shows what its view says.
ReadingSession& Dialog();
