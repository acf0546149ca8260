#pragma once

#include <string>
#include <vector>

// The tool's messages in the language of the locale: English in the code,
// Russian from the gettext catalog (tool/po/ru.po). Every text a person reads
// — the help, errors, the workbook's titles — goes through Tr(), and xgettext
// finds it there.

// Chooses the catalog for the locale's messages (LC_ALL, LC_MESSAGES, LANG;
// the locale must be generated on the machine). Call once, first thing in
// main(); until then, and in tests that do not call it, the messages are
// English.
void UseTheLocalesLanguage();

// `english` in the chosen language.
const char* Tr(const char* english);

// The form of `singular` or `plural` for `count`, as the language wants it.
const char* TrPlural(const char* singular, const char* plural, unsigned long count);

// Marks a text for translation where it is written, to be shown through Tr()
// elsewhere.
constexpr const char* TrNoop(const char* english) {
    return english;
}

// `format` with each %s, or %N$s, replaced by the argument it names; %% is
// a percent sign. Messages carry their values through this, so that a
// translation may put them in another order.
std::string Format(const char* format, const std::vector<std::string>& arguments);
