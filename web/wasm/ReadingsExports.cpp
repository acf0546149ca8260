// The functions the page calls. Strings cross as (pointer, length): the name
// as the UTF-16 code units of the name box, so a lone surrogate reaches the
// names library exactly as the desktop window's does; texts come back as
// NUL-terminated UTF-8 that stays valid until the next call.

#include "CurrentReadings.h"
#include "LineEnd.h"
#include "NameBytes.h"
#include "ReadingWindowTexts.h"
#include "ReadingsTable.h"
#include "ReturnedText.h"

#include <cstddef>
#include <emscripten/emscripten.h>
#include <string>
#include <string_view>

namespace {

std::u16string_view Utf16(const char16_t* units, std::size_t length) {
    return length == 0 ? std::u16string_view() : std::u16string_view(units, length);
}

} // namespace

extern "C" {

// The lab window's table for a name, as the first press of a fresh run
// fills it: four rows of six cells, cells separated by a TAB, each row ended
// by a line feed. `separator` is the decimal separator, UTF-8.
EMSCRIPTEN_KEEPALIVE const char* NameReadingsTable(const char16_t* name, std::size_t nameLength,
                                                   const char* separator,
                                                   std::size_t separatorLength) {
    RandomGenerator generator(kProgramSeed);
    CurrentReadings& current = Current();
    current.readings = ReadingsOfName(Utf16(name, nameLength), generator);
    current.decimalSeparator.assign(separator, separatorLength);
    ReadingsTable table;
    WriteHeaderColumn(table);
    BuildReadings(current.readings, table, current.decimalSeparator);
    std::string rows;
    AppendTableRows(rows, table);
    return Returned(std::move(rows));
}

// How many code units of the text come before its first line end; all of
// them when it has none. A name is the first line of what was typed or pasted.
EMSCRIPTEN_KEEPALIVE std::size_t FirstLineLength(const char16_t* text, std::size_t length) {
    const std::size_t end = FindLineEnd(Utf16(text, length));
    return end == std::u16string_view::npos ? length : end;
}

// The last name's byte sum S, from which the lesson's module takes the same
// readings (LessonReadingsExports.cpp); exact as a double, as a name's sum
// is far below 2^53.
EMSCRIPTEN_KEEPALIVE double CurrentNameSum() {
    return static_cast<double>(Current().readings.nameSum);
}

// What a reading cell of the grid says of itself: how it opens.
EMSCRIPTEN_KEEPALIVE const char* ReadingCellHelp() {
    return Returned(std::string(kReadingCellHelpText));
}

} // extern "C"
