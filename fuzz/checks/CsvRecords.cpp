/*
 * Splits text into records and fields in one forward pass, giving up at the first broken rule.
 * ReadField consumes one field and leaves the shared position just after it; ParseCsv then tells
 * from what stands there whether another field follows, the record ends or the text is malformed.
 */
#include "CsvRecords.h"

namespace {

// Reads one field at `pos` and moves past it; false when it is malformed.
bool ReadField(std::string_view text, char delimiter, std::size_t& pos, std::string& field) {
    if (pos < text.size() && text[pos] == '"') {
        ++pos;
        while (true) {
            if (pos >= text.size()) {
                return false; // unterminated quote
            }
            if (text[pos] == '"') {
                if (pos + 1 < text.size() && text[pos + 1] == '"') {
                    field += '"';
                    pos += 2;
                    continue;
                }
                ++pos;
                return true;
            }
            field += text[pos++];
        }
    }
    while (pos < text.size() && text[pos] != delimiter && text[pos] != '\r') {
        if (text[pos] == '"' || text[pos] == '\n') {
            return false; // must have been quoted
        }
        field += text[pos++];
    }
    return true;
}

} // namespace

std::optional<std::vector<CsvRecord>> ParseCsv(std::string_view text, char delimiter) {
    std::vector<CsvRecord> records;
    std::size_t pos = 0;
    // Empty text gives no records; a lone CRLF gives one record with a single empty field.
    while (pos < text.size()) {
        CsvRecord record;
        while (true) {
            std::string field;
            if (!ReadField(text, delimiter, pos, field)) {
                return std::nullopt;
            }
            record.push_back(std::move(field));
            if (pos < text.size() && text[pos] == delimiter) {
                ++pos;
                continue;
            }
            // Also refuses text after a closing quote, as in "a"b, and a last record without CRLF:
            // at the end of the text substr gives an empty view.
            if (text.substr(pos, 2) != "\r\n") {
                return std::nullopt;
            }
            pos += 2;
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}
