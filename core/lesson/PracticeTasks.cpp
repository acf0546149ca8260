/*
 * Builds each task from parts dealt by separate decks, such as the instrument, the scale line and
 * the zero error, so that each part comes up evenly while the combinations vary; the whole
 * millimetres are drawn on their own. A slip passed to favour queues wishes, and next serves those
 * before an ordinary deal, letting a wish override some of the decks. All draws share one engine,
 * so adding, dropping or reordering one changes the tasks a seed gives from there on.
 */
#include "PracticeTasks.h"

#include <array>
#include <utility>

namespace {

constexpr int kMicrometerRanges = static_cast<int>(kLargestMicrometer / kMicrometerSpan);
// The course's micrometers: 0-25 and 25-50 mm.
constexpr int kCourseMicrometers = 2;

std::vector<int> With(std::vector<int> values, std::initializer_list<int> more) {
    values.insert(values.end(), more);
    return values;
}

// Zero errors as a closed instrument may show them: up to three vernier
// lines either way, up to four thimble divisions; those below zero, the
// harder to read, twice.
const std::vector<int> kCaliperZeroErrors{-3, -2, -1, -3, -2, -1, 1, 2, 3};               // 0.1 mm
const std::vector<int> kMicrometerZeroErrors{-4, -3, -2, -1, -4, -3, -2, -1, 1, 2, 3, 4}; // 0.01 mm

// The values a slip is easy to make at.
constexpr std::array<int, 2> kLinesAtAMark{0, 9};
// 5 is left out because it is 5 from either end, while 3 counted from the far end becomes 7.
constexpr std::array<int, 8> kLinesReadFromEitherEnd{1, 2, 3, 4, 6, 7, 8, 9};
constexpr std::array<int, 3> kDivisionsJustPastALine{0, 1, 2};
constexpr std::array<int, 3> kDivisionsBeforeALine{47, 48, 49};
// Each lies two divisions from 5, 15, 25, 35 or 45, so counting the wrong way from there turns 13
// into 17.
constexpr std::array<int, 10> kDivisionsBetweenNumbers{3, 7, 13, 17, 23, 27, 33, 37, 43, 47};

// How many tasks after a slip test it.
constexpr int kTasksPerSlip = 2;
// Wishes kept at most, so a run of slips does not take over the deal.
constexpr std::size_t kMostWishes = 4;

} // namespace

// Repeated cards weight a deck: the vernier's has 12 cards with 0 and 9 twice each, so those two
// lines make up a third of a round. The zero-error deck holds a single 0 among four cards, and
// next takes that 0 to mean a zero-error task.
PracticeTasks::PracticeTasks(std::uint64_t seed, PracticeOptions options)
    : engine_(seed)
    , options_(options)
    , instruments_(CardsUpTo(2))
    , zeroErrors_(CardsUpTo(4))
    , caliperRanges_(CardsUpTo(static_cast<int>(kCaliperRangeEnds.size())))
    , vernierLines_(With(CardsUpTo(10), {0, 9}))
    , caliperZeroErrors_(kCaliperZeroErrors)
    , micrometerRanges_(CardsUpTo(kMicrometerRanges))
    , courseMicrometers_(CardsUpTo(kCourseMicrometers))
    , thimbleDivisions_(With(CardsUpTo(50), {0, 1, 2, 47, 48, 49}))
    , halfLines_(CardsUpTo(2))
    , micrometerZeroErrors_(kMicrometerZeroErrors) {}

std::int64_t PracticeTasks::uniform(std::int64_t count) {
    return static_cast<std::int64_t>(UniformDraw(engine_, static_cast<std::uint64_t>(count)));
}

ReadingTask PracticeTasks::next() {
    if (!wishes_.empty()) {
        const Wish wish = wishes_.front();
        wishes_.pop_front();
        return wish.instrument == Instrument::Caliper ? caliperTask(wish.zeroError, &wish)
                                                      : micrometerTask(wish.zeroError, &wish);
    }
    const bool zeroError = zeroErrors_.deal(engine_) == 0;
    return instruments_.deal(engine_) == 0 ? caliperTask(zeroError, nullptr)
                                           : micrometerTask(zeroError, nullptr);
}

void PracticeTasks::favour(ReadingSlip slip, Instrument instrument) {
    Wish wish;
    wish.instrument = instrument;
    const bool caliper = instrument == Instrument::Caliper;
    switch (slip) {
    case ReadingSlip::WholeMillimetres:
        wish.values = caliper ? std::span<const int>(kLinesAtAMark)
                              : std::span<const int>(kDivisionsBeforeALine);
        break;
    // No values are set, so the wish only asks for the same instrument again and the line comes
    // from its usual deck.
    case ReadingSlip::NeighbouringVernierLine:
    case ReadingSlip::NeighbouringThimbleDivision:
        break;
    case ReadingSlip::VernierFromFarEnd:
        wish.values = kLinesReadFromEitherEnd;
        break;
    // For example 12.51 mm: the half line is uncovered, but the thimble stands only one division
    // past it.
    case ReadingSlip::HalfMillimetreMissed:
        wish.values = kDivisionsJustPastALine;
        wish.halfShown = 1;
        break;
    // For example 12.48 mm: two divisions short of the half line, which is still covered.
    case ReadingSlip::HalfMillimetreAdded:
        wish.values = kDivisionsBeforeALine;
        wish.halfShown = 0;
        break;
    case ReadingSlip::HalfTakenForMillimetre:
        wish.halfShown = 1;
        break;
    case ReadingSlip::ThimbleCountedBackwards:
        wish.values = kDivisionsBetweenNumbers;
        break;
    case ReadingSlip::ZeroErrorIgnored:
    case ReadingSlip::ZeroErrorAddedInstead:
    case ReadingSlip::ZeroReadingSign:
    case ReadingSlip::ZeroReadAsComplement:
        wish.zeroError = true;
        wish.negativeZero = true;
        break;
    case ReadingSlip::None:
        return;
    }
    // With three wishes waiting only one more is added; with four the new slip is dropped.
    for (int i = 0; i < kTasksPerSlip && wishes_.size() < kMostWishes; ++i) {
        wishes_.push_back(wish);
    }
}

std::int64_t PracticeTasks::zeroReading(CardDeck& deck, std::span<const std::int64_t> negatives,
                                        const Wish* wish) {
    if (wish && wish->negativeZero) {
        return negatives[static_cast<std::size_t>(
            uniform(static_cast<std::int64_t>(negatives.size())))];
    }
    return deck.deal(engine_);
}

namespace {

constexpr std::array<std::int64_t, 3> kCaliperZerosBelow{-3, -2, -1};
constexpr std::array<std::int64_t, 4> kMicrometerZerosBelow{-4, -3, -2, -1};

int Pick(std::span<const int> values, std::mt19937_64& engine) {
    return values[UniformDraw(engine, values.size())];
}

} // namespace

// A zero error is found with the jaws or the anvils closed, which only the
// smallest instrument of each kind can do, so zero-error tasks use it.
ReadingTask PracticeTasks::caliperTask(bool zeroError, const Wish* wish) {
    // Only the upper bound: a long range may still give a short length.
    const std::int64_t to =
        zeroError || !options_.allRanges
            ? kCaliperRangeEnds.front()
            : kCaliperRangeEnds[static_cast<std::size_t>(caliperRanges_.deal(engine_))];
    const int line =
        wish && !wish->values.empty() ? Pick(wish->values, engine_) : vernierLines_.deal(engine_);
    // From 1 mm, so that a zero error taken away leaves a length.
    const std::int64_t mainMark = 1 + uniform(to - 1);
    ReadingTask task{Instrument::Caliper, {mainMark * 10 + line, kLengthDecimals}, std::nullopt};
    if (zeroError) {
        task.zeroReading =
            Decimal{zeroReading(caliperZeroErrors_, kCaliperZerosBelow, wish), kLengthDecimals};
    }
    return task;
}

ReadingTask PracticeTasks::micrometerTask(bool zeroError, const Wish* wish) {
    const int range = zeroError            ? 0
                      : options_.allRanges ? micrometerRanges_.deal(engine_)
                                           : courseMicrometers_.deal(engine_);
    const std::int64_t from = kMicrometerSpan * range;
    const int division = wish && !wish->values.empty() ? Pick(wish->values, engine_)
                                                       : thimbleDivisions_.deal(engine_);
    // A negative halfShown leaves the choice to the deck, where one card of the two shows the half
    // line.
    const bool halfShown =
        wish && wish->halfShown >= 0 ? wish->halfShown == 1 : halfLines_.deal(engine_) == 0;
    // Within the range, and from 1 mm on the smallest, as for the caliper.
    const std::int64_t whole =
        from == 0 ? 1 + uniform(kMicrometerSpan - 1) : from + uniform(kMicrometerSpan);
    // Whole 12, the half line shown and division 37 give 1287 hundredths, 12.87 mm. On the
    // smallest instrument the most is 24 with the half line and 49, 24.99 mm, so the reading stays
    // short of the range's end.
    ReadingTask task{Instrument::Micrometer,
                     {whole * 100 + (halfShown ? 50 : 0) + division, kDiameterDecimals},
                     std::nullopt};
    if (zeroError) {
        task.zeroReading = Decimal{zeroReading(micrometerZeroErrors_, kMicrometerZerosBelow, wish),
                                   kDiameterDecimals};
    }
    return task;
}
