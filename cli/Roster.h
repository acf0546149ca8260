#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The names of a roster read from standard input: one UTF-8 name per line, a
// byte order mark at the start and a trailing CR dropped, empty lines
// skipped, every other character kept. The names are views into the text,
// taken one at a time, so that a roster of any length needs no more memory
// than its text.
class Roster {
public:
    // Throws UsageError naming the first line that is not valid UTF-8 or
    // holds a CR before its end. A long text is checked on up to `threads`
    // threads.
    explicit Roster(std::string_view text, unsigned threads = 1);

    // The next name, nothing after the last.
    std::optional<std::string_view> Next();

    // The names left in the next `bytes` bytes or so, whole lines up to the
    // first line break from there, as a roster of their own, taken off this
    // one; nothing when no line is left. Parts can be read on threads of
    // their own.
    std::optional<Roster> TakePart(std::size_t bytes);

    // Whether a name is left.
    bool HasName() const;

    // Whether more than `bytes` bytes are left.
    bool HasMoreBytesThan(std::size_t bytes) const { return rest_.size() > bytes; }

private:
    struct Checked {};
    Roster(std::string_view lines, Checked)
        : rest_(lines) {}

    std::string_view rest_;
};
