/*
 * Binds gettext to the catalogs found relative to the running program and fills values into the
 * translated messages. UseTheLocalesLanguage sets up the domain that Tr and TrPlural look in;
 * Format works on whatever text they return.
 */
#include "Translation.h"

#include <clocale>
#include <filesystem>
#include <libintl.h>
#include <stdexcept>
#include <system_error>

namespace {

constexpr const char* kDomain = "cylinder-lab-readings";

// The catalogs lie in share/locale beside the program's bin folder, both
// where it is installed and in the build tree.
std::string LocaleFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return (program.parent_path().parent_path() / "share" / "locale").string();
}

} // namespace

void UseTheLocalesLanguage() {
    // Only LC_MESSAGES changes: the numeric locale stays "C", so strtod elsewhere still expects a
    // point.
    std::setlocale(LC_MESSAGES, "");
    if (const std::string folder = LocaleFolder(); !folder.empty()) {
        bindtextdomain(kDomain, folder.c_str());
    }
    // LC_CTYPE stays "C" too, so without this gettext would not return Cyrillic as UTF-8.
    bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Tr(const char* english) {
    return dgettext(kDomain, english);
}

const char* TrPlural(const char* singular, const char* plural, unsigned long count) {
    return dngettext(kDomain, singular, plural, count);
}

std::string Format(const char* format, const std::vector<std::string>& arguments) {
    std::string text;
    std::size_t next = 0;
    for (const char* c = format; *c != '\0'; ++c) {
        if (*c != '%') {
            text += *c;
            continue;
        }
        ++c;
        if (*c == '%') {
            text += '%';
            continue;
        }
        std::size_t index = next++;
        // "%2$s: %1$s" with {"a", "b"} gives "b: a".
        if (*c >= '1' && *c <= '9' && c[1] == '$') {
            index = static_cast<std::size_t>(*c - '1');
            c += 2;
        }
        // A lone '%' at the end stops here on the terminating NUL, before the loop could step past
        // it.
        if (*c != 's' || index >= arguments.size()) {
            throw std::logic_error(std::string("a message's format does not fit: ") + format);
        }
        text += arguments[index];
    }
    return text;
}
