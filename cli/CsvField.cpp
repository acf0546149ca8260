#include "CsvField.h"

#include "ByteBlock.h"

#include <algorithm>

namespace {

bool HasQuotedByte(ByteBlock block) {
    return AnyByteOf((block == ',') | (block == '"') | (block == '\r') | (block == '\n'));
}

} // namespace

bool NeedsCsvQuotes(std::string_view text) {
    const char* bytes = text.data();
    std::size_t size = text.size();
    if (size < sizeof(ByteBlock)) {
        char block[sizeof(ByteBlock)] = {}; // a NUL needs no quotes
        std::copy(text.begin(), text.end(), block);
        return HasQuotedByte(LoadByteBlock(block));
    }
    for (; size > sizeof(ByteBlock); bytes += sizeof(ByteBlock), size -= sizeof(ByteBlock)) {
        if (HasQuotedByte(LoadByteBlock(bytes))) {
            return true;
        }
    }
    // The last block ends with the text, overlapping the one before.
    return HasQuotedByte(LoadByteBlock(bytes + size - sizeof(ByteBlock)));
}

char* WriteCsvField(char* out, std::string_view field) {
    if (!NeedsCsvQuotes(field)) {
        return std::copy(field.begin(), field.end(), out);
    }
    *out++ = '"';
    for (const char c : field) {
        if (c == '"') {
            *out++ = '"';
        }
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

void AppendCsvField(std::string& out, std::string_view field) {
    if (!NeedsCsvQuotes(field)) {
        out += field;
        return;
    }
    const std::size_t start = out.size();
    out.resize(start + MaxCsvFieldSize(field.size()));
    char* const end = WriteCsvField(out.data() + start, field);
    out.resize(static_cast<std::size_t>(end - out.data()));
}
