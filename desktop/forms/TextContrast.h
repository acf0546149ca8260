#pragma once

#include <QColor>

// The contrast ratio of two opaque colours as the accessibility guidelines
// define it, from relative luminance: 1 for equal colours up to 21 for black
// on white.
double ContrastRatio(const QColor& a, const QColor& b);

// Text drawn on a background colour the design fixes: the desktop's text
// colour where it reads well there (4.5:1 or more), black otherwise, so that
// a dark scheme's light text does not vanish on a light fixed colour.
QColor ReadableTextColour(const QColor& text, const QColor& background);

// The colour of a verdict on a background: green when the answer is right,
// red when not, each dark on a light background and light on a dark one, so
// that it reads 4.5:1 or more in either scheme. The verdict's text carries
// a symbol too, never the colour alone.
QColor VerdictColour(bool right, const QColor& background);
