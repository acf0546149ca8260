#include "ValueJudgement.h"

#include "KeyArithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <stdexcept>

namespace {

// Metres to mm and kilograms to g.
constexpr int kSiShift = 3;

// A value no further than this factor from the key, either way, is taken
// to be in the column's unit (or, a thousandth of it, in SI); one further
// fits no unit: centimetres, say, or a slip of the decimal mark.
constexpr double kMagnitudeFactor = 3;

bool IsLength(KeyColumn column) {
    return column != KeyColumn::Mass;
}

int KeyDecimals(KeyColumn column) {
    switch (column) {
    case KeyColumn::MeanLength:
        return kMeanLengthDecimals;
    case KeyColumn::MeanDiameter:
        return kMeanDiameterDecimals;
    case KeyColumn::Mass:
        return kMassDecimals;
    }
    throw std::logic_error("unknown key column");
}

// The key's value of `column` in units at `decimals` decimals of the unit
// `shift` powers of ten above mm or g: the means are exact, the mass is
// rounded from them.
std::string KeyUnits(const AnswerKey& key, KeyColumn column, int decimals, int shift) {
    switch (column) {
    case KeyColumn::MeanLength:
        return RoundedUnits(Decimal{key.meanLength.units, key.meanLength.decimals + shift},
                            decimals);
    case KeyColumn::MeanDiameter:
        return RoundedUnits(Decimal{key.meanDiameter.units, key.meanDiameter.decimals + shift},
                            decimals);
    case KeyColumn::Mass:
        return MassUnits(Decimal{kDensity.units, kDensity.decimals + shift}, key.meanDiameter,
                         key.meanLength, decimals);
    }
    throw std::logic_error("unknown key column");
}

double Approximately(const std::string& units, int decimals) {
    return std::strtod((units + "e-" + std::to_string(decimals)).c_str(), nullptr);
}

// The key's value in mm or g, near enough to tell units apart.
double KeyMagnitude(const AnswerKey& key, KeyColumn column) {
    const double length =
        Approximately(std::to_string(key.meanLength.units), key.meanLength.decimals);
    const double diameter =
        Approximately(std::to_string(key.meanDiameter.units), key.meanDiameter.decimals);
    switch (column) {
    case KeyColumn::MeanLength:
        return length;
    case KeyColumn::MeanDiameter:
        return diameter;
    case KeyColumn::Mass:
        // g/cm^3 times cm^3: the mm are tenths of a cm.
        return Approximately(std::to_string(kDensity.units), kDensity.decimals) * std::numbers::pi *
               (diameter / 10) * (diameter / 10) * (length / 10) / 4;
    }
    throw std::logic_error("unknown key column");
}

bool WithinFactor(double ratio) {
    return ratio > 1 / kMagnitudeFactor && ratio < kMagnitudeFactor;
}

std::string Label(KeyColumn column) {
    return std::string(ColumnLabel(column)) + ": ";
}

} // namespace

std::string_view ColumnLabel(KeyColumn column) {
    switch (column) {
    case KeyColumn::MeanLength:
        return "среднее h";
    case KeyColumn::MeanDiameter:
        return "среднее d";
    case KeyColumn::Mass:
        return "масса";
    }
    return {};
}

ValueJudgement JudgeValue(KeyColumn column, const SubmittedValue& value, const AnswerKey& key) {
    ValueJudgement judgement;
    const int keyDecimals = KeyDecimals(column);
    const auto wrong = [&](std::string note) {
        judgement.verdict = ValueVerdict::Wrong;
        judgement.expectedUnits = KeyUnits(key, column, keyDecimals, 0);
        judgement.expectedDecimals = keyDecimals;
        judgement.shift = 0;
        judgement.note = std::move(note);
        return judgement;
    };
    if (value.empty()) {
        return wrong(Label(column) + "нет значения");
    }

    // A zero says nothing of the unit, and the sign is judged below.
    const double ratio =
        value.units == "0" ? 1
                           : Approximately(value.units, value.decimals) / KeyMagnitude(key, column);
    if (value.unit != Unit::None) {
        const bool lengthUnit = value.unit == Unit::Millimetre || value.unit == Unit::Metre;
        if (lengthUnit != IsLength(column)) {
            judgement.unitFits = false;
            return wrong(Label(column) + "единица «" + std::string(UnitText(value.unit)) +
                         "» не подходит, здесь " + (IsLength(column) ? "мм" : "г"));
        }
        judgement.shift = value.unit == Unit::Metre || value.unit == Unit::Kilogram ? kSiShift : 0;
        if (!WithinFactor(judgement.shift == kSiShift ? ratio * 1000 : ratio)) {
            judgement.unitFits = false;
            return wrong(Label(column) + "«" + value.text + "» по величине не подходит к " +
                         std::string(UnitText(value.unit)));
        }
    } else if (WithinFactor(ratio)) {
        judgement.shift = 0;
    } else if (WithinFactor(ratio * 1000)) {
        judgement.shift = kSiShift;
    } else {
        judgement.unitFits = false;
        return wrong(Label(column) + "«" + value.text + "» по величине не подходит ни к " +
                     (IsLength(column) ? "мм, ни к м" : "г, ни к кг"));
    }
    if (judgement.shift == kSiShift) {
        judgement.note = Label(column) + "в СИ";
    }

    // At the student's decimals, or, with more than the key's, rounded to
    // the key; the key's own digits followed by zeros are the key too.
    const int shift = judgement.shift;
    const int keyDecimalsHere = keyDecimals + shift;
    const std::string submitted = value.signedUnits();
    const std::string keyAtTheirs = KeyUnits(key, column, value.decimals, shift);
    bool matches = submitted == keyAtTheirs;
    if (!matches && value.decimals > keyDecimalsHere) {
        matches = RoundedUnits(submitted, value.decimals, keyDecimalsHere) ==
                  KeyUnits(key, column, keyDecimalsHere, shift);
    } else if (!matches && column == KeyColumn::Mass) {
        // The key's mass rounded again is fair, though it can be one off the
        // mass rounded once.
        matches = submitted == RoundedUnits(KeyUnits(key, column, keyDecimalsHere, shift),
                                            keyDecimalsHere, value.decimals);
    }
    // Beyond the key's decimals, the key itself is what was expected.
    judgement.expectedDecimals = std::min(value.decimals, keyDecimalsHere);
    judgement.expectedUnits = judgement.expectedDecimals == value.decimals
                                  ? keyAtTheirs
                                  : KeyUnits(key, column, keyDecimalsHere, shift);
    if (!matches) {
        judgement.verdict = ValueVerdict::Wrong;
        return judgement;
    }

    // The decimals the instrument's precision asks for.
    int needed = 0;
    switch (column) {
    case KeyColumn::MeanLength:
        needed = kMeanLengthPrecision + shift;
        break;
    case KeyColumn::MeanDiameter:
        needed = kMeanDiameterPrecision + shift;
        break;
    case KeyColumn::Mass:
        needed = value.decimals;
        if (SignificantFigures(value.units) < kMassSignificantFigures) {
            // As many as give the key three figures.
            needed = value.decimals + 1;
            while (needed < kMaxSubmittedDecimals &&
                   SignificantFigures(KeyUnits(key, column, needed, shift)) <
                       kMassSignificantFigures) {
                ++needed;
            }
        }
        break;
    }
    const int missing = needed - value.decimals;
    if (missing > 0) {
        judgement.verdict = ValueVerdict::Imprecise;
        judgement.expectedDecimals = value.decimals + missing;
        judgement.expectedUnits = KeyUnits(key, column, judgement.expectedDecimals, shift);
        const std::string precision = column == KeyColumn::Mass ? "нужны три значащие цифры"
                                      : column == KeyColumn::MeanLength
                                          ? "нужна точность штангенциркуля, 0,1 мм"
                                          : "нужна точность микрометра, 0,01 мм";
        judgement.note += (judgement.note.empty() ? Label(column) : ", ") + precision;
        return judgement;
    }
    judgement.verdict = ValueVerdict::Right;
    return judgement;
}

std::optional<Decimal> InBaseUnits(const SubmittedValue& value, int shift) {
    std::string units = value.signedUnits();
    int decimals = value.decimals - shift;
    if (decimals < 0) {
        units.append(static_cast<std::size_t>(-decimals), '0');
        decimals = 0;
    }
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(units.data(), units.data() + units.size(), parsed);
    if (error != std::errc() || end != units.data() + units.size() || decimals > 18) {
        return std::nullopt;
    }
    return Decimal{parsed, decimals};
}
