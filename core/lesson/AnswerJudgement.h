#pragma once

#include "ReadingTask.h"

#include <string>
#include <string_view>

// A student's answer to a reading, judged as a teacher would: a number
// written to the instrument's division value (цена деления), and when it is
// wrong, the likely slip instead of the answer, so that the student can try
// again. A zero-error task is answered in two steps: the zero reading of the
// closed instrument (JudgeZeroReading), then the measurement corrected for
// it (JudgeAnswer).

enum class AnswerVerdict {
    Right,
    NotANumber,      // nothing, or not a reading
    TooFewDecimals,  // 31 or 31,4 on a micrometer
    TooManyDecimals, // 31,40 on a caliper
    Wrong,
};

enum class ReadingSlip {
    None,
    WholeMillimetres,            // the fraction right, the millimetres not
    NeighbouringVernierLine,     // the line next to the coinciding one
    VernierFromFarEnd,           // vernier lines counted from its far end
    HalfMillimetreMissed,        // an uncovered half-millimetre line left out
    HalfMillimetreAdded,         // a covered one added
    HalfTakenForMillimetre,      // the uncovered half-millimetre line read as a millimetre line
    NeighbouringThimbleDivision, // the division next to the one on the line
    ThimbleCountedBackwards,     // divisions counted the wrong way from a number
    ZeroErrorIgnored,            // the measurement as read, not corrected
    ZeroErrorAddedInstead,       // a positive zero reading added, not taken away
    ZeroReadingSign,             // the zero reading taken with the other sign
    ZeroReadAsComplement,        // −0,2 read as +0,8, −0,02 as +0,48
};

struct AnswerJudgement {
    AnswerVerdict verdict = AnswerVerdict::NotANumber;
    ReadingSlip slip = ReadingSlip::None; // for Wrong only

    friend bool operator==(const AnswerJudgement&, const AnswerJudgement&) = default;
};

AnswerJudgement JudgeAnswer(std::string_view typed, const ReadingTask& task);

// The zero reading of a zero-error task's closed instrument, as typed.
AnswerJudgement JudgeZeroReading(std::string_view typed, const ReadingTask& task);

// What the student reads, a symbol first so that colour is never alone:
// "✓ Верно", "✗ Запишите с точностью до цены деления: 0,01 мм", "✗ Неверно: ...".
std::string JudgementText(const AnswerJudgement& judgement, Instrument instrument,
                          std::string_view decimalSeparator);

// A few words for a summary of slips: "целые миллиметры".
std::string_view SlipName(ReadingSlip slip);
