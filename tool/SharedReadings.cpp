#include "SharedReadings.h"

std::string NameList(const std::vector<std::string_view>& names, std::size_t total) {
    std::string list;
    std::size_t shown = 0;
    for (; shown < names.size() && shown < kNamesInANote; ++shown) {
        list += shown == 0 ? "" : ", ";
        list += names[shown];
    }
    if (total > shown) {
        list += " и ещё " + std::to_string(total - shown);
    }
    return list;
}

std::string NameList(const std::vector<std::string_view>& names) {
    return NameList(names, names.size());
}

void SharedReadings::add(std::string_view name, std::int64_t base) {
    Names& names = byBase_[base];
    if (names.count[name]++ == 0) {
        names.inOrder.push_back(name);
    }
}

std::string SharedReadings::othersOf(std::string_view name, std::int64_t base) const {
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
    const std::size_t total = names->second.inOrder.size() - names->second.count.count(name);
    return NameList(shown, total);
}
