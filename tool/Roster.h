#pragma once

#include <optional>
#include <string_view>

// The names of a roster read from standard input: one UTF-8 name per line, a
// byte order mark at the start and a trailing CR dropped, empty lines
// skipped, every other character kept. The names are views into the text,
// taken one at a time, so that a roster of any length needs no more memory
// than its text.
class Roster {
public:
    // Throws InputError naming the first line that is not valid UTF-8 or
    // holds a line end (LineEnd.h) before its end.
    explicit Roster(std::string_view text);

    // The next name, nothing after the last.
    std::optional<std::string_view> next();

private:
    std::string_view rest_;
};
