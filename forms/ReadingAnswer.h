#pragma once

#include "Readings.h"

#include <QStringView>

// Whether what a student typed is the reading they were shown: the same
// number, its fraction after a comma or a full stop, with or without trailing
// zeros (31,4 = 31.4 = 31,40; 31 is right for 31.0), spaces around it and an
// optional "мм" after it. Readings are never negative.
bool AnswerMatchesReading(QStringView answer, Decimal reading);
