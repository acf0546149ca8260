/*
 * Assembles Russian UTF-8 captions by joining fixed fragments with words chosen by instrument,
 * number or flag. Three small lookups supply those words and treat anything but Caliper as the
 * micrometer. Each function that shows a value passes it, with the caller's separator, to
 * InstrumentReadingText and adds the unit itself. Nothing is kept between calls.
 */
#include "ReadingWindowTexts.h"

#include "ReadingPrecision.h"

namespace {

std::string_view InstrumentName(Instrument instrument) {
    return instrument == Instrument::Caliper ? "Штангенциркуль" : "Микрометр";
}

// Lower case, because this form follows a dash in the middle of a title.
std::string_view InstrumentNameInText(Instrument instrument) {
    return instrument == Instrument::Caliper ? "штангенциркуль" : "микрометр";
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

std::string PracticeWindowTitle(Instrument instrument, int taskNumber) {
    std::string title = "Тренировка — ";
    title += InstrumentNameInText(instrument);
    title += ", задание ";
    title += std::to_string(taskNumber);
    return title;
}

std::string ReadingValueText(Instrument instrument, Decimal reading,
                             std::string_view decimalSeparator) {
    return "Отсчёт: " + InstrumentReadingText(instrument, reading, decimalSeparator) + " мм";
}

std::string ReadingDrawingName(Instrument instrument, Decimal reading,
                               std::string_view decimalSeparator, bool readingHidden) {
    std::string name(InstrumentName(instrument));
    // Both branches become one std::string. While hidden, the value is not even formatted, so it
    // cannot slip into the name.
    name += readingHidden
                ? ": отсчёт скрыт"
                : ": " + InstrumentReadingText(instrument, reading, decimalSeparator) + " мм";
    return name;
}

std::string AnswerText(Instrument instrument, Decimal answer, std::string_view decimalSeparator) {
    return "Ответ: " + InstrumentReadingText(instrument, answer, decimalSeparator) + " мм";
}

std::string PracticePrompt(bool zeroError, bool zeroShown) {
    // Without a zero error zeroShown has no effect: (false, true) still gives the plain prompt.
    if (!zeroError)
        return "Прочитайте отсчёт и запишите его с точностью прибора.";
    if (zeroShown)
        return "Прибор закрыт: это его нуль. Запомните отсчёт и отожмите «Нуль прибора», чтобы "
               "увидеть измерение.";
    return "Запишите измерение с поправкой на нуль прибора («Нуль прибора» покажет его снова).";
}
