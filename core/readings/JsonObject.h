#pragma once

#include <string>
#include <string_view>

// A flat JSON object, written field by field: texts of any length and lines
// come across whole, and the reader takes them by name. The web page's texts
// and the practice tasks' tool are written with it.
class JsonObject {
public:
    JsonObject& text(std::string_view name, std::string_view value);
    JsonObject& flag(std::string_view name, bool value);

    // The object, closed.
    std::string json() const;

private:
    void startField(std::string_view name);

    std::string fields_;
};
