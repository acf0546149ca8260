/*
 * Grades arbitrary bytes as a check file and tests the result for consistency instead of grading
 * them a second time. A refusal must name a line that the input has. An accepted file's csv is
 * parsed back; its header is split into the key's pairs and the report sheet's triples, and those
 * two counts then locate the fields of every record. The header therefore has to be validated
 * before any record is read. ParseNumber and SameNumber give a separate reading of the values,
 * against which the verdicts and notes are held. The first problem found ends the check.
 */
#include "ResultCheckCheck.h"

#include "CommandLine.h"
#include "CsvRecords.h"
#include "ProcessingColumns.h"
#include "ResultCheck.h"
#include "StrictUtf8.h"
#include "ToolErrors.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// The physical lines of `bytes`: CRLF, LF and a lone CR each end one.
std::size_t LineCount(std::string_view bytes) {
    // Counting starts at 1, so empty input has one line and "a\n" has two, the second empty. In
    // CRLF only the LF counts.
    std::size_t lines = 1;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' ||
            (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

// A decimal number written here again: the value's digits without the
// mark, leading zeros or the sign of a zero, and its number of decimals.
struct Number {
    // The value is digits divided by ten to the power of decimals: "-01,50" becomes "-150" with 2
    // decimals.
    std::string digits;
    std::size_t decimals = 0;
};

std::optional<Number> ParseNumber(std::string_view text) {
    // Blanks are dropped only at the ends; one inside the number, or between the sign and a digit,
    // makes it unreadable.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    bool negative = false;
    // Only a minus is taken as a sign; "+5" is refused in the loop below.
    if (!text.empty() && text.front() == '-') {
        negative = true;
        text.remove_prefix(1);
    }
    Number number;
    bool marked = false;
    for (const char c : text) {
        // Point and comma are equal as the mark, but only the first is accepted: "1.234,5" is not
        // a number.
        if ((c == '.' || c == ',') && !marked) {
            marked = true;
        } else if (c >= '0' && c <= '9') {
            number.digits += c;
            number.decimals += marked ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    // As the tool reads them: digits before the mark, and after it if any.
    if (number.digits.empty() || number.digits.size() == number.decimals ||
        (marked && number.decimals == 0)) {
        // ",5" lands here because its one digit is also its one decimal, and "5," because nothing
        // follows the mark.
        return std::nullopt;
    }
    // "0,50" shrinks from "050" to "50". For "000" the search finds nothing and returns npos,
    // which min cuts to the length, so the whole string goes.
    number.digits.erase(0, std::min(number.digits.find_first_not_of('0'), number.digits.size()));
    if (number.digits.empty()) {
        // The sign is dropped with a zero, so "-0,0" equals "0,0".
        number.digits = "0";
    } else if (negative) {
        number.digits.insert(0, 1, '-');
    }
    return number;
}

// Precision counts as well as value: "1.50" matches "1,50", but "1,5" does not, having one decimal
// instead of two. Text that is not a number matches nothing, not even itself.
bool SameNumber(const std::string& submitted, const std::string& expected) {
    const std::optional<Number> a = ParseNumber(submitted);
    const std::optional<Number> b = ParseNumber(expected);
    return a && b && a->digits == b->digits && a->decimals == b->decimals;
}

} // namespace

Problem CheckResultCheck(std::string_view bytes) {
    std::string report;
    try {
        report = GradesCsv(GradeSubmittedResults(bytes));
    } catch (const InputError& error) {
        const std::string_view message = error.what();
        constexpr std::string_view kLine = "line ";
        std::size_t line = 0;
        // The offset is capped so that the pointer stays inside a message shorter than the prefix;
        // whether the prefix is really there is tested afterwards.
        const char* const start = message.data() + std::min(kLine.size(), message.size());
        const auto [end, failure] = std::from_chars(start, message.data() + message.size(), line);
        if (!message.starts_with(kLine) || failure != std::errc() ||
            !std::string_view(end, static_cast<std::size_t>(message.data() + message.size() - end))
                 .starts_with(" of the check file: ")) {
            return "the error does not name a line of the file: " + std::string(message);
        }
        if (line < 1 || line > LineCount(bytes)) {
            return "the error names line " + std::to_string(line) + " of " +
                   std::to_string(LineCount(bytes)) + ": " + std::string(message);
        }
        // Refusing the bytes is a valid outcome once the line it names exists.
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string("an error other than bad usage: ") + error.what();
    }

    if (!IsWellFormedUtf8(report)) {
        return "the report is not UTF-8";
    }
    const std::optional<std::vector<CsvRecord>> records = ParseCsv(report);
    if (!records || records->empty()) {
        return "the report is not RFC 4180 csv with a header";
    }
    const CsvRecord& header = records->front();
    // Five is the least possible: name, verdict, one submitted and expected pair, note.
    if (header.size() < 5 || header[0] != "name" || header[1] != "verdict" ||
        header.back() != "note") {
        return "the report's header is not name, verdict, the values' fields, note";
    }
    // The key's pairs, then the report sheet's with their verdict.
    std::size_t columns = 0;
    std::size_t sheetColumns = 0;
    std::size_t at = 2;
    // The bound keeps header[at + 1] in range and leaves the last field for the note.
    while (at + 1 < header.size()) {
        const std::string& submitted = header[at];
        // 10 is the length of "_submitted", so "x_submitted" gives "x". Without that ending the
        // name is empty and the header is refused.
        const std::string name =
            submitted.ends_with("_submitted") ? submitted.substr(0, submitted.size() - 10) : "";
        if (name.empty() || header[at + 1] != name + "_expected") {
            return "the report's header pairs " + submitted + " with " + header[at + 1];
        }
        const bool ofTheSheet =
            std::any_of(kProcessingColumns.begin(), kProcessingColumns.end(),
                        [&](const ProcessingColumn& column) { return column.name == name; });
        // A column outside kProcessingColumns is a key's pair, two fields wide. Such pairs must
        // come first, because the record loop computes positions on that order.
        if (!ofTheSheet) {
            if (sheetColumns > 0) {
                return "the report's header has " + name + " after the report sheet's columns";
            }
            ++columns;
            at += 2;
        } else if (at + 2 < header.size() && header[at + 2] == name + "_verdict") {
            // A report sheet's column takes three fields: submitted, expected and its own verdict.
            ++sheetColumns;
            at += 3;
        } else {
            return "the report's header has no verdict for " + name;
        }
    }
    // Only the note may remain. With 3 pairs and 2 triples, at ends at 2 + 6 + 6 = 14 in a header
    // of 15 fields.
    if (at + 1 != header.size()) {
        return "the report's header is not name, verdict, the values' fields, note";
    }
    // Record 0 is the header; a report with nothing after it passes.
    for (std::size_t i = 1; i < records->size(); ++i) {
        const CsvRecord& record = (*records)[i];
        const std::string where = "record " + std::to_string(i) + " of the report: ";
        // Equal length is what makes the computed positions below valid indexes.
        if (record.size() != header.size()) {
            return where + "not as many fields as the header";
        }
        const std::string& verdict = record[1];
        const std::string& note = record.back();
        if (verdict != "right" && verdict != "variant" && verdict != "imprecise" &&
            verdict != "wrong" && verdict != "unreadable" && verdict != "rounding") {
            return where + "the verdict " + verdict;
        }
        if ((verdict == "variant" || verdict == "imprecise" || verdict == "unreadable" ||
             verdict == "rounding") &&
            note.empty()) {
            return where + "no note with the verdict " + verdict;
        }
        // The comparison works both ways: an unreadable record needs this opening, and no other
        // verdict may have it.
        if ((verdict == "unreadable") != note.starts_with("строка ")) {
            return where + "a note \"" + note + "\" with the verdict " + verdict;
        }
        // Each of the report sheet's figures has a verdict of its own, and
        // the record's is no better than any.
        for (std::size_t column = 0; column < sheetColumns; ++column) {
            // Skips name, verdict and the key's pairs, then picks the third field of the triple:
            // with 3 pairs the first figure's verdict is field 2 + 6 + 2 = 10.
            const std::string& figure = record[2 + 2 * columns + 3 * column + 2];
            const bool known = figure == "right" || figure == "right_own" || figure == "rounding" ||
                               figure == "imprecise" || figure == "wrong" || figure == "unreadable";
            // An empty figure verdict is accepted only when the whole record is unreadable.
            if (!known && !(figure.empty() && verdict == "unreadable")) {
                return where + "the figure's verdict " + figure;
            }
            if (verdict == "right" && figure != "right" && figure != "right_own") {
                return where + "the verdict right with a figure " + figure;
            }
            if (figure == "wrong" && verdict != "wrong" && verdict != "unreadable") {
                return where + "the verdict " + verdict + " with a wrong figure";
            }
        }
        bool allGiven = true;
        bool allSame = true;
        bool explained = true; // every value the same as its key, or a reason it may differ
        for (std::size_t column = 0; column < columns; ++column) {
            // Pair number 1, the second, is in fields 4 and 5.
            const std::string& submitted = record[2 + 2 * column];
            const std::string& expected = record[3 + 2 * column];
            // An expected value may be missing only in an unreadable record.
            if (!ParseNumber(expected) && !(verdict == "unreadable" && expected.empty())) {
                return where + "the expected value " + expected + " is not a number";
            }
            const std::optional<Number> number = ParseNumber(submitted);
            const std::optional<Number> key = ParseNumber(expected);
            const bool same = SameNumber(submitted, expected);
            allGiven = allGiven && !submitted.empty();
            allSame = allSame && same;
            // A difference is accepted if the submitted text is no number, has more decimals than
            // the key ("1,253" against "1,25"), or the note contains this phrase.
            explained =
                explained && (same || !number || (key && number->decimals > key->decimals) ||
                              note.find("по своим средним") != std::string::npos);
        }
        // An empty value counts as explained, since it is no number, so allGiven is needed to rule
        // it out.
        if (verdict == "right" && !(allGiven && explained)) {
            return where + "the verdict right for its values";
        }
        // Numbers alone, each its key: right, or too coarse for the instrument,
        // unless the line itself cannot be read (a field too many).
        if (sheetColumns == 0 && allGiven && allSame && verdict != "right" &&
            verdict != "imprecise" && verdict != "unreadable") {
            // Limited to reports without sheet columns, where no figure can lower the verdict of a
            // record whose key values match.
            return where + "the verdict " + verdict + " for values that are the key";
        }
    }
    return std::nullopt;
}
