/*
 * Finds the roster student a written name stands for, and words the slips between the two as a
 * note in Russian. The constructor folds each roster name into plain words once; match first looks
 * for the very same bytes, then compares folded words under each shape, letting a single word be
 * one letter off. The closest student wins and a tie is ambiguous. Only for a lone winner are the
 * slips worked out, by folding both names again with one fold left out at a time. Matches hold
 * indices into the roster, so MatchNote must be given the roster the matcher was built from.
 */
#include "RosterMatching.h"

#include "CodePoints.h"
#include "SharedReadings.h"
#include "UnicodeSpaces.h"

#include <QString>
#include <algorithm>
#include <array>
#include <optional>

namespace {

// The slips that folding a name forgives, word by word.
enum class Fold { Accents, LetterCase, YoYe, LookAlikes };
// The folds match tests one by one for slips. A new fold has to be added here as well as to SlipOf
// and FoldedWords, or it would be forgiven without being named.
constexpr std::array<Fold, 4> kFolds = {Fold::Accents, Fold::LetterCase, Fold::YoYe,
                                        Fold::LookAlikes};

NameSlip SlipOf(Fold fold) {
    switch (fold) {
    case Fold::Accents:
        return NameSlip::Accents;
    case Fold::LetterCase:
        return NameSlip::LetterCase;
    case Fold::YoYe:
        return NameSlip::YoYe;
    case Fold::LookAlikes:
        break;
    }
    return NameSlip::LookAlikes;
}

// The size is passed along because a string_view need not end in a null character.
QString QStringOf(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// Accents dropped; й and ё, which are letters of their own, kept.
QString WithoutAccents(const QString& text) {
    // Decomposing splits each accented letter into its base and its marks, so that a mark can be
    // dropped by itself; composing again at the end gives й and ё back their single code point.
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    QString kept;
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed[i];
        // A mark at the very start has no base letter before it and is kept.
        if (c.category() == QChar::Mark_NonSpacing && i > 0) {
            const QChar base = decomposed[i - 1].toLower();
            // Both bases are Cyrillic: the two dots over a Latin e are dropped like an accent. The
            // base is lowered first, so Й and Ё are kept too.
            const bool shortI = c.unicode() == 0x0306 && base == u'и';
            const bool yo = c.unicode() == 0x0308 && base == u'е';
            if (!shortI && !yo) {
                continue;
            }
        }
        kept += c;
    }
    return kept.normalized(QString::NormalizationForm_C);
}

// Meant for comparison only: both the written and the roster's name go through it, so a name truly
// in Latin letters changes alike on both sides and still matches itself.
QString WithCyrillicLookAlikes(QString text) {
    static const std::array<std::pair<char16_t, char16_t>, 18> letters = {{
        {u'A', u'А'},
        {u'B', u'В'},
        {u'C', u'С'},
        {u'E', u'Е'},
        {u'H', u'Н'},
        {u'K', u'К'},
        {u'M', u'М'},
        {u'O', u'О'},
        {u'P', u'Р'},
        {u'T', u'Т'},
        {u'X', u'Х'},
        {u'a', u'а'},
        {u'c', u'с'},
        {u'e', u'е'},
        {u'o', u'о'},
        {u'p', u'р'},
        {u'x', u'х'},
        {u'y', u'у'},
    }};
    for (const auto& [latin, cyrillic] : letters) {
        text.replace(QChar(latin), QChar(cyrillic));
    }
    return text;
}

// The words of `name`, split at any run of spaces, with every fold but
// `kept` applied.
std::vector<std::u32string> FoldedWords(std::string_view name, std::optional<Fold> kept) {
    QString text = QStringOf(name);
    // With `kept` empty the comparison holds for each fold, so all four are applied.
    const auto applies = [&](Fold fold) { return kept != fold; };
    // Accents go before the look-alikes: a Latin é is one character that the table lacks, and
    // becomes a Cyrillic е only once it is a bare e.
    if (applies(Fold::Accents)) {
        text = WithoutAccents(text);
    }
    // Look-alikes go before the lowering of case: the table has Latin B, H, K, M and T only as
    // capitals, so "Hина" lowered first would keep its Latin h.
    if (applies(Fold::LookAlikes)) {
        text = WithCyrillicLookAlikes(text);
    }
    if (applies(Fold::LetterCase)) {
        text = text.toLower();
    }
    if (applies(Fold::YoYe)) {
        text.replace(u'ё', u'е');
        // The capital is still there when LetterCase is the fold left out.
        text.replace(u'Ё', u'Е');
    }
    std::vector<std::u32string> words;
    std::u32string word;
    for (const char32_t c : text.toStdU32String()) {
        if (IsUnicodeSpace(c)) {
            if (!word.empty()) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is cleared before the next
                // word is gathered.
                word.clear();
            }
        } else {
            word += c;
        }
    }
    // The last word has no space after it to close it.
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

// Whether `a` and `b` are one letter wrong, added or missing apart.
bool OneLetterApart(const std::u32string& a, const std::u32string& b) {
    // In words of one or two letters, such as initials, one letter is too much of the word to be
    // called a typo.
    if (std::min(a.size(), b.size()) < 3) {
        return false;
    }
    const std::u32string& longer = a.size() >= b.size() ? a : b;
    const std::u32string& shorter = a.size() >= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1) {
        return false;
    }
    std::size_t start = 0;
    while (start < shorter.size() && longer[start] == shorter[start]) {
        ++start;
    }
    // Past the first difference the rest must be the same: "петров" and "петроф" part at 5 with
    // nothing left, so they are one apart. Equal words give false, and two letters changing places
    // count as two differences.
    if (longer.size() == shorter.size()) {
        return start < shorter.size() &&
               std::equal(longer.begin() + static_cast<std::ptrdiff_t>(start) + 1, longer.end(),
                          shorter.begin() + static_cast<std::ptrdiff_t>(start) + 1);
    }
    // Skips the extra letter of the longer word: for "петров" and "петов", start is 2 and both go
    // on with "ров" against "тов" unless the skipped letter is the odd one.
    return std::equal(longer.begin() + static_cast<std::ptrdiff_t>(start) + 1, longer.end(),
                      shorter.begin() + static_cast<std::ptrdiff_t>(start));
}

// A way the sheet's words may stand for the roster's.
enum class Shape { AsIs, PatronymicAdded, PatronymicLeftOff, Swapped, SwappedPatronymicAdded };
// The order matters on a tie: match keeps the earlier shape when two fit a student equally well.
constexpr std::array<Shape, 5> kShapes = {Shape::AsIs, Shape::PatronymicAdded,
                                          Shape::PatronymicLeftOff, Shape::Swapped,
                                          Shape::SwappedPatronymicAdded};

// The words the roster's student would write in `shape`, none when the
// shape does not apply.
std::optional<std::vector<std::u32string>> Shaped(std::vector<std::u32string> words,
                                                  const std::vector<std::u32string>& patronymic,
                                                  Shape shape) {
    // The swap comes before the patronymic is added, so it only ever exchanges the first two words
    // of the roster's name.
    const bool swapped = shape == Shape::Swapped || shape == Shape::SwappedPatronymicAdded;
    const bool added = shape == Shape::PatronymicAdded || shape == Shape::SwappedPatronymicAdded;
    if (swapped) {
        if (words.size() < 2) {
            return std::nullopt;
        }
        std::swap(words[0], words[1]);
    }
    if (added) {
        if (patronymic.empty()) {
            return std::nullopt;
        }
        words.insert(words.end(), patronymic.begin(), patronymic.end());
    }
    if (shape == Shape::PatronymicLeftOff) {
        // A names-only roster may hold the patronymic in the name itself.
        if (words.size() != 3) {
            return std::nullopt;
        }
        words.pop_back();
    }
    return words;
}

void AddShapeSlips(Shape shape, std::vector<NameSlip>& slips) {
    if (shape == Shape::Swapped || shape == Shape::SwappedPatronymicAdded) {
        slips.push_back(NameSlip::Swapped);
    }
    if (shape == Shape::PatronymicAdded || shape == Shape::SwappedPatronymicAdded) {
        slips.push_back(NameSlip::PatronymicAdded);
    }
    if (shape == Shape::PatronymicLeftOff) {
        slips.push_back(NameSlip::PatronymicLeftOff);
    }
}

// Which written word a typo at `index` of the shaped words is in.
NameSlip TypoSlip(Shape shape, std::size_t index) {
    // The roster's name is taken to begin with the surname. Swapped, index 0 is the first name and
    // index 1 the surname.
    const bool swapped = shape == Shape::Swapped || shape == Shape::SwappedPatronymicAdded;
    if (index >= 2) {
        return NameSlip::TypoInPatronymic;
    }
    return (index == 0) != swapped ? NameSlip::TypoInSurname : NameSlip::TypoInFirstName;
}

// The words apart, none when they are equal, or the index of the only word
// one letter apart.
std::optional<std::optional<std::size_t>> WordsApart(const std::vector<std::u32string>& written,
                                                     const std::vector<std::u32string>& expected) {
    // Words are compared by position, so a different count can never match; missing or extra
    // patronymics are left to the shapes.
    if (written.size() != expected.size()) {
        return std::nullopt;
    }
    std::optional<std::size_t> typo;
    for (std::size_t i = 0; i < written.size(); ++i) {
        if (written[i] == expected[i]) {
            continue;
        }
        // A second differing word, or one further off than a letter, rules the pair out.
        if (typo || !OneLetterApart(written[i], expected[i])) {
            return std::nullopt;
        }
        typo = i;
    }
    return typo;
}

// How close a candidate is: the fewer, the closer.
int Closeness(Shape shape, bool typo) {
    // Gives 0 for the same words, 1 for another shape, 2 for a typo and 3 for both, so a reordered
    // name without a typo beats a typo in the roster's own order.
    return (shape == Shape::AsIs ? 0 : 1) + (typo ? 2 : 0);
}

// Whether the spaces of `written` differ from those of `expected`: at the
// ends, doubled, or of another kind.
bool SpacesDiffer(std::string_view written, std::string_view expected, Shape shape) {
    // Reduces a text to its spaces, with one bar for each word: a doubled space between two words
    // gives "|  |", which differs from "| |".
    const auto shapeOfSpaces = [](std::string_view text) {
        std::u32string spaces;
        bool inWord = false;
        for (const char32_t c : CodePointsOfUtf8(text)) {
            if (IsUnicodeSpace(c)) {
                spaces += c;
                inWord = false;
            } else if (!inWord) {
                spaces += U'|';
                inWord = true;
            }
        }
        return spaces;
    };
    const std::u32string writtenSpaces = shapeOfSpaces(written);
    // Another shape has no roster text whose spaces could be compared, so the pattern is built
    // from the number of words written: three words expect "| | |".
    if (shape != Shape::AsIs) {
        // Only single spaces between the words are as expected.
        std::u32string plain = U"|";
        for (std::size_t words = 1;
             words <
             static_cast<std::size_t>(std::count(writtenSpaces.begin(), writtenSpaces.end(), U'|'));
             ++words) {
            plain += U" |";
        }
        return writtenSpaces != plain;
    }
    return writtenSpaces != shapeOfSpaces(expected);
}

} // namespace

std::string_view SlipNote(NameSlip slip) {
    switch (slip) {
    case NameSlip::Spaces:
        return "пробелы";
    case NameSlip::Accents:
        return "без знаков ударения";
    case NameSlip::LetterCase:
        return "регистр букв";
    case NameSlip::YoYe:
        return "ё и е";
    case NameSlip::LookAlikes:
        return "латинские буквы вместо русских";
    case NameSlip::PatronymicAdded:
        return "с отчеством";
    case NameSlip::PatronymicLeftOff:
        return "без отчества";
    case NameSlip::TypoInSurname:
        return "опечатка в фамилии";
    case NameSlip::TypoInFirstName:
        return "опечатка в имени";
    case NameSlip::TypoInPatronymic:
        return "опечатка в отчестве";
    case NameSlip::Swapped:
        return "фамилия и имя переставлены";
    }
    return {};
}

RosterMatcher::RosterMatcher(const ClassRoster& roster)
    : roster_(roster) {
    // Keeps folded_ in step with the roster's students: match uses one index for both.
    for (const RosterStudent& student : roster.students) {
        folded_.push_back({FoldedWords(student.name, std::nullopt),
                           FoldedWords(student.patronymic, std::nullopt)});
    }
}

RosterMatch RosterMatcher::match(std::string_view name) const {
    RosterMatch exact{RosterMatch::Kind::Exact, {}, {}};
    // The whole roster is searched, since two students may bear the same name; the match is then
    // ambiguous, not the first of them.
    for (std::size_t i = 0; i < roster_.students.size(); ++i) {
        if (roster_.students[i].name == name) {
            exact.students.push_back(i);
        }
    }
    if (!exact.students.empty()) {
        if (exact.students.size() > 1) {
            exact.kind = RosterMatch::Kind::Ambiguous;
        }
        return exact;
    }

    const std::vector<std::u32string> written = FoldedWords(name, std::nullopt);
    struct Candidate {
        std::size_t student;
        Shape shape;
        std::optional<std::size_t> typo;
    };
    std::vector<Candidate> closest;
    // Means something only while `closest` is not empty.
    int best = 0;
    for (std::size_t i = 0; i < folded_.size(); ++i) {
        std::optional<Candidate> nearest;
        int nearestCloseness = 0;
        for (const Shape shape : kShapes) {
            const auto expected = Shaped(folded_[i].words, folded_[i].patronymic, shape);
            // Two layers of optional: an empty outer one means no match, an empty inner one that
            // all words are equal, else it holds the index of the word with the typo.
            const auto apart = expected ? WordsApart(written, *expected) : std::nullopt;
            if (!apart) {
                continue;
            }
            const int closeness = Closeness(shape, apart->has_value());
            if (!nearest || closeness < nearestCloseness) {
                nearest = Candidate{i, shape, *apart};
                nearestCloseness = closeness;
            }
        }
        if (!nearest) {
            continue;
        }
        // A closer student discards those gathered so far, and one as close joins them. For
        // "петров" against "Петров" and "Петрова", the first scores 0 and the second 2, so only
        // the first is left.
        if (closest.empty() || nearestCloseness < best) {
            closest.clear();
            best = nearestCloseness;
        }
        if (nearestCloseness == best) {
            closest.push_back(*nearest);
        }
    }
    if (closest.empty()) {
        return {RosterMatch::Kind::NoOne, {}, {}};
    }
    if (closest.size() > 1) {
        RosterMatch ambiguous{RosterMatch::Kind::Ambiguous, {}, {}};
        for (const Candidate& candidate : closest) {
            ambiguous.students.push_back(candidate.student);
        }
        return ambiguous;
    }

    const Candidate& found = closest.front();
    const RosterStudent& student = roster_.students[found.student];
    RosterMatch match{RosterMatch::Kind::Slipped, {found.student}, {}};
    if (SpacesDiffer(name, student.name, found.shape)) {
        match.slips.push_back(NameSlip::Spaces);
    }
    // A fold is a slip when, without it, the words are not the same.
    for (const Fold fold : kFolds) {
        // With LetterCase left out, "петров" and "Петров" stay unequal and that slip is named; the
        // other folds, tested with case lowered, find them equal.
        std::vector<std::u32string> writtenWords = FoldedWords(name, fold);
        auto expected = Shaped(FoldedWords(student.name, fold),
                               FoldedWords(student.patronymic, fold), found.shape);
        // The word with the typo would differ under each fold and name all four, so it is emptied
        // on both sides. A fold's slip inside that word is therefore not named.
        if (found.typo && expected && *found.typo < expected->size()) {
            (*expected)[*found.typo].clear();
            writtenWords[*found.typo].clear();
        }
        if (!expected || writtenWords != *expected) {
            match.slips.push_back(SlipOf(fold));
        }
    }
    AddShapeSlips(found.shape, match.slips);
    if (found.typo) {
        match.slips.push_back(TypoSlip(found.shape, *found.typo));
    }
    // Puts the slips in the order of NameSlip's values, whatever order they were found in, so the
    // note reads the same way each time.
    std::sort(match.slips.begin(), match.slips.end());
    return match;
}

std::string MatchNote(const RosterMatch& match, const ClassRoster& roster) {
    switch (match.kind) {
    case RosterMatch::Kind::Exact:
        return {};
    case RosterMatch::Kind::NoOne:
        return "нет в ведомости";
    case RosterMatch::Kind::Ambiguous: {
        std::vector<std::string_view> names;
        for (const std::size_t student : match.students) {
            names.push_back(roster.students[student].name);
        }
        return "в ведомости подходят: " + NameList(names);
    }
    case RosterMatch::Kind::Slipped:
        break;
    }
    // A slipped match holds exactly one student. The note gives the roster's spelling and then the
    // slips, as in "в ведомости: Петров Пётр; ё и е".
    std::string note = "в ведомости: " + roster.students[match.students.front()].name;
    for (const NameSlip slip : match.slips) {
        note += "; ";
        note += SlipNote(slip);
    }
    return note;
}
