/*
 * Gathers names under the base value they share and words a note about them within a length limit.
 * Adding files each name under its base value; a query picks a few names other than the student's
 * own, counts the rest, and hands both to the list formatter, which drops or shortens names to
 * fit. Lengths are measured in UTF-16 units, not bytes.
 */
#include "SharedReadings.h"

#include "CodePoints.h"

#include <algorithm>

namespace {

std::string More(std::size_t more) {
    return more == 0 ? std::string() : " и ещё " + std::to_string(more);
}

// The code points of `name` that fit in `units` UTF-16 units.
std::string_view Cut(std::string_view name, std::size_t units) {
    std::size_t at = 0;
    for (std::size_t used = 0; at < name.size();) {
        std::size_t next = at;
        // A code point above U+FFFF is a surrogate pair, two units, so a pair is taken whole or
        // left out.
        used += NextCodePoint(name, next) > 0xFFFF ? 2 : 1;
        if (used > units) {
            break;
        }
        at = next;
    }
    return name.substr(0, at);
}

} // namespace

std::string NameList(const std::vector<std::string_view>& names, std::size_t total,
                     std::size_t maxUnits) {
    constexpr std::string_view kSeparator = ", ";
    constexpr std::string_view kEllipsis = "…";
    // As many names as fit with the count of the rest.
    std::size_t shown = std::min(names.size(), kNamesInANote);
    const auto unitsOf = [&](std::size_t count) {
        std::size_t units = Utf16Units(More(total - count));
        for (std::size_t i = 0; i < count; ++i) {
            units += (i == 0 ? 0 : kSeparator.size()) + Utf16Units(names[i]);
        }
        return units;
    };
    // Dropping a name raises the count of the rest, so the tail is measured anew: of 12 with three
    // shown, «и ещё 9» becomes «и ещё 10», a unit longer.
    while (shown > 0 && unitsOf(shown) > maxUnits) {
        --shown;
    }
    std::string list;
    for (std::size_t i = 0; i < shown; ++i) {
        list += i == 0 ? "" : kSeparator;
        list += names[i];
    }
    // Not even the first: the first, cut short.
    if (shown == 0 && !names.empty()) {
        // The strict comparison below leaves at least one unit for the name itself.
        const std::size_t fixed = Utf16Units(kEllipsis) + Utf16Units(More(total - 1));
        if (fixed < maxUnits) {
            list = std::string(Cut(names[0], maxUnits - fixed)) + std::string(kEllipsis);
            shown = 1;
        }
    }
    return list + More(total - shown);
}

std::string NameList(const std::vector<std::string_view>& names) {
    return NameList(names, names.size());
}

void SharedReadings::add(std::string_view name, std::int64_t base) {
    Names& names = byBase_[base];
    // Only a name's first arrival finds zero here; a repeat raises the count alone.
    if (names.count[name]++ == 0) {
        names.inOrder.push_back(name);
    }
}

std::string SharedReadings::othersOf(std::string_view name, std::int64_t base,
                                     std::size_t maxUnits) const {
    const auto names = byBase_.find(base);
    if (names == byBase_.end()) {
        return {};
    }
    // Only the names shown are gathered: a long roster has thousands of
    // students for each a.
    std::vector<std::string_view> shown;
    for (const std::string_view other : names->second.inOrder) {
        if (shown.size() == kNamesInANote) {
            break;
        }
        if (other != name) {
            shown.push_back(other);
        }
    }
    // The map holds a name at most once, so this subtracts 1 or 0, however often the name was
    // added.
    const std::size_t total = names->second.inOrder.size() - names->second.count.count(name);
    return NameList(shown, total, maxUnits);
}
