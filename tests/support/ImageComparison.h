#pragma once

#include <QImage>
#include <gtest/gtest.h>

// Compares two images channel by channel (alpha included) after putting both
// in 8-bit ARGB. Qt converts pixel formats with code it picks by CPU
// features, so a converted pixel may come out one level off; `tolerance` is
// the largest difference per channel that still counts as equal. On failure
// the message names the first pixel outside it and both values there.
testing::AssertionResult ImagesMatch(const QImage& actual, const QImage& expected,
                                     int tolerance = 1);
