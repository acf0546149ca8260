#pragma once

#include <string>

// A text handed back to the page, as UTF-8 with a NUL after it. It stays
// valid until the module's next call: the page copies it out at once.
inline const char* Returned(std::string text) {
    static std::string returned;
    returned = std::move(text);
    return returned.c_str();
}
