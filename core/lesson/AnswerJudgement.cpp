/*
 * Judges a typed answer against a reading task and words the verdict. The text is first parsed
 * into whole units of the instrument's last decimal, tenths or hundredths of a millimetre, so
 * comparisons are exact integer ones. A wrong number is then matched against known mistakes, those
 * about the zero reading before those about the scales, and the first match names the slip.
 * JudgementText turns verdict and slip into a sentence for the student, and SlipName gives a short
 * label.
 */
#include "AnswerJudgement.h"

#include "ReadingPrecision.h"
#include "TypedReading.h"

#include <cstdint>
#include <optional>

namespace {

// Slips on the caliper, in tenths: `read` is what the student took the
// scales to show, `shown` what they show.
ReadingSlip CaliperSlip(std::int64_t read, std::int64_t shown) {
    // One tenth either way, even across a millimetre: 31,0 read as 30,9 counts as the neighbouring
    // line.
    if (read - shown == 1 || shown - read == 1) {
        return ReadingSlip::NeighbouringVernierLine;
    }
    const CaliperScales taken = CaliperScalesOf({read, kLengthDecimals});
    const CaliperScales scales = CaliperScalesOf({shown, kLengthDecimals});
    // Callers have already ruled out equal values, so the same vernier line means the millimetres
    // differ, as in 32,4 for 31,4.
    if (taken.vernierLine == scales.vernierLine) {
        return ReadingSlip::WholeMillimetres;
    }
    if (taken.mainMark == scales.mainMark && scales.vernierLine != 0 &&
        taken.vernierLine == 10 - scales.vernierLine) {
        return ReadingSlip::VernierFromFarEnd;
    }
    return ReadingSlip::None;
}

// The same on the micrometer, in hundredths.
ReadingSlip MicrometerSlip(std::int64_t read, std::int64_t shown) {
    const MicrometerScales taken = MicrometerScalesOf({read, kDiameterDecimals});
    const MicrometerScales scales = MicrometerScalesOf({shown, kDiameterDecimals});
    // With the half-millimetre line uncovered, 31,77 read as 31,27 is exactly 50 hundredths short.
    if (scales.halfShown && read == shown - 50) {
        return ReadingSlip::HalfMillimetreMissed;
    }
    // The reverse case: the line is still covered, and 31,27 is read as 31,77.
    if (!scales.halfShown && read == shown + 50) {
        return ReadingSlip::HalfMillimetreAdded;
    }
    // 31,77 read as 32,27: the last uncovered line taken for the next millimetre.
    if (scales.halfShown && read == shown + 50) {
        return ReadingSlip::HalfTakenForMillimetre;
    }
    if (read - shown == 1 || shown - read == 1) {
        return ReadingSlip::NeighbouringThimbleDivision;
    }
    // Errors of exactly half a millimetre are mostly settled above; here the half and the division
    // agree, so the millimetres are wrong, as in 32,77 for 31,77.
    if (taken.halfShown == scales.halfShown && taken.thimbleDivision == scales.thimbleDivision) {
        return ReadingSlip::WholeMillimetres;
    }
    // Counted from the numbered division on one side of the line, but the
    // wrong way: 27 read as 23 (from 25) or as 33 (from 30).
    const int division = scales.thimbleDivision;
    if (taken.wholeMillimetres == scales.wholeMillimetres && taken.halfShown == scales.halfShown) {
        // Tries the multiples of five on both sides and mirrors the division in them. Division 48
        // gives 42 from 45 and 52 from 50; the latter matches nothing, as the thimble's divisions
        // end at 49.
        for (const int number : {division - division % 5, division - division % 5 + 5}) {
            if (taken.thimbleDivision != division &&
                taken.thimbleDivision == 2 * number - division) {
                return ReadingSlip::ThimbleCountedBackwards;
            }
        }
    }
    return ReadingSlip::None;
}

} // namespace

namespace {

// The typed number in the instrument's units, or the verdict that leaves
// nothing to compare.
struct TypedUnits {
    std::optional<std::int64_t> units;
    AnswerJudgement judgement;
};

// The decimals are checked before the value, so 31,4 on the micrometer is sent back for too few
// decimals even when the reading is 31,40.
TypedUnits TypedAt(std::string_view typed, Instrument instrument) {
    const std::optional<TypedReading> answer = ParseTypedReading(typed);
    if (!answer) {
        return {std::nullopt, {AnswerVerdict::NotANumber}};
    }
    const int decimals = InstrumentDecimals(instrument);
    if (answer->decimals < decimals) {
        return {std::nullopt, {AnswerVerdict::TooFewDecimals}};
    }
    if (answer->decimals > decimals) {
        return {std::nullopt, {AnswerVerdict::TooManyDecimals}};
    }
    // A number that parsed but has no units cannot be compared; it is wrong without a named slip,
    // and so gets the general advice.
    if (!answer->units) {
        return {std::nullopt, {AnswerVerdict::Wrong}};
    }
    return {answer->units, {AnswerVerdict::Wrong}};
}

ReadingSlip ScalesSlip(Instrument instrument, std::int64_t read, std::int64_t shown) {
    return instrument == Instrument::Caliper ? CaliperSlip(read, shown)
                                             : MicrometerSlip(read, shown);
}

} // namespace

// The right answer is the shown reading less the zero reading. With 31,4 shown and a zero of -0,2,
// that is 31,6; 31,4 means the zero was ignored and 31,2 that its sign was lost. Otherwise the
// zero is added back: 31,7 means the scales were read as 31,5, one vernier line off.
AnswerJudgement JudgeAnswer(std::string_view typed, const ReadingTask& task) {
    const TypedUnits answer = TypedAt(typed, task.instrument);
    if (!answer.units) {
        return answer.judgement;
    }
    const int decimals = InstrumentDecimals(task.instrument);
    const std::int64_t given = *answer.units;
    const std::int64_t shown = UnitsAt(task.reading, decimals);
    const std::int64_t zero = task.zeroReading ? UnitsAt(*task.zeroReading, decimals) : 0;
    if (given == shown - zero) {
        return {AnswerVerdict::Right};
    }
    // Tested before the scale slips, which can fit the same number: with a zero of +0,1, the
    // uncorrected reading is also one vernier line away from the right one.
    if (zero != 0 && given == shown) {
        return {AnswerVerdict::Wrong, ReadingSlip::ZeroErrorIgnored};
    }
    // h' + h0: with a negative zero reading, the minus sign dropped (h' - 0,2
    // for h' - (-0,2)); with a positive one, added instead of taken away.
    if (zero != 0 && given == shown + zero) {
        return {AnswerVerdict::Wrong,
                zero < 0 ? ReadingSlip::ZeroReadingSign : ReadingSlip::ZeroErrorAddedInstead};
    }
    // Corrected as it should be, so the scales were read as given + zero.
    return {AnswerVerdict::Wrong, ScalesSlip(task.instrument, given + zero, shown)};
}

// Here the zero reading itself is the answer, so it is compared directly, with no correction; a
// task without one expects 0.
AnswerJudgement JudgeZeroReading(std::string_view typed, const ReadingTask& task) {
    const TypedUnits answer = TypedAt(typed, task.instrument);
    if (!answer.units) {
        return answer.judgement;
    }
    const int decimals = InstrumentDecimals(task.instrument);
    const std::int64_t given = *answer.units;
    const std::int64_t shown = task.zeroReading ? UnitsAt(*task.zeroReading, decimals) : 0;
    if (given == shown) {
        return {AnswerVerdict::Right};
    }
    // Comes before the complement test because both can fit: for -0,5 on the caliper, 0,5 is the
    // reading without its minus and also its complement.
    if (given == -shown) {
        return {AnswerVerdict::Wrong, ReadingSlip::ZeroReadingSign};
    }
    // The coinciding line read as if the zero stood past the scale's zero: a
    // whole millimetre of vernier, or half a turn of thimble, off, with the
    // other sign (+0,8 for -0,2), or with the minus put before it (-0,8).
    const std::int64_t complement = task.instrument == Instrument::Caliper ? 10 : 50;
    // For a positive reading the complement is negative: +0,2 gives 2 - 10 = -8, or -0,8. On the
    // micrometer, -0,03 gives 47 or -47 hundredths.
    const bool asComplement = shown < 0
                                  ? given == shown + complement || given == -(shown + complement)
                                  : given == shown - complement;
    if (asComplement) {
        return {AnswerVerdict::Wrong, ReadingSlip::ZeroReadAsComplement};
    }
    return {AnswerVerdict::Wrong, ScalesSlip(task.instrument, given, shown)};
}

namespace {

// Returns the end of a sentence that JudgementText begins, hence the small first letters. The
// instrument matters for slips that both instruments share.
std::string SlipAdvice(ReadingSlip slip, Instrument instrument, std::string_view decimalSeparator) {
    // Five units at one decimal, 0,5, written with the caller's separator.
    const std::string half = ReadingText({5, 1}, decimalSeparator) + " мм";
    switch (slip) {
    case ReadingSlip::WholeMillimetres:
        return instrument == Instrument::Caliper
                   ? "целые миллиметры — по последнему штриху основной шкалы перед нулём нониуса"
                   : "целые миллиметры — по последнему миллиметровому штриху стебля, который "
                     "не закрыт барабаном";
    case ReadingSlip::NeighbouringVernierLine:
        return "это соседний штрих нониуса: ищите тот, что точно продолжает штрих основной шкалы";
    case ReadingSlip::VernierFromFarEnd:
        return "штрихи нониуса считают от его нуля, а не от конца";
    case ReadingSlip::HalfMillimetreMissed:
        return "после последнего миллиметра открыт полумиллиметровый штрих: прибавьте " + half;
    case ReadingSlip::HalfMillimetreAdded:
        return "полумиллиметровый штрих ещё закрыт барабаном: " + half + " прибавлять не нужно";
    case ReadingSlip::HalfTakenForMillimetre:
        return "последний открытый штрих стебля — полумиллиметровый, а не миллиметровый: "
               "вышло на " +
               half + " больше";
    case ReadingSlip::NeighbouringThimbleDivision:
        return "это соседнее деление барабана: берите то, что стоит на продольной линии стебля";
    case ReadingSlip::ThimbleCountedBackwards:
        return "деления барабана отсчитаны не в ту сторону: считайте от ближайшего меньшего "
               "числа на барабане";
    case ReadingSlip::ZeroErrorIgnored:
        return std::string("учтите нулевой отсчёт: ") + ZeroCorrectionText(instrument);
    case ReadingSlip::ZeroErrorAddedInstead:
        return std::string("нулевой отсчёт вычитают, а не прибавляют: ") +
               ZeroCorrectionText(instrument);
    case ReadingSlip::ZeroReadingSign:
        return (instrument == Instrument::Caliper
                    ? "знак нулевого отсчёта: нуль нониуса левее нуля шкалы — отсчёт "
                      "отрицательный; "
                    : "знак нулевого отсчёта: нуль барабана выше продольной линии — отсчёт "
                      "отрицательный; ") +
               ZeroCorrectionText(instrument);
    case ReadingSlip::ZeroReadAsComplement: {
        // As short as the longest advice, so a verdict keeps its room.
        if (instrument == Instrument::Micrometer) {
            return "нулевой отсчёт — деления от нуля барабана до продольной линии: выше линии — "
                   "минус, ниже — плюс";
        }
        const std::string tenth = ReadingText({1, 1}, decimalSeparator);
        const std::string zero = SymbolText(instrument, ReadingSymbol::Zero);
        // With n = 8 left of the zero this gives -(10 - 8) · 0,1 = -0,2; with n = 2 right of it,
        // +0,2.
        return "нуль нониуса левее нуля шкалы: " + zero + " = −(10 − n) · " + tenth +
               " мм, правее: " + zero + " = n · " + tenth + " мм (n — совпавший штрих)";
    }
    // Leaves the switch for the general advice below. Without a default case, compilers can warn
    // when a new slip has no advice.
    case ReadingSlip::None:
        break;
    }
    return "прочитайте ещё раз, подсказка покажет как";
}

constexpr std::string_view kRightMark = "✓ ";
constexpr std::string_view kWrongMark = "✗ ";

} // namespace

// The verdicts other than Right share the cross, including those where the number was never
// compared. The slip is read for Wrong alone.
std::string JudgementText(const AnswerJudgement& judgement, Instrument instrument,
                          std::string_view decimalSeparator) {
    std::string text(judgement.verdict == AnswerVerdict::Right ? kRightMark : kWrongMark);
    switch (judgement.verdict) {
    case AnswerVerdict::Right:
        text += "Верно";
        break;
    case AnswerVerdict::NotANumber:
        text += "Введите отсчёт числом в миллиметрах, например ";
        // The examples carry the instrument's own number of decimals, 31,4 for the caliper and
        // 7,77 for the micrometer, so typing in the same form passes the decimals check.
        text += InstrumentReadingText(
            instrument, instrument == Instrument::Caliper ? Decimal{314, 1} : Decimal{777, 2},
            decimalSeparator);
        break;
    case AnswerVerdict::TooFewDecimals:
        text += "Запишите с точностью до цены деления: " +
                InstrumentPrecisionText(instrument, decimalSeparator);
        break;
    case AnswerVerdict::TooManyDecimals:
        text += "Лишняя значащая цифра: цена деления прибора " +
                InstrumentPrecisionText(instrument, decimalSeparator);
        break;
    case AnswerVerdict::Wrong:
        text += "Неверно: ";
        text += SlipAdvice(judgement.slip, instrument, decimalSeparator);
        break;
    }
    return text;
}

// The labels are string literals, so the returned views stay valid for the whole run. A wrong
// answer without a recognised slip is labelled "другое".
std::string_view SlipName(ReadingSlip slip) {
    switch (slip) {
    case ReadingSlip::WholeMillimetres:
        return "целые миллиметры";
    case ReadingSlip::NeighbouringVernierLine:
        return "соседний штрих нониуса";
    case ReadingSlip::VernierFromFarEnd:
        return "нониус от конца";
    case ReadingSlip::HalfMillimetreMissed:
        return "пропущен полумиллиметровый штрих";
    case ReadingSlip::HalfMillimetreAdded:
        return "лишний полумиллиметр";
    case ReadingSlip::HalfTakenForMillimetre:
        return "полумиллиметровый штрих за миллиметровый";
    case ReadingSlip::NeighbouringThimbleDivision:
        return "соседнее деление барабана";
    case ReadingSlip::ThimbleCountedBackwards:
        return "барабан не в ту сторону";
    case ReadingSlip::ZeroErrorIgnored:
        return "нулевой отсчёт не учтён";
    case ReadingSlip::ZeroErrorAddedInstead:
        return "нулевой отсчёт прибавлен";
    case ReadingSlip::ZeroReadingSign:
        return "знак нулевого отсчёта";
    case ReadingSlip::ZeroReadAsComplement:
        return "нулевой отсчёт как дополнение";
    case ReadingSlip::None:
        break;
    }
    return "другое";
}
