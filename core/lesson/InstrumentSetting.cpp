#include "InstrumentSetting.h"

#include "MicrometerShape.h"
#include "ReadingPicture.h"
#include "ReadingPrecision.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::optional<InstrumentRange> RangeFor(Instrument instrument, Decimal reading) {
    return instrument == Instrument::Caliper ? CaliperRangeFor(reading)
                                             : MicrometerRangeFor(reading);
}

std::int64_t UnitsPerMm(int decimals) {
    return decimals == 1 ? 10 : 100;
}

// The thimble's lines are 2πR/50 apart round its surface, and so on the
// drawing where they face the viewer, at the datum line.
constexpr double kThimbleDivisionMm =
    2.0 * std::numbers::pi * MicrometerShape::kThimbleRadius / MicrometerShape::kThimbleDivisions;

// "1 деление", "2 деления", "5 делений".
std::string Divisions(std::int64_t count) {
    const std::int64_t lastTwo = count % 100;
    const std::int64_t last = count % 10;
    const char* word = (lastTwo >= 11 && lastTwo <= 14) ? "делений"
                       : last == 1                      ? "деление"
                       : (last >= 2 && last <= 4)       ? "деления"
                                                        : "делений";
    return std::to_string(count) + " " + word;
}

// Where the whole caliper's slider (its vernier's zero) is drawn across.
std::optional<double> OverviewSliderX(Decimal length, double width, double height) {
    for (const DrawnLine& drawn :
         DrawReading(Instrument::Caliper, length, width, height, false).lines) {
        if (drawn.view == PictureView::Overview && drawn.line == ScaleLine::VernierLine &&
            drawn.value == 0.0 && !drawn.hint) {
            return drawn.at.from.x;
        }
    }
    return std::nullopt;
}

} // namespace

InstrumentSetting::InstrumentSetting(Instrument instrument, Decimal target, Decimal start)
    : instrument_(instrument)
    , target_(UnitsAt(target, InstrumentDecimals(instrument))) {
    const int decimals = InstrumentDecimals(instrument);
    const std::int64_t perMm = UnitsPerMm(decimals);
    // The smallest instrument is the one a target beyond every range is
    // kept on; such a target cannot be set.
    const InstrumentRange range = RangeFor(instrument, target)
                                      .value_or(instrument == Instrument::Caliper
                                                    ? InstrumentRange{0, kCaliperRangeEnds.front()}
                                                    : InstrumentRange{0, kMicrometerSpan});
    highest_ = range.toMm * perMm;
    // A larger instrument's first values are drawn on the smaller one:
    // its range as drawn begins a division past the smaller one's end.
    const auto below = RangeFor(instrument, Decimal{range.fromMm, 0});
    lowest_ = below && below->toMm < range.toMm ? below->toMm * perMm + 1 : range.fromMm * perMm;
    setValue(UnitsAt(start, decimals));
}

int InstrumentSetting::decimals() const {
    return InstrumentDecimals(instrument_);
}

void InstrumentSetting::setValue(std::int64_t units) {
    value_ = std::clamp(units, lowest_, highest_);
}

void InstrumentSetting::step(std::int64_t divisions) {
    // Clamped before it is added, so that no step overflows.
    const std::int64_t span = highest_ - lowest_;
    setValue(value_ + std::clamp(divisions, -span, span));
}

void InstrumentSetting::stepPage(int pages) {
    const std::int64_t perPage = instrument_ == Instrument::Caliper ? 10 : 50;
    step(static_cast<std::int64_t>(pages) * perPage);
}

void InstrumentSetting::beginDrag(double x, double y, double width, double height) {
    drag_.reset();
    // A drawing not laid out yet has nothing to drag.
    if (!(width > 0.0 && height > 0.0) || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const PictureScales scales = PictureScalesOf(instrument_, value(), width, height);
    const bool inCloseUp = scales.closeUpArea.contains(Point{x, y});
    const double pixelsPerMm = inCloseUp ? scales.closeUpPixelsPerMm : scales.overviewPixelsPerMm;
    const double divisionMm = instrument_ == Instrument::Caliper ? 0.1 : kThimbleDivisionMm;
    double pixelsPerDivision = pixelsPerMm * divisionMm;
    if (!(pixelsPerDivision > 0.0)) {
        return;
    }
    // The enlarged view keeps the vernier in its middle and moves the main
    // scale under it: what the pointer holds there is the main scale.
    if (instrument_ == Instrument::Caliper && inCloseUp) {
        pixelsPerDivision = -pixelsPerDivision;
    }
    drag_ = Drag{value_, x, y, pixelsPerDivision, std::nullopt, width, height};
    // The whole caliper is laid out afresh for each length, smaller as its
    // depth rod slides out, so no one rate keeps its slider under the
    // pointer: the value is looked up by where the slider is drawn.
    if (instrument_ == Instrument::Caliper && !inCloseUp) {
        drag_->sliderFromX = OverviewSliderX(value(), width, height);
    }
}

// The value whose whole-caliper slider is drawn nearest `x`; the slider
// moves right as the value grows.
std::int64_t InstrumentSetting::valueWithSliderAt(double x) const {
    const auto sliderX = [this](std::int64_t units) {
        return OverviewSliderX({units, 1}, drag_->width, drag_->height).value_or(0.0);
    };
    std::int64_t low = lowest_;
    std::int64_t high = highest_;
    while (high - low > 1) {
        const std::int64_t middle = low + (high - low) / 2;
        (sliderX(middle) <= x ? low : high) = middle;
    }
    return std::abs(sliderX(high) - x) < std::abs(sliderX(low) - x) ? high : low;
}

bool InstrumentSetting::dragTo(double x, double y) {
    if (!drag_ || !std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    if (drag_->sliderFromX) {
        setValue(valueWithSliderAt(*drag_->sliderFromX + (x - drag_->fromX)));
        return true;
    }
    const double moved = instrument_ == Instrument::Caliper ? x - drag_->fromX : y - drag_->fromY;
    const double divisions = std::round(moved / drag_->pixelsPerDivision);
    // Far beyond the range is the range's end.
    const double span = static_cast<double>(highest_ - lowest_);
    const auto by = static_cast<std::int64_t>(std::clamp(divisions, -span, span));
    setValue(drag_->fromValue + by);
    return true;
}

std::string SettingTaskText(const InstrumentSetting& setting, std::string_view decimalSeparator) {
    return "Установите " +
           InstrumentReadingText(setting.instrument(), setting.target(), decimalSeparator) + " мм";
}

std::string SettingHowTo(Instrument instrument, std::string_view decimalSeparator) {
    if (instrument == Instrument::Caliper) {
        return "Передвиньте рамку: ведите мышью или пальцем по рисунку вправо или влево. Стрелки "
               "сдвигают её на деление нониуса, Page Up и Page Down — на 1 мм.";
    }
    return "Вращайте барабан: ведите мышью или пальцем по рисунку вниз или вверх. Стрелки "
           "поворачивают его на деление, Page Up и Page Down — на оборот, 0" +
           std::string(decimalSeparator) + "5 мм.";
}

std::string SettingAnnouncement(const InstrumentSetting& setting,
                                std::string_view decimalSeparator) {
    return "Прибор показывает " +
           InstrumentReadingText(setting.instrument(), setting.value(), decimalSeparator) + " мм";
}

std::string SettingVerdictText(const InstrumentSetting& setting,
                               std::string_view decimalSeparator) {
    const std::string value =
        InstrumentReadingText(setting.instrument(), setting.value(), decimalSeparator) + " мм";
    if (setting.isSet()) {
        return "✓ Верно: " + value;
    }
    const std::int64_t off = setting.divisionsOff();
    std::string text = "✗ Прибор показывает " + value + ": на " + Divisions(off < 0 ? -off : off);
    text += setting.instrument() == Instrument::Caliper ? " нониуса" : " барабана";
    text += off > 0 ? " больше" : " меньше";
    return text;
}

std::string SettingWindowTitle(Instrument instrument, int taskNumber) {
    std::string title = "Установка отсчёта — ";
    title += instrument == Instrument::Caliper ? "штангенциркуль" : "микрометр";
    title += ", задание ";
    title += std::to_string(taskNumber);
    return title;
}
