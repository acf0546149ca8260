/*
 * Composes the reading window's title, value line and accessible name from the instrument's name,
 * its measured quantity and the reading as ReadingText writes it.
 */
#include "ReadingWindowTexts.h"

namespace {

std::string_view InstrumentName(Instrument instrument) {
    return instrument == Instrument::Caliper ? "Штангенциркуль" : "Микрометр";
}

std::string_view QuantityName(Instrument instrument) {
    return instrument == Instrument::Caliper ? "длина" : "диаметр";
}

} // namespace

std::string ReadingWindowTitle(Instrument instrument, int measurement) {
    std::string title(InstrumentName(instrument));
    title += " — ";
    title += QuantityName(instrument);
    title += ", измерение ";
    title += std::to_string(measurement);
    return title;
}

std::string ReadingValueText(Decimal reading, std::string_view decimalSeparator) {
    return "Отсчёт: " + ReadingText(reading, decimalSeparator) + " мм";
}

std::string ReadingDrawingName(Instrument instrument, Decimal reading,
                               std::string_view decimalSeparator, bool readingHidden) {
    std::string name(InstrumentName(instrument));
    // While the reading is hidden its number is never put into the name, so a screen reader can't
    // give away the answer the student is to find.
    name +=
        readingHidden ? ": отсчёт скрыт" : ": " + ReadingText(reading, decimalSeparator) + " мм";
    return name;
}
