#pragma once

#include "ClassRoster.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Which roster student a name handed in on a results sheet is: the same name,
// or the name with the slips students make in writing it.

enum class NameSlip {
    Spaces,            // spaces at the ends, doubled, TABs or no-break spaces
    Accents,           // accents dropped or added
    LetterCase,        // capitals and small letters
    YoYe,              // ё and е
    LookAlikes,        // Latin letters that look like Cyrillic ones
    PatronymicAdded,   // the patronymic written after the name
    PatronymicLeftOff, // a roster name's patronymic left off
    TypoInSurname,     // one letter wrong, added or missing
    TypoInFirstName,
    TypoInPatronymic,
    Swapped, // surname and first name the other way round
};

// What the slip is, in Russian, for the check's note: «опечатка в имени».
std::string_view SlipNote(NameSlip slip);

struct RosterMatch {
    enum class Kind { Exact, Slipped, NoOne, Ambiguous };
    Kind kind = Kind::NoOne;
    std::vector<std::size_t> students; // one when matched; the candidates when ambiguous
    std::vector<NameSlip> slips;       // when slipped, in the order of NameSlip
};

class RosterMatcher {
public:
    // The roster must outlive the matcher.
    explicit RosterMatcher(const ClassRoster& roster);

    // The roster student `name` is: exactly the name, else the student whose
    // name it is with the fewest kinds of slip. A match at the same closeness
    // to two students with different names is ambiguous.
    RosterMatch match(std::string_view name) const;

private:
    struct Folded {
        std::vector<std::u32string> words;
        std::vector<std::u32string> patronymic;
    };
    const ClassRoster& roster_;
    std::vector<Folded> folded_;
};

// The note a sheet's row gets for its match: «в ведомости: Смирнов Алексей;
// опечатка в имени», «нет в ведомости», «в ведомости подходят: A, B»;
// empty for an exact match.
std::string MatchNote(const RosterMatch& match, const ClassRoster& roster);
