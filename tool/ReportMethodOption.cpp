/*
 * Translates the processing's method between the text of --method and a ReportMethod, and
 * describes it in Russian for people. Reading splits the text at commas, hands each part to the
 * parser of its setting, and throws UsageError at the first part that is wrong, so a caller gets a
 * whole method or none. Writing goes through ShortText, which keeps numbers in their shortest
 * form, and the description ends with the same option text that reading accepts.
 */
#include "ReportMethodOption.h"

#include "KeyArithmetic.h"
#include "ToolErrors.h"
#include "Translation.h"

#include <limits>
#include <optional>

namespace {

// The settings' own decimals go no further than any manual's: Δпр of
// 0,004 mm, Δρ of 0,05 g/cm³.
constexpr int kMaxMethodDecimals = 6;

// A value is a whole number of units with a count of decimals: 0.004 is 4 units with 3 decimals.
std::string DecimalText(const Decimal& value, std::string_view separator) {
    return UnitsText(std::to_string(value.units), value.decimals, separator);
}

// The shortest text of a value: 0.1, not 0.100.
std::string ShortText(Decimal value, std::string_view separator) {
    // 100 units with 3 decimals become 10 with 2, then 1 with 1: 0.1. The test of decimals keeps
    // the zero of a whole 20 and ends the loop for a value of zero, which always divides by ten.
    while (value.decimals > 0 && value.units % 10 == 0) {
        value.units /= 10;
        --value.decimals;
    }
    return DecimalText(value, separator);
}

// A number of 0 or more with a decimal point: "0.05", "0", "2".
std::optional<Decimal> ParseMethodNumber(std::string_view text) {
    Decimal value;
    bool digits = false;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // A second point ends up here too and is refused, as are a sign, a space, an exponent and
        // a decimal comma.
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        // Checked before multiplying: up to this bound, ten times the units plus a digit of 9
        // still fits in 64 bits.
        if (value.units > (std::numeric_limits<std::int64_t>::max() - 9) / 10) {
            return std::nullopt;
        }
        value.units = value.units * 10 + (c - '0');
        digits = true;
        // Counts written decimals, trailing zeros included, so 0.1000000 is refused although its
        // value is short.
        if (point && ++value.decimals > kMaxMethodDecimals) {
            return std::nullopt;
        }
    }
    // Refuses an empty text and a lone point; "5." and ".5" have a digit and pass.
    if (!digits) {
        return std::nullopt;
    }
    return value;
}

// Callers mark `expected` with TrNoop and it is translated only here. As this never returns, they
// may use their parsed values right after the check that calls it.
[[noreturn]] void ThrowBadPart(std::string_view part, const char* expected) {
    throw UsageError(Format(Tr("--method: '%s' is not a setting of the method: %s"),
                            {std::string(part), Tr(expected)}));
}

void ParseConfidence(ReportMethod& method, std::string_view part, std::string_view value) {
    // Compared as text, not as a number: 0.90 is listed beside 0.9, while 0.950 is refused.
    if (value == "0.9" || value == "0.90") {
        method.confidence = Confidence::P90;
    } else if (value == "0.95") {
        method.confidence = Confidence::P95;
    } else if (value == "0.99") {
        method.confidence = Confidence::P99;
    } else {
        ThrowBadPart(part, TrNoop("P is 0.9, 0.95 or 0.99"));
    }
}

constexpr const char* kInstrumentExpected =
    TrNoop("instrument is division, half or the errors of the caliper and the micrometer "
           "in mm, such as 0.1/0.004");

void ParseInstrument(ReportMethod& method, std::string_view part, std::string_view value) {
    if (value == "division") {
        method.instrumentError = InstrumentErrorRule::Division;
        return;
    }
    if (value == "half") {
        method.instrumentError = InstrumentErrorRule::HalfDivision;
        return;
    }
    // For 0.1/0.004 the caliper gets 1 unit with 1 decimal and the micrometer 4 units with 3. A
    // second slash stays in the micrometer's text and fails there as a number.
    const auto slash = value.find('/');
    if (slash == std::string_view::npos) {
        ThrowBadPart(part, kInstrumentExpected);
    }
    const auto caliper = ParseMethodNumber(value.substr(0, slash));
    const auto micrometer = ParseMethodNumber(value.substr(slash + 1));
    // An instrument reads with some error: none would leave Δ = Δсл.
    if (!caliper || !micrometer || caliper->units == 0 || micrometer->units == 0) {
        ThrowBadPart(part, kInstrumentExpected);
    }
    // The rule and both errors are set together, only after both numbers have passed.
    method.instrumentError = InstrumentErrorRule::Given;
    method.givenCaliperError = *caliper;
    method.givenMicrometerError = *micrometer;
}

void ParsePart(ReportMethod& method, std::string_view part) {
    // Splits at the first '=': in P=0.9=5 the value is "0.9=5", which no setting accepts.
    const auto equals = part.find('=');
    if (equals == std::string_view::npos) {
        ThrowBadPart(part, TrNoop("a setting is NAME=VALUE, with NAME one of P, instrument, "
                                  "combine, drho, rounding"));
    }
    const std::string_view name = part.substr(0, equals);
    const std::string_view value = part.substr(equals + 1);
    if (name == "P") {
        ParseConfidence(method, part, value);
    } else if (name == "instrument") {
        ParseInstrument(method, part, value);
    } else if (name == "combine") {
        if (value == "quadrature") {
            method.combination = Combination::Quadrature;
        } else if (value == "linear") {
            method.combination = Combination::LinearSum;
        } else {
            ThrowBadPart(part, TrNoop("combine is quadrature or linear"));
        }
    } else if (name == "drho") {
        const auto error = ParseMethodNumber(value);
        // Zero is accepted here, unlike for the instruments: it means that the density is taken as
        // exact.
        if (!error) {
            ThrowBadPart(part, TrNoop("drho is the error of the density in g/cm^3, 0 or more, "
                                      "such as 0.05"));
        }
        method.densityError = *error;
    } else if (name == "rounding") {
        if (value == "1or2") {
            method.rounding = RoundingRule::OneOrTwo;
        } else if (value == "1") {
            method.rounding = RoundingRule::OneOnly;
        } else {
            ThrowBadPart(part, TrNoop("rounding is 1or2 or 1"));
        }
    } else {
        ThrowBadPart(part, TrNoop("a setting is NAME=VALUE, with NAME one of P, instrument, "
                                  "combine, drho, rounding"));
    }
}

std::string_view SettingName(std::string_view part) {
    return part.substr(0, part.find('='));
}

} // namespace

ReportMethod ParseMethodOption(std::string_view text) {
    ReportMethod method;
    std::vector<std::string_view> seen;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // After the last comma the count runs past the end and substr cuts it there. An empty
        // text, a doubled comma and a trailing comma each give an empty part, which is refused.
        const std::string_view part = text.substr(start, comma - start);
        if (part.empty()) {
            throw UsageError(Tr("--method: an empty setting; settings are separated by one ','"));
        }
        ParsePart(method, part);
        // Runs after the part is parsed, so a repeated setting with a bad value is reported for
        // its value. The overwritten field does no harm, since the throw discards the method.
        for (const std::string_view earlier : seen) {
            if (earlier == SettingName(part)) {
                throw UsageError(
                    Format(Tr("--method: %s is set twice"), {std::string(SettingName(part))}));
            }
        }
        // The names are views into `text`, which outlives this list.
        seen.push_back(SettingName(part));
        if (comma == std::string_view::npos) {
            break;
        }
        start = comma + 1;
    }
    return method;
}

std::string InstrumentOptionText(const ReportMethod& method) {
    // Only Given leaves the switch, since it alone needs its two numbers written out.
    switch (method.instrumentError) {
    case InstrumentErrorRule::Division:
        return "division";
    case InstrumentErrorRule::HalfDivision:
        return "half";
    case InstrumentErrorRule::Given:
        break;
    }
    return ShortText(method.givenCaliperError, ".") + "/" +
           ShortText(method.givenMicrometerError, ".");
}

std::string MethodOptionText(const ReportMethod& method) {
    // The numbers take a point whatever the reader's locale, because a decimal comma would split
    // the setting in two when read back.
    std::string text = "P=" + ShortText(ConfidenceLevel(method.confidence), ".");
    text += ",instrument=" + InstrumentOptionText(method);
    text +=
        method.combination == Combination::Quadrature ? ",combine=quadrature" : ",combine=linear";
    text += ",drho=" + ShortText(method.densityError, ".");
    text += method.rounding == RoundingRule::OneOrTwo ? ",rounding=1or2" : ",rounding=1";
    return text;
}

std::vector<std::pair<std::string, std::string>> MethodDescription(const ReportMethod& method,
                                                                   std::string_view separator) {
    std::vector<std::pair<std::string, std::string>> lines;
    lines.emplace_back("Доверительная вероятность",
                       "P = " + ShortText(ConfidenceLevel(method.confidence), separator) +
                           ", t = " + ShortText(StudentCoefficient(method.confidence), separator) +
                           " при n = 5");
    // Only names where the error comes from; the millimetres shown below come from InstrumentError
    // under each of the rules.
    std::string rule;
    switch (method.instrumentError) {
    case InstrumentErrorRule::Division:
        rule = "цена деления";
        break;
    case InstrumentErrorRule::HalfDivision:
        rule = "половина цены деления";
        break;
    case InstrumentErrorRule::Given:
        rule = "задана";
        break;
    }
    lines.emplace_back(
        "Приборная погрешность",
        rule + ": Δh пр = " + ShortText(InstrumentError(method, Instrument::Caliper), separator) +
            " мм, Δd пр = " +
            ShortText(InstrumentError(method, Instrument::Micrometer), separator) + " мм");
    lines.emplace_back("Сложение погрешностей",
                       method.combination == Combination::Quadrature
                           ? "квадратичное: Δ = √(Δсл² + Δпр²), ε = √((2Δd/d)² + (Δh/h)²)"
                           : "линейное: Δ = Δсл + Δпр, ε = 2Δd/d + Δh/h");
    // Tests the units alone, so a density error given as 0.00 also reads as exact.
    lines.emplace_back("Погрешность плотности",
                       method.densityError.units == 0
                           ? std::string("ρ точно, Δρ = 0")
                           : "Δρ = " + ShortText(method.densityError, separator) + " г/см³");
    // OneOnly still keeps two digits when the first is 1; the rules differ only for a first digit
    // of 2.
    lines.emplace_back("Округление погрешности",
                       method.rounding == RoundingRule::OneOrTwo
                           ? "две значащие цифры, если первая 1 или 2, иначе одна"
                           : "две значащие цифры, если первая 1, иначе одна");
    // This line ignores `separator`, so that it can be copied back to the command line.
    lines.emplace_back("--method", MethodOptionText(method));
    return lines;
}
