/*
 * Puts a reading into words for the student: a sentence for each scale, then the sum, then the
 * zero correction if the task has one. ReadingHintText picks the instrument, checks that a range
 * holds the reading, splits it into scale values and hands the same values to the steps and to the
 * sum, so the two agree. Quantities travel as whole units with a count of decimals and become text
 * only at the end, with the caller's decimal separator.
 */
#include "ReadingHint.h"

#include "ReadingPrecision.h"

namespace {

std::string Millimetres(Decimal value, std::string_view decimalSeparator) {
    return ReadingText(value, decimalSeparator) + " мм";
}

std::string CaliperSteps(const CaliperScales& scales, std::string_view decimalSeparator) {
    const Decimal vernier{scales.vernierLine, 1};
    return "Основная шкала: последний штрих перед нулём нониуса или против него — " +
           Millimetres({scales.mainMark, 0}, decimalSeparator) +
           ".\nНониус: со штрихом основной шкалы совпадает его штрих " +
           std::to_string(scales.vernierLine) + " — это " +
           InstrumentReadingText(Instrument::Caliper, vernier, decimalSeparator) + " мм.\n";
}

std::string MicrometerSteps(const MicrometerScales& scales, std::string_view decimalSeparator) {
    std::string steps = "Стебель: последний открытый миллиметровый штрих — " +
                        Millimetres({scales.wholeMillimetres, 0}, decimalSeparator) + "; ";
    // The + binds tighter than the ?:, so the added 0,5 mm ({5, 1}) belongs to the uncovered
    // branch alone; the covered branch is the plain sentence.
    steps += scales.halfShown ? "полумиллиметровый штрих после него открыт — ещё " +
                                    Millimetres({5, 1}, decimalSeparator) + ".\n"
                              : "полумиллиметровый штрих после него закрыт барабаном.\n";
    // Thimble divisions count hundredths, and the instrument's text keeps both decimals: division
    // 7 is shown as 0,07.
    steps += "Барабан: на продольной линии стебля деление " +
             std::to_string(scales.thimbleDivision) + " — это " +
             InstrumentReadingText(Instrument::Micrometer, {scales.thimbleDivision, 2},
                                   decimalSeparator) +
             " мм.\n";
    return steps;
}

// The unit is written once, after the total, so callers pass bare numbers without "мм".
std::string Sum(char symbol, const std::string& first, const std::string& second,
                const std::string& total) {
    return std::string(1, symbol) + " = " + first + " + " + second + " = " + total + " мм";
}

char SymbolOf(Instrument instrument) {
    return instrument == Instrument::Caliper ? 'h' : 'd';
}

} // namespace

std::string CaliperHintSum(const CaliperScales& scales, std::string_view decimalSeparator) {
    constexpr Instrument kCaliper = Instrument::Caliper;
    return Sum(SymbolOf(kCaliper), std::to_string(scales.mainMark),
               InstrumentReadingText(kCaliper, {scales.vernierLine, 1}, decimalSeparator),
               InstrumentReadingText(kCaliper, {scales.mainMark * 10 + scales.vernierLine, 1},
                                     decimalSeparator));
}

std::string MicrometerHintSum(const MicrometerScales& scales, std::string_view decimalSeparator) {
    constexpr Instrument kMicrometer = Instrument::Micrometer;
    // Counting the sleeve in half millimetres lets one integer serve both terms: 31 with the half
    // line uncovered gives 63, hence 63 * 5 = 315 tenths (31,5) for the sleeve and 63 * 50 + 27 =
    // 3177 hundredths (31,77) for the total.
    const std::int64_t halves = scales.wholeMillimetres * 2 + (scales.halfShown ? 1 : 0);
    return Sum(SymbolOf(kMicrometer), ReadingText({halves * 5, 1}, decimalSeparator),
               InstrumentReadingText(kMicrometer, {scales.thimbleDivision, 2}, decimalSeparator),
               InstrumentReadingText(kMicrometer, {halves * 50 + scales.thimbleDivision, 2},
                                     decimalSeparator));
}

std::string ReadingHintText(const ReadingTask& task, std::string_view decimalSeparator) {
    std::string hint;
    if (task.instrument == Instrument::Caliper) {
        // Tested before the split, so that scale values are taken only from a reading some caliper
        // holds; the early return leaves out the zero correction too.
        if (!CaliperRangeFor(task.reading))
            return {};
        const CaliperScales scales = CaliperScalesOf(task.reading);
        hint = CaliperSteps(scales, decimalSeparator) + CaliperHintSum(scales, decimalSeparator);
    } else {
        if (!MicrometerRangeFor(task.reading))
            return {};
        const MicrometerScales scales = MicrometerScalesOf(task.reading);
        hint =
            MicrometerSteps(scales, decimalSeparator) + MicrometerHintSum(scales, decimalSeparator);
    }
    if (task.zeroReading) {
        const Instrument instrument = task.instrument;
        const std::string zero =
            InstrumentReadingText(instrument, *task.zeroReading, decimalSeparator);
        // A negative zero goes in brackets, so that two minus signs never meet: 31,77 − (−0,02) =
        // 31,79. The last number comes from ExpectedAnswer, so the hint ends on the answer the
        // task expects.
        const bool negative = task.zeroReading->units < 0;
        hint += "\nНуль прибора: " + zero + " мм.\n" + std::string(1, SymbolOf(instrument)) +
                " = " + InstrumentReadingText(instrument, task.reading, decimalSeparator) + " " +
                std::string(kMinusSign) + " " + (negative ? "(" + zero + ")" : zero) + " = " +
                InstrumentReadingText(instrument, ExpectedAnswer(task), decimalSeparator) + " мм";
    }
    return hint;
}
