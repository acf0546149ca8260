#pragma once

// Names of every troublesome kind, each with the byte sum S of its first
// line: the same for the window, the instructor's tool (which refuses a name
// of more than one line) and the names library itself.

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

struct NameReadingsCase {
    const char* what;
    std::u16string_view name;
    std::int64_t firstLineSum;
};

inline void PrintTo(const NameReadingsCase& c, std::ostream* os) {
    *os << c.what;
}

inline constexpr char16_t kLoneSurrogateName[] = {u'П', u'е', u'т', u'р', u'о', u'в', 0xD800, u' ',
                                                  u'Н', u'и', u'к', u'о', u'л', u'а', u'й'};

inline constexpr std::array kNameReadingsCases = {
    NameReadingsCase{"the example name", u"Петров Николай", -313},
    NameReadingsCase{"empty", u"", 0},
    NameReadingsCase{"U+FEFF first", u"\ufeffПетров Николай", -250},
    NameReadingsCase{"U+FEFF inside", u"Петров\ufeff Николай", -250},
    NameReadingsCase{"U+FEFF last", u"Петров Николай\ufeff", -250},
    NameReadingsCase{"a line separator", u"Петров Николай\u2028Иванов Иван", -313},
    NameReadingsCase{"a paragraph separator", u"Петров Николай\u2029", -313},
    NameReadingsCase{"a lone surrogate",
                     std::u16string_view(kLoneSurrogateName, std::size(kLoneSurrogateName)), -250},
    NameReadingsCase{"й typed with a combining breve", u"И\u0306осипенко Анна", -317},
    NameReadingsCase{"ë typed with a combining diaeresis", u"Zoe\u0308", 264},
    NameReadingsCase{"a character beyond the BMP", u"Петров \U0001F600 Николай", -218},
};
