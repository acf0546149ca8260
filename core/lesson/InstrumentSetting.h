#pragma once

#include "InstrumentScales.h"
#include "Readings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A task to set a reading on the instrument: the student moves the
// caliper's slider or turns the micrometer's thimble, by dragging the
// drawing or with the keys, until it reads the target. The value is kept in
// the instrument's divisions (0,1 mm, 0,01 mm) and stays within the range of
// the instrument that holds the target, as that instrument is drawn. Both
// the desktop window and the page keep one of these and only show it.
class InstrumentSetting {
public:
    // The instrument starts at `start`, closed unless told otherwise.
    InstrumentSetting(Instrument instrument, Decimal target, Decimal start = {});

    Instrument instrument() const { return instrument_; }
    Decimal target() const { return {target_, decimals()}; }
    // What the instrument reads now.
    Decimal value() const { return {value_, decimals()}; }
    Decimal lowest() const { return {lowest_, decimals()}; }
    Decimal highest() const { return {highest_, decimals()}; }

    // By `divisions` of the vernier (thimble); the arrow keys step by one.
    void step(std::int64_t divisions);
    // By 1 mm on the caliper, by a turn of the thimble (0,5 mm) on the
    // micrometer: Page Up and Page Down.
    void stepPage(int pages);
    // To the range's ends: Home and End.
    void toLowest() { value_ = lowest_; }
    void toHighest() { value_ = highest_; }

    // A drag in a drawing of `width` by `height` pixels (ReadingPicture.h)
    // that began at (x, y), by the scale of the view it began in. On the
    // caliper what the pointer holds follows it across, a division per
    // tenth of a millimetre: the slider in the whole instrument, the main
    // scale in the enlarged view, which keeps the vernier in its middle.
    // The thimble turns under a pointer moving up or down, a division per
    // division's height on the drawn thimble, down for more.
    void beginDrag(double x, double y, double width, double height);
    // Where the pointer is now, in the same pixels; false while no drag
    // goes on or when nothing is drawn.
    bool dragTo(double x, double y);
    void endDrag() { drag_.reset(); }
    bool isDragging() const { return drag_.has_value(); }

    // The target less what the instrument reads, in divisions: positive
    // when it reads too much.
    std::int64_t divisionsOff() const { return value_ - target_; }
    bool isSet() const { return value_ == target_; }

private:
    struct Drag {
        std::int64_t fromValue = 0;
        double fromX = 0.0;
        double fromY = 0.0;
        double pixelsPerDivision = 0.0;
        // On the whole caliper: where its slider stood when the drag began,
        // and the drawing's size, to find the value that puts it under the
        // pointer.
        std::optional<double> sliderFromX;
        double width = 0.0;
        double height = 0.0;
    };

    std::int64_t valueWithSliderAt(double x) const;

    int decimals() const;
    void setValue(std::int64_t units);

    Instrument instrument_;
    std::int64_t target_;
    std::int64_t value_ = 0;
    std::int64_t lowest_ = 0;
    std::int64_t highest_ = 0;
    std::optional<Drag> drag_;
};

// What the task asks: "Установите 31,4 мм".
std::string SettingTaskText(const InstrumentSetting& setting, std::string_view decimalSeparator);

// How to move the instrument, with the mouse, a finger and the keys.
std::string SettingHowTo(Instrument instrument, std::string_view decimalSeparator);

// What a screen reader announces as the value changes: "Прибор показывает
// 31,4 мм".
std::string SettingAnnouncement(const InstrumentSetting& setting,
                                std::string_view decimalSeparator);

// The check: "✓ Верно: 31,4 мм", or how far off the instrument stands,
// "✗ Прибор показывает 31,6 мм: на 2 деления нониуса больше".
std::string SettingVerdictText(const InstrumentSetting& setting, std::string_view decimalSeparator);

// "Установка отсчёта — штангенциркуль, задание 3"
std::string SettingWindowTitle(Instrument instrument, int taskNumber);
