/*
 * Collects the fields without braces, which json() adds to a copy, so fields can still be appended
 * afterwards.
 */
#include "JsonObject.h"

#include "JsonString.h"

JsonObject& JsonObject::text(std::string_view name, std::string_view value) {
    startField(name);
    AppendJsonString(fields_, value);
    return *this;
}

JsonObject& JsonObject::flag(std::string_view name, bool value) {
    startField(name);
    fields_ += value ? "true" : "false";
    return *this;
}

std::string JsonObject::json() const {
    return "{" + fields_ + "}";
}

void JsonObject::startField(std::string_view name) {
    // Non-empty means an earlier field exists, since each one leaves at least its colon.
    if (!fields_.empty()) {
        fields_ += ',';
    }
    AppendJsonString(fields_, name);
    fields_ += ':';
}
