/*
 * Words the hints for a reading, in Russian. A reading is first split into what each scale shows,
 * by CaliperScalesOf or MicrometerScalesOf; one helper then puts those parts into sentences and
 * another writes them as a sum, so the words and the figures come from the same split.
 * ReadingHintText joins the two and, for a zero-error task, relabels the sum and adds the
 * correction. ZeroReadingHintText explains the closed instrument by itself, with separate wording
 * for a zero to the left or right, above or below.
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

// The half-millimetre line adds {5, 1}, that is 0,5, when it is uncovered; when covered it is
// still mentioned, so the student learns to look for it. The thimble division counts hundredths:
// 27 becomes {27, 2}, or 0,27.
std::string MicrometerSteps(const MicrometerScales& scales, std::string_view decimalSeparator) {
    std::string steps = "Стебель: последний открытый миллиметровый штрих — " +
                        Millimetres({scales.wholeMillimetres, 0}, decimalSeparator) + "; ";
    steps += scales.halfShown ? "полумиллиметровый штрих после него открыт — ещё " +
                                    Millimetres({5, 1}, decimalSeparator) + ".\n"
                              : "полумиллиметровый штрих после него закрыт барабаном.\n";
    steps += "Барабан: на продольной линии стебля деление " +
             std::to_string(scales.thimbleDivision) + " — это " +
             InstrumentReadingText(Instrument::Micrometer, {scales.thimbleDivision, 2},
                                   decimalSeparator) +
             " мм.\n";
    return steps;
}

// The text must begin with the plain SymbolText(instrument): ReadingHintText cuts exactly that
// many bytes off the front to put another symbol there.
std::string Sum(Instrument instrument, const std::string& first, const std::string& second,
                const std::string& total) {
    return SymbolText(instrument) + " = " + first + " + " + second + " = " + total + " мм";
}

} // namespace

std::string CaliperHintSum(const CaliperScales& scales, std::string_view decimalSeparator) {
    constexpr Instrument kCaliper = Instrument::Caliper;
    return Sum(kCaliper, std::to_string(scales.mainMark),
               InstrumentReadingText(kCaliper, {scales.vernierLine, 1}, decimalSeparator),
               InstrumentReadingText(kCaliper, {scales.mainMark * 10 + scales.vernierLine, 1},
                                     decimalSeparator));
}

std::string MicrometerHintSum(const MicrometerScales& scales, std::string_view decimalSeparator) {
    constexpr Instrument kMicrometer = Instrument::Micrometer;
    // Counts the sleeve in half millimetres, so one integer serves both the first term and the
    // total. With 31 mm, the half line open and division 27, halves is 63: 63 * 5 = 315 tenths
    // gives 31,5, and 63 * 50 + 27 = 3177 hundredths gives 31,77.
    const std::int64_t halves = scales.wholeMillimetres * 2 + (scales.halfShown ? 1 : 0);
    return Sum(kMicrometer, ReadingText({halves * 5, 1}, decimalSeparator),
               InstrumentReadingText(kMicrometer, {scales.thimbleDivision, 2}, decimalSeparator),
               InstrumentReadingText(kMicrometer, {halves * 50 + scales.thimbleDivision, 2},
                                     decimalSeparator));
}

namespace {

// 1 деление, 2 деления, 5 делений, 21 деление.
std::string Divisions(std::int64_t count) {
    // The last two digits are tested first because 11 to 14 take «делений» whatever their last
    // digit: 12 gives «делений», while 22 gives «деления».
    const std::int64_t tens = count % 100;
    const std::int64_t ones = count % 10;
    std::string_view word = "делений";
    if (tens < 11 || tens > 14) {
        if (ones == 1) {
            word = "деление";
        } else if (ones >= 2 && ones <= 4) {
            word = "деления";
        }
    }
    return std::to_string(count) + " " + std::string(word);
}

std::string CaliperZeroSteps(Decimal zero, std::string_view decimalSeparator) {
    const CaliperScales scales = CaliperScalesOf(zero);
    const std::string tenth = ReadingText({1, 1}, decimalSeparator);
    const std::string line = std::to_string(scales.vernierLine);
    std::string steps = "Губки сомкнуты: нуль нониуса ";
    // The sign is taken from the value and not from the main mark, since the two sides need
    // different arithmetic in the explanation.
    if (zero.units < 0) {
        // Line k coincides k tenths short of mark -1: the zero stands
        // (10 - k) tenths before the scale's zero.
        const std::int64_t wholeBefore = -scales.mainMark - 1;
        steps += "левее нуля основной шкалы; с ней совпал " + line + "-й штрих нониуса → −" +
                 (wholeBefore > 0 ? std::to_string(wholeBefore) + " − " : std::string()) +
                 "(10 − " + line + ") · " + tenth;
    } else {
        // To the right of zero the line counts straight up: 0,3 reads 3 · 0,1, and 1,3 reads 1 + 3
        // · 0,1.
        steps += "правее нуля основной шкалы; с ней совпал " + line + "-й штрих нониуса → " +
                 (scales.mainMark > 0 ? std::to_string(scales.mainMark) + " + " : std::string()) +
                 line + " · " + tenth;
    }
    return steps + " = " + InstrumentReadingText(Instrument::Caliper, zero, decimalSeparator) +
           " мм.\n";
}

std::string MicrometerZeroSteps(Decimal zero, std::string_view decimalSeparator) {
    // Rescaled to hundredths, the zero error is a count of thimble divisions: −0,02 gives −2. The
    // sign chooses «выше» or «ниже», and the magnitude goes to Divisions for the matching word
    // form. The plus is added here because InstrumentReadingText writes a sign for negative values
    // alone.
    const std::int64_t hundredths = UnitsAt(zero, 2);
    const std::int64_t divisions = hundredths < 0 ? -hundredths : hundredths;
    return "Винт доведён до упора: нуль барабана " + std::string(hundredths < 0 ? "выше" : "ниже") +
           " продольной линии на " + Divisions(divisions) + " → " + (hundredths < 0 ? "" : "+") +
           InstrumentReadingText(Instrument::Micrometer, zero, decimalSeparator) + " мм.\n";
}

// Left without a closing full stop, since it ends the zero hint but stands inside a longer text in
// ReadingHintText, which adds its own.
std::string ZeroLine(Instrument instrument, Decimal zero, std::string_view decimalSeparator) {
    return SymbolText(instrument, ReadingSymbol::Zero) + " = " +
           InstrumentReadingText(instrument, zero, decimalSeparator) + " мм";
}

} // namespace

std::string ZeroReadingHintText(const ReadingTask& task, std::string_view decimalSeparator) {
    if (!task.zeroReading) {
        return {};
    }
    const Decimal zero = *task.zeroReading;
    return (task.instrument == Instrument::Caliper ? CaliperZeroSteps(zero, decimalSeparator)
                                                   : MicrometerZeroSteps(zero, decimalSeparator)) +
           ZeroLine(task.instrument, zero, decimalSeparator);
}

std::string ReadingHintText(const ReadingTask& task, std::string_view decimalSeparator) {
    std::string hint;
    std::string sum;
    if (task.instrument == Instrument::Caliper) {
        // The range is looked up before the reading is split, so no steps are worded for a reading
        // that the instrument cannot show.
        if (!CaliperRangeFor(task.reading)) {
            return {};
        }
        const CaliperScales scales = CaliperScalesOf(task.reading);
        hint = CaliperSteps(scales, decimalSeparator);
        sum = CaliperHintSum(scales, decimalSeparator);
    } else {
        if (!MicrometerRangeFor(task.reading)) {
            return {};
        }
        const MicrometerScales scales = MicrometerScalesOf(task.reading);
        hint = MicrometerSteps(scales, decimalSeparator);
        sum = MicrometerHintSum(scales, decimalSeparator);
    }
    if (!task.zeroReading) {
        return hint + sum;
    }
    // The raw reading gets its own symbol, so the corrected one is not
    // mistaken for it.
    const Instrument instrument = task.instrument;
    const std::string zero = InstrumentReadingText(instrument, *task.zeroReading, decimalSeparator);
    const bool negative = task.zeroReading->units < 0;
    // Drops the leading symbol and keeps the rest: "d = 31,5 + 0,27 = 31,77 мм" leaves " = 31,5 +
    // 0,27 = 31,77 мм", ready to follow d′. Both size() and substr count bytes, so they agree in
    // UTF-8.
    const std::string asRead = sum.substr(SymbolText(instrument).size());
    // The last line subtracts the zero reading, in brackets when it is negative so that two minus
    // signs do not meet: 31,77 − (−0,02) = 31,79. Its result comes from ExpectedAnswer, the same
    // function that gives the answer outside practice, and not from the printed terms.
    return hint + SymbolText(instrument, ReadingSymbol::AsRead) + asRead +
           "\nНулевой отсчёт: " + ZeroLine(instrument, *task.zeroReading, decimalSeparator) +
           ".\n" + ZeroCorrectionText(instrument) + " = " +
           InstrumentReadingText(instrument, task.reading, decimalSeparator) + " " +
           std::string(kMinusSign) + " " + (negative ? "(" + zero + ")" : zero) + " = " +
           InstrumentReadingText(instrument, ExpectedAnswer(task), decimalSeparator) + " мм";
}
