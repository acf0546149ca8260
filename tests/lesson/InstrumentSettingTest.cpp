/*
 * Tests the exercise of setting a caliper or micrometer to a target value, with key presses and
 * pointer drags replayed as plain calls and no window. An InstrumentSetting takes an instrument, a
 * target and an optional start; the target also selects the size of instrument, and with it the
 * range that limits the value. The main drag test redraws the reading and compares line positions,
 * so setting and drawing have to agree on one scale. The last tests deal settings from a seed. A
 * drag needs beginDrag before dragTo.
 */
#include "InstrumentSetting.h"

#include "ReadingPicture.h"
#include "SettingSession.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr Instrument kCaliper = Instrument::Caliper;
constexpr Instrument kMicrometer = Instrument::Micrometer;

// A drawing the size of a roomy reading window.
constexpr double kWidth = 900.0;
constexpr double kHeight = 560.0;

enum class Key { Up, Down, PageUp, PageDown, Home, End };

// Lets a table row hold a whole sequence of keys. No range check is made here: Down at the lowest
// value still calls step(-1), and the setting itself has to stay in range.
void Press(InstrumentSetting& setting, Key key) {
    switch (key) {
    case Key::Up:
        setting.step(1);
        break;
    case Key::Down:
        setting.step(-1);
        break;
    case Key::PageUp:
        setting.stepPage(1);
        break;
    case Key::PageDown:
        setting.stepPage(-1);
        break;
    case Key::Home:
        setting.toLowest();
        break;
    case Key::End:
        setting.toHighest();
        break;
    }
}

// Where a line was drawn in a view; none when it was not.
std::optional<Segment> DrawnAt(const ReadingPicture& picture, PictureView view, ScaleLine line,
                               double value) {
    // Exact comparison works because the callers pass whole numbers such as 31.0, which a double
    // holds without rounding. Hint lines are passed over, and the first match wins.
    for (const DrawnLine& drawn : picture.lines) {
        if (drawn.view == view && drawn.line == line && drawn.value == value && !drawn.hint) {
            return drawn.at;
        }
    }
    return std::nullopt;
}

} // namespace

// Values count the instrument's last decimal: {19, 1} is 1,9 mm and {51, 2} is 0,51 mm. Two
// caliper pages and a step back give 10 + 10 - 1 = 19; a micrometer page is 50 divisions, so a
// page and a step give 51.
TEST(InstrumentSetting, StepsByDivisionsAndPagesWithinTheRange) {
    struct Case {
        Instrument instrument;
        Decimal target;
        Decimal start;
        std::vector<Key> keys;
        Decimal value;
    } const cases[] = {
        {kCaliper, {314, 1}, {}, {Key::Up}, {1, 1}},
        {kCaliper, {314, 1}, {}, {Key::PageUp, Key::PageUp, Key::Down}, {19, 1}},
        {kCaliper, {314, 1}, {}, {Key::Down}, {0, 1}},             // closed: no lower
        {kCaliper, {314, 1}, {}, {Key::End, Key::Up}, {1500, 1}},  // 0-150 mm
        {kCaliper, {314, 1}, {1499, 1}, {Key::PageUp}, {1500, 1}}, // a page stops at the end
        {kCaliper, {2003, 1}, {}, {}, {1501, 1}},                  // 0-250 as drawn
        {kCaliper, {2003, 1}, {2500, 1}, {Key::Up}, {2500, 1}},
        {kMicrometer, {1107, 2}, {}, {Key::Up, Key::Up}, {2, 2}},
        {kMicrometer, {1507, 2}, {}, {Key::PageUp, Key::Up}, {51, 2}}, // a turn is 0,5 mm
        {kMicrometer, {1507, 2}, {20, 2}, {Key::PageDown}, {0, 2}},
        {kMicrometer, {1507, 2}, {}, {Key::End, Key::PageUp}, {2500, 2}},
        {kMicrometer, {3000, 2}, {}, {Key::Home}, {2501, 2}}, // 25-50 as drawn
        {kMicrometer, {3000, 2}, {}, {Key::End, Key::Up}, {5000, 2}},
    };
    for (const Case& c : cases) {
        // The default start lies below the range of a larger instrument and has to be raised: with
        // the target 200,3 mm and no key pressed, the value is already 150,1 mm, one division
        // above the end of the smaller caliper.
        InstrumentSetting setting(c.instrument, c.target, c.start);
        for (const Key key : c.keys) {
            Press(setting, key);
        }
        EXPECT_EQ(setting.value(), c.value) << c.target.units << " from " << c.start.units;
    }
}

TEST(InstrumentSetting, HugeStepsStopAtTheEnds) {
    InstrumentSetting setting(kMicrometer, {1000, 2});
    setting.step(INT64_MAX);
    EXPECT_EQ(setting.value(), (Decimal{2500, 2}));
    // INT64_MIN has no positive counterpart in 64 bits, so the step cannot simply be negated to
    // compare it with the distance left.
    setting.step(INT64_MIN);
    EXPECT_EQ(setting.value(), (Decimal{0, 2}));
}

// A drag goes by the drawing's own scale: what the pointer holds follows
// it in the redrawn picture to within half a division, in the view the drag
// began in: on the caliper the slider in the whole instrument and the main
// scale in the enlarged view, on the micrometer the thimble's lines.
TEST(InstrumentSetting, DragFollowsThePointerInTheDrawing) {
    struct Case {
        Instrument instrument;
        Decimal start;
        double byX;
        double byY;
        PictureView view;
    } const cases[] = {
        {kCaliper, {314, 1}, 37.0, 0.0, PictureView::CloseUp},
        {kCaliper, {314, 1}, -61.0, 5.0, PictureView::CloseUp},
        {kCaliper, {314, 1}, 40.0, -3.0, PictureView::Overview},
        {kCaliper, {1007, 1}, -23.0, 0.0, PictureView::Overview},
        {kMicrometer, {1507, 2}, 0.0, 23.0, PictureView::CloseUp},
        {kMicrometer, {1507, 2}, 4.0, -31.0, PictureView::CloseUp},
        {kMicrometer, {1549, 2}, 0.0, 12.0, PictureView::CloseUp}, // past a whole turn
    };
    for (const Case& c : cases) {
        InstrumentSetting setting(c.instrument, {1, 1}, c.start);
        // The scales are worked out for the start value and the same window size that beginDrag
        // gets. The grip point is the centre of an area, so the drag begins in the view the case
        // names.
        const PictureScales scales = PictureScalesOf(c.instrument, c.start, kWidth, kHeight);
        const bool closeUp = c.view == PictureView::CloseUp;
        const Point from = (closeUp ? scales.closeUpArea : scales.overviewArea).centre();
        setting.beginDrag(from.x, from.y, kWidth, kHeight);
        ASSERT_TRUE(setting.dragTo(from.x + c.byX, from.y + c.byY));
        // Read before endDrag and compared after it: ending a drag must keep the value, and a
        // later dragTo must return false and change nothing.
        const Decimal after = setting.value();
        setting.endDrag();
        EXPECT_FALSE(setting.dragTo(from.x, from.y));
        EXPECT_EQ(setting.value(), after);
        EXPECT_NE(after, c.start);

        // Sets the tolerances below in pixels: half a caliper division is 0.05 mm, hence 0.05 *
        // perMm.
        const double perMm = closeUp ? scales.closeUpPixelsPerMm : scales.overviewPixelsPerMm;
        const ReadingPicture before =
            DrawReading(c.instrument, c.start, kWidth, kHeight, false, Jaws::Closed);
        const ReadingPicture now =
            DrawReading(c.instrument, after, kWidth, kHeight, false, Jaws::Closed);
        if (c.instrument == kCaliper && !closeUp) {
            // The whole instrument shrinks as the depth rod slides out, but
            // its slider keeps up with the pointer, to the pixel its lines
            // are set on.
            const auto was = DrawnAt(before, c.view, ScaleLine::VernierLine, 0.0);
            const auto is = DrawnAt(now, c.view, ScaleLine::VernierLine, 0.0);
            ASSERT_TRUE(was && is) << c.byX;
            EXPECT_NEAR(is->from.x - was->from.x, c.byX, 0.05 * perMm + 1.0) << c.byX;
        } else if (c.instrument == kCaliper) {
            // Follows the last whole millimetre at or below the start: 314 / 10 gives mark 31. As
            // the main scale is what the pointer holds here, the mark's shift has to match the
            // pointer's.
            const auto mark = static_cast<double>(c.start.units / 10);
            const auto was = DrawnAt(before, c.view, ScaleLine::MainScaleMark, mark);
            const auto is = DrawnAt(now, c.view, ScaleLine::MainScaleMark, mark);
            // Stops the test when either picture lacks the line, since both optionals are
            // dereferenced next.
            ASSERT_TRUE(was && is) << c.byX;
            EXPECT_NEAR(is->from.x - was->from.x, c.byX, 0.05 * perMm) << c.byX;
        } else {
            // The division that now stands on the datum line stood as far
            // above it as the pointer went down.
            const auto division = static_cast<double>(after.units % 50);
            // The remainder by 50 names the division at the datum line, as a turn is 50 divisions:
            // 15,07 mm leaves 7, and 15,51 mm leaves 1 because the count starts again at 15,50.
            const auto datum = DrawnAt(now, c.view, ScaleLine::DatumLine, 0.0);
            const auto was = DrawnAt(before, c.view, ScaleLine::ThimbleDivision, division);
            const auto is = DrawnAt(now, c.view, ScaleLine::ThimbleDivision, division);
            ASSERT_TRUE(datum && was && is) << division;
            EXPECT_NEAR(is->from.y, datum->from.y, 0.5);
            // A circumference of 2 * pi * 8.8, about 55.3 mm, shared by 50 divisions gives about
            // 1.11 mm between lines, then turned into pixels. Half of that is allowed, as the
            // value moves in whole divisions.
            const double divisionHeight = perMm * 2.0 * std::numbers::pi * 8.8 / 50.0;
            EXPECT_NEAR(is->from.y - was->from.y, c.byY, 0.5 * divisionHeight) << division;
        }
    }
}

// The direction depends on what is held: pulling the caliper's main scale right lowers the value,
// so a pull left leads to the top end, while pulling the thimble down raises it. Huge distances
// have to be limited with care, because converting a double that does not fit an integer type is
// undefined.
TEST(InstrumentSetting, DragBeyondTheRangeStopsAtItsEnds) {
    struct Case {
        Instrument instrument;
        Decimal start;
        double byX;
        double byY;
        Decimal value;
    } const cases[] = {
        {kCaliper, {20, 1}, 5000.0, 0.0, {0, 1}}, // the main scale pulled right
        {kCaliper, {20, 1}, -1e9, 0.0, {1500, 1}},
        {kMicrometer, {20, 2}, 0.0, -400.0, {0, 2}},
        {kMicrometer, {20, 2}, 0.0, 1e12, {2500, 2}},
    };
    for (const Case& c : cases) {
        InstrumentSetting setting(c.instrument, {1, 1}, c.start);
        const Point from =
            PictureScalesOf(c.instrument, c.start, kWidth, kHeight).closeUpArea.centre();
        setting.beginDrag(from.x, from.y, kWidth, kHeight);
        setting.dragTo(from.x + c.byX, from.y + c.byY);
        EXPECT_EQ(setting.value(), c.value) << c.byX << " " << c.byY;
    }
}

// Without width or height there is no scale to turn pixels into millimetres, so beginDrag must not
// start a drag, and dragTo then fails as it does after endDrag.
TEST(InstrumentSetting, DragInADrawingOfNoSizeMovesNothing) {
    InstrumentSetting setting(kCaliper, {314, 1});
    setting.beginDrag(10.0, 10.0, 0.0, 0.0);
    EXPECT_FALSE(setting.isDragging());
    EXPECT_FALSE(setting.dragTo(500.0, 10.0));
    EXPECT_EQ(setting.value(), (Decimal{0, 1}));
}

// The difference is value minus target: 316 - 314 = 2 and 1504 - 1507 = -3. The sentence drops the
// sign and says больше or меньше instead. The rows also cover the Russian plurals: 1 and 21 take
// деление, 2 and 3 деления, while 5, 12 and 114 take делений, since endings 11 to 14 do not follow
// the last digit.
TEST(InstrumentSetting, VerdictSaysHowFarOffInDivisions) {
    struct Case {
        Instrument instrument;
        Decimal target;
        Decimal value;
        std::string separator;
        std::int64_t off;
        std::string text;
    } const cases[] = {
        {kCaliper, {314, 1}, {314, 1}, ",", 0, "✓ Верно: 31,4 мм"},
        {kCaliper,
         {314, 1},
         {316, 1},
         ",",
         2,
         "✗ Прибор показывает 31,6 мм: на 2 деления нониуса больше"},
        {kCaliper,
         {314, 1},
         {313, 1},
         ".",
         -1,
         "✗ Прибор показывает 31.3 мм: на 1 деление нониуса меньше"},
        {kCaliper,
         {314, 1},
         {200, 1},
         ",",
         -114,
         "✗ Прибор показывает 20,0 мм: на 114 делений нониуса меньше"},
        {kMicrometer,
         {1507, 2},
         {1504, 2},
         ",",
         -3,
         "✗ Прибор показывает 15,04 мм: на 3 деления барабана меньше"},
        {kMicrometer,
         {1507, 2},
         {1512, 2},
         ",",
         5,
         "✗ Прибор показывает 15,12 мм: на 5 делений барабана больше"},
        {kMicrometer,
         {1507, 2},
         {1528, 2},
         ",",
         21,
         "✗ Прибор показывает 15,28 мм: на 21 деление барабана больше"},
        {kMicrometer,
         {1507, 2},
         {1519, 2},
         ",",
         12,
         "✗ Прибор показывает 15,19 мм: на 12 делений барабана больше"},
        {kMicrometer, {1507, 2}, {1507, 2}, ",", 0, "✓ Верно: 15,07 мм"},
    };
    for (const Case& c : cases) {
        const InstrumentSetting setting(c.instrument, c.target, c.value);
        EXPECT_EQ(setting.divisionsOff(), c.off);
        EXPECT_EQ(setting.isSet(), c.off == 0);
        EXPECT_EQ(SettingVerdictText(setting, c.separator), c.text);
    }
}

TEST(InstrumentSetting, TextsNameTheTargetAndTheValue) {
    // The target 31,07 selects the 25-50 micrometer, so the value before any step is its lowest,
    // 25,01.
    InstrumentSetting setting(kMicrometer, {3107, 2});
    EXPECT_EQ(SettingTaskText(setting, ","), "Установите 31,07 мм");
    EXPECT_EQ(SettingAnnouncement(setting, ","), "Прибор показывает 25,01 мм");
    setting.toHighest();
    EXPECT_EQ(SettingAnnouncement(setting, "."), "Прибор показывает 50.00 мм");
    EXPECT_EQ(SettingWindowTitle(kCaliper, 3), "Установка отсчёта — штангенциркуль, задание 3");
}

TEST(SettingTasks, DealTargetsOnTheInstrumentsThatCloseFromTheSeed) {
    // Starts a new SettingTasks at each call, so that two lists from one seed can be compared as
    // wholes.
    const auto dealt = [](std::uint64_t seed) {
        SettingTasks tasks(seed);
        std::vector<std::pair<Instrument, Decimal>> targets;
        for (int i = 0; i < 200; ++i) {
            const InstrumentSetting setting = tasks.next();
            targets.emplace_back(setting.instrument(), setting.target());
        }
        return targets;
    };
    EXPECT_EQ(dealt(11), dealt(11));
    EXPECT_NE(dealt(11), dealt(12));
    std::set<std::int64_t> vernierLines;
    std::set<std::int64_t> divisions;
    int calipers = 0;
    for (const auto& [instrument, target] : dealt(2026)) {
        // Built anew from the dealt pair with the default start. A lowest value of 0 shows that
        // the target selected the smallest instrument, and isSet being false shows that the target
        // is not 0.
        const InstrumentSetting setting(instrument, target);
        // Each starts closed, on the smallest instrument, off its target.
        EXPECT_EQ(setting.value().units, 0);
        EXPECT_EQ(setting.lowest().units, 0);
        EXPECT_FALSE(setting.isSet());
        EXPECT_LE(target.units, setting.highest().units);
        if (instrument == kCaliper) {
            ++calipers;
            vernierLines.insert(target.units % 10);
        } else {
            divisions.insert(target.units % 50);
        }
    }
    EXPECT_EQ(calipers, 100); // two instruments dealt like cards
    // A remainder by 10 has 10 possible values and one by 50 has 50, so these sizes mean that none
    // was left out among the 100 targets of each instrument.
    EXPECT_EQ(vernierLines.size(), 10u);
    EXPECT_EQ(divisions.size(), 50u);
}

TEST(SettingSession, NumbersItsTasks) {
    SettingSession session(5);
    EXPECT_EQ(session.taskNumber(), 1);
    // Taken before nextTask moves the session to another setting; a second session from the same
    // seed must begin with this target. The three steps made here must not carry over either: the
    // next task starts at 0.
    const Decimal first = session.setting().target();
    session.setting().step(3);
    session.nextTask();
    EXPECT_EQ(session.taskNumber(), 2);
    EXPECT_EQ(session.setting().value().units, 0);
    SettingSession again(5);
    EXPECT_EQ(again.setting().target(), first);
}
