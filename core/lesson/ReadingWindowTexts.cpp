/*
 * Builds the Russian titles, prompts and explanations for a caliper or micrometer reading. The
 * functions keep no state: each assembles a new string from its arguments and picks words by
 * comparing the instrument with Caliper, so whatever is not a caliper gets the micrometer wording.
 * Measured values pass through InstrumentReadingText, symbols through SymbolText and the zero
 * correction through ZeroCorrectionText, which keeps one notation across all the sentences. Only
 * the explanation formats its constants with ReadingText.
 */
#include "ReadingWindowTexts.h"

#include "ReadingPrecision.h"

namespace {

std::string_view InstrumentName(Instrument instrument) {
    return instrument == Instrument::Caliper ? "Штангенциркуль" : "Микрометр";
}

// The lower-case form, for use after other words, as in the practice title.
std::string_view InstrumentNameInText(Instrument instrument) {
    return instrument == Instrument::Caliper ? "штангенциркуль" : "микрометр";
}

// Nominative case only. PracticePrompt needs the accusative "длину" and spells it out itself.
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
    // While hidden, the reading is not formatted at all, so its value cannot reach assistive
    // technology through this name.
    name += readingHidden
                ? ": отсчёт скрыт"
                : ": " + InstrumentReadingText(instrument, reading, decimalSeparator) + " мм";
    return name;
}

std::string AnswerText(Instrument instrument, Decimal answer, std::string_view decimalSeparator) {
    return "Ответ: " + InstrumentReadingText(instrument, answer, decimalSeparator) + " мм";
}

std::string ZeroAnswerText(Instrument instrument, Decimal zero, std::string_view decimalSeparator) {
    return "Нулевой отсчёт: " + SymbolText(instrument, ReadingSymbol::Zero) + " = " +
           InstrumentReadingText(instrument, zero, decimalSeparator) + " мм";
}

std::string PracticePrompt(Instrument instrument, bool zeroError, PracticeStep step,
                           bool zeroShown) {
    const bool caliper = instrument == Instrument::Caliper;
    // Without a zero error the step and zeroShown play no part: one prompt serves the whole task.
    if (!zeroError) {
        return "Прочитайте отсчёт и запишите его с точностью до цены деления.";
    }
    const std::string closed = caliper ? "Губки сомкнуты" : "Винт доведён до упора";
    // Tested before zeroShown, because at this step the student must be asked for the zero reading
    // whatever that flag says.
    if (step == PracticeStep::ZeroReading) {
        return closed + ". Запишите нулевой отсчёт " + SymbolText(instrument, ReadingSymbol::Zero) +
               " с его знаком; затем будет измерение.";
    }
    // Past the zero step the closed instrument is only being looked at again, so the text tells
    // how to get back instead of asking for a value.
    if (zeroShown) {
        return closed + ": это нулевой отсчёт. Отожмите «Нулевой отсчёт», чтобы вернуться к "
                        "измерению.";
    }
    // The conversion to std::string is needed: both branches are character pointers, which +
    // cannot join to the literal that follows.
    return std::string(caliper ? "Запишите длину" : "Запишите диаметр") +
           " с поправкой на нулевой отсчёт: " + ZeroCorrectionText(instrument) +
           " («Нулевой отсчёт» покажет его снова).";
}

namespace {

// "Нулевой отсчёт h₀ снимают, когда губки сомкнуты; длина h = h′ − h₀, где
// h′ — отсчёт на цилиндре."
std::string ZeroReadingTaken(Instrument instrument, std::string_view when) {
    // Nothing is inserted between `when` and the formula, so `when` has to end with the quantity's
    // name and a space, as "длина " does.
    return "Нулевой отсчёт " + SymbolText(instrument, ReadingSymbol::Zero) + " снимают, " +
           std::string(when) + ZeroCorrectionText(instrument) + ", где " +
           SymbolText(instrument, ReadingSymbol::AsRead) + " — отсчёт на цилиндре.";
}

} // namespace

std::string InstrumentExplanationText(Instrument instrument, std::string_view decimalSeparator) {
    // ReadingText drops trailing zeros, so {19, 0} gives "19", and {19, 1} gives "1,9" when the
    // separator is a comma.
    const auto mm = [&](Decimal value) { return ReadingText(value, decimalSeparator); };
    if (instrument == Instrument::Caliper) {
        // The figures depend on each other and have to change together: 19 mm over 10 divisions is
        // 1.9 mm each, and 2 − 1.9 leaves the 0.1 mm of {1, 1}.
        return "Цена деления основной шкалы — 1 мм. На нониусе 10 делений на " + mm({19, 0}) +
               " мм, каждое по " + mm({19, 1}) + " мм: цена деления нониуса 2 − " + mm({19, 1}) +
               " = " + mm({1, 1}) +
               " мм.\nЦелые миллиметры — по последнему штриху основной шкалы перед нулём "
               "нониуса, десятые — по номеру штриха нониуса, который совпал со штрихом "
               "основной шкалы.\n" +
               ZeroReadingTaken(Instrument::Caliper, "когда губки сомкнуты; длина ");
    }
    // Here too the constants form one sum: a pitch of 0.5 mm over 50 divisions is 0.01 mm, written
    // as {1, 2}.
    return "Шаг винта " + mm({5, 1}) + " мм: за один оборот барабана винт проходит " + mm({5, 1}) +
           " мм. На барабане 50 делений: цена деления " + mm({5, 1}) + " : 50 = " + mm({1, 2}) +
           " мм.\nМиллиметры и полумиллиметры — по стеблю, по последнему открытому штриху, "
           "сотые — по делению барабана на продольной линии стебля.\n" +
           ZeroReadingTaken(Instrument::Micrometer, "когда винт доведён до упора; диаметр ");
}
