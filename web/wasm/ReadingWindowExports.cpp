// The reading window's part of the page's functions: a length (row 1) or a
// diameter (row 2) of the current readings, measurement 1 to 5, drawn on its
// instrument, its texts and the check of an answer. Texts come back as
// NUL-terminated UTF-8 that stays valid until the next call.

#include "CurrentReadings.h"
#include "ReadableCloseUp.h"
#include "ReadingAnswer.h"
#include "ReadingHint.h"
#include "ReadingPicture.h"
#include "ReadingWindowTexts.h"

#include <algorithm>
#include <cstddef>
#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

std::string gText;

constexpr int kLengthRow = 1;

Instrument InstrumentOfRow(int row) {
    return row == kLengthRow ? Instrument::Caliper : Instrument::Micrometer;
}

Decimal ReadingAt(int row, int measurement) {
    const Readings& readings = Current().readings;
    const auto index = static_cast<std::size_t>(std::clamp(measurement, 1, kMeasurements) - 1);
    return row == kLengthRow ? readings.lengths[index] : readings.diameters[index];
}

} // namespace

extern "C" {

// Whether an instrument holds the reading, then the window's title, the
// value's line, the hint's sum, the drawing's accessible names with the
// value and with it hidden, and the two verdicts, one per line.
EMSCRIPTEN_KEEPALIVE const char* ReadingWindowTexts(int row, int measurement) {
    const Instrument instrument = InstrumentOfRow(row);
    const Decimal reading = ReadingAt(row, measurement);
    const std::string& separator = Current().decimalSeparator;
    gText = InstrumentHolds(instrument, reading) ? "1" : "0";
    for (const std::string& line :
         {ReadingWindowTitle(instrument, measurement), ReadingValueText(reading, separator),
          ReadingHintText(instrument, reading, separator),
          ReadingDrawingName(instrument, reading, separator, false),
          ReadingDrawingName(instrument, reading, separator, true), std::string(kRightAnswerText),
          std::string(kWrongAnswerText)}) {
        gText += '\n';
        gText += line;
    }
    return gText.c_str();
}

// What a reading cell of the grid says of itself: how it opens.
EMSCRIPTEN_KEEPALIVE const char* ReadingCellHelp() {
    gText = kReadingCellHelpText;
    return gText.c_str();
}

// The reading drawn to fill `width` by `height` CSS pixels, as SVG.
EMSCRIPTEN_KEEPALIVE const char* ReadingDrawingSvg(int row, int measurement, double width,
                                                   double height, int hintShown) {
    gText = ReadingSvg(InstrumentOfRow(row), ReadingAt(row, measurement), width, height,
                       hintShown != 0);
    return gText.c_str();
}

// How many pixels a millimetre of the scale takes in the enlarged view of
// that drawing; 0 when nothing is drawn.
EMSCRIPTEN_KEEPALIVE double ReadingCloseUpScale(int row, int measurement, double width,
                                                double height) {
    return DrawReading(InstrumentOfRow(row), ReadingAt(row, measurement), width, height, false)
        .closeUpPixelsPerMm;
}

// How many times a view of `width` by `height` the reading is drawn, so
// that its enlarged scale can be read; the view then pans across it.
EMSCRIPTEN_KEEPALIVE double ReadingReadableZoom(int row, int measurement, double width,
                                                double height) {
    return ReadableZoom(InstrumentOfRow(row), ReadingAt(row, measurement), width, height);
}

// Where across that drawing the reading is read in its enlarged view.
EMSCRIPTEN_KEEPALIVE double ReadingCloseUpFocus(int row, int measurement, double width,
                                                double height) {
    return CloseUpFocus(InstrumentOfRow(row), ReadingAt(row, measurement), width, height);
}

// Whether the student's answer (UTF-8) is the reading.
EMSCRIPTEN_KEEPALIVE int AnswerIsRight(int row, int measurement, const char* answer,
                                       std::size_t answerLength) {
    return AnswerMatchesReading(std::string_view(answer, answerLength), ReadingAt(row, measurement))
               ? 1
               : 0;
}

} // extern "C"
