#include "OutputFormats.h"

#include "NumberText.h"

#include <cstdio>

namespace {

std::string_view WithoutLeadingSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// A non-negative count of 10^-decimals units as fixed-point text.
std::string FixedText(std::int64_t scaled, int decimals, std::string_view separator) {
    std::string digits = IntegerText(scaled);
    if (static_cast<int>(digits.size()) <= decimals) {
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    }
    const std::size_t point = digits.size() - static_cast<std::size_t>(decimals);
    return digits.substr(0, point) + std::string(separator) + digits.substr(point);
}

struct KeyTexts {
    std::string meanLength, meanDiameter, mass;
};

KeyTexts KeyTextsOf(const AnswerKey& key, std::string_view separator) {
    return {FixedText(key.meanLengthHundredths, 2, separator),
            FixedText(key.meanDiameterThousandths, 3, separator),
            FixedText(key.massHundredths, 2, separator)};
}

void WriteGrid(std::string& out, const StudentReadings& student, std::string_view separator) {
    for (int row = 0; row < kReadingsRows; ++row) {
        for (int column = 0; column < kReadingsColumns; ++column) {
            if (column > 0) {
                out += '\t';
            }
            out += student.table[column][row];
        }
        out += '\n';
    }
    if (student.key) {
        const KeyTexts key = KeyTextsOf(*student.key, separator);
        out += "h среднее, мм\t" + key.meanLength + "\n";
        out += "d среднее, мм\t" + key.meanDiameter + "\n";
        out += "масса m, г\t" + key.mass + "\n";
    }
    out += '\n';
}

// RFC 4180: quoted when the field holds a comma, quote, CR or LF.
void AppendCsvField(std::string& out, std::string_view field) {
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    out += '"';
}

void WriteCsvRecord(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        AppendCsvField(out, fields[i]);
    }
    out += "\r\n";
}

std::vector<std::string> ReadingFields(const StudentReadings& student, int row) {
    std::vector<std::string> fields;
    for (int column = 1; column < kReadingsColumns; ++column) {
        fields.emplace_back(WithoutLeadingSpaces(student.table[column][row]));
    }
    return fields;
}

void WriteCsvHeader(std::string& out, bool withKey) {
    std::vector<std::string> header = {"name", "S",  "a",  "h1", "h2", "h3", "h4",
                                       "h5",   "d1", "d2", "d3", "d4", "d5", "density"};
    if (withKey) {
        header.insert(header.end(), {"mean_h", "mean_d", "mass"});
    }
    WriteCsvRecord(out, header);
}

void WriteCsv(std::string& out, const StudentReadings& student, std::string_view separator) {
    std::vector<std::string> fields = {student.name, IntegerText(student.nameSum),
                                       IntegerText(student.baseReading)};
    for (int row : {1, 2}) {
        const auto readings = ReadingFields(student, row);
        fields.insert(fields.end(), readings.begin(), readings.end());
    }
    fields.emplace_back(WithoutLeadingSpaces(student.table[1][3]));
    if (student.key) {
        const KeyTexts key = KeyTextsOf(*student.key, separator);
        fields.insert(fields.end(), {key.meanLength, key.meanDiameter, key.mass});
    }
    WriteCsvRecord(out, fields);
}

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

void AppendJsonArray(std::string& out, const std::vector<std::string>& texts) {
    out += '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) {
            out += ", ";
        }
        AppendJsonString(out, texts[i]);
    }
    out += ']';
}

void WriteJson(std::string& out, const StudentReadings& student, bool first,
               std::string_view separator) {
    out += first ? "\n  {" : ",\n  {";
    out += "\"name\": ";
    AppendJsonString(out, student.name);
    out += ", \"S\": " + IntegerText(student.nameSum);
    out += ", \"a\": " + IntegerText(student.baseReading);
    out += ", \"lengths\": ";
    AppendJsonArray(out, ReadingFields(student, 1));
    out += ", \"diameters\": ";
    AppendJsonArray(out, ReadingFields(student, 2));
    out += ", \"density\": ";
    AppendJsonString(out, WithoutLeadingSpaces(student.table[1][3]));
    if (student.key) {
        const KeyTexts key = KeyTextsOf(*student.key, separator);
        out += ", \"mean_h\": ";
        AppendJsonString(out, key.meanLength);
        out += ", \"mean_d\": ";
        AppendJsonString(out, key.meanDiameter);
        out += ", \"mass\": ";
        AppendJsonString(out, key.mass);
    }
    out += '}';
}

} // namespace

ReportFormatter::ReportFormatter(OutputFormat format, bool withKey,
                                 std::string_view decimalSeparator)
    : format_(format)
    , withKey_(withKey)
    , separator_(decimalSeparator) {}

void ReportFormatter::Begin(std::string& out) const {
    if (format_ == OutputFormat::Csv) {
        WriteCsvHeader(out, withKey_);
    } else if (format_ == OutputFormat::Json) {
        out += '[';
    }
}

void ReportFormatter::Add(std::string& out, const StudentReadings& student) {
    switch (format_) {
    case OutputFormat::Grid:
        WriteGrid(out, student, separator_);
        break;
    case OutputFormat::Csv:
        WriteCsv(out, student, separator_);
        break;
    case OutputFormat::Json:
        WriteJson(out, student, students_ == 0, separator_);
        break;
    }
    ++students_;
}

void ReportFormatter::End(std::string& out) const {
    if (format_ == OutputFormat::Json) {
        out += students_ == 0 ? "]\n" : "\n]\n";
    }
}
