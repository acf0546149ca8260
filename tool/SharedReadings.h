#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Students whose names give the same base value a have the same readings and
// the same answer key; an instructor wants to know who they are.

// At most this many other students are named in a note.
inline constexpr std::size_t kNamesInANote = 3;

// "A, B, C и ещё 2": the first kNamesInANote of `names`, and how many more
// of `total`. No longer than `maxUnits` UTF-16 units (a spreadsheet cell's
// limit): the names that would pass it are counted among the more, and a
// first name too long on its own is cut short with «…».
std::string NameList(const std::vector<std::string_view>& names, std::size_t total,
                     std::size_t maxUnits = SIZE_MAX);
std::string NameList(const std::vector<std::string_view>& names);

// The names of a class by their base value. The names are views: the class's
// text must outlive this.
class SharedReadings {
public:
    void add(std::string_view name, std::int64_t base);

    // The other names of the class with the base value `base`, each once, in
    // the order they came: empty when the student's readings are their own.
    // At most `maxUnits` UTF-16 units long, as NameList.
    std::string othersOf(std::string_view name, std::int64_t base,
                         std::size_t maxUnits = SIZE_MAX) const;

private:
    struct Names {
        std::vector<std::string_view> inOrder; // each name once
        std::map<std::string_view, std::size_t> count;
    };
    std::map<std::int64_t, Names> byBase_;
};
