#pragma once

#include <QString>
#include <cstdint>
#include <string_view>
#include <vector>

// Made-up names of every kind a student, or a pasted text, can give, for the
// checks that the readings of every name stay what they have always been.
// The lists are the same on every machine and Qt version: only characters
// that Unicode assigned long ago, so that NFC treats them alike everywhere.
// No name is empty or holds a line break, so each can be a line of a roster.
enum class NameKind {
    CyrillicFullNames,  // "Surname Given-name", some with a third word
    CyrillicLetters,    // random letters А to я, Ё, ё and spaces
    Ascii,              // printable ASCII, quotes, commas and backslashes included
    LatinWithAccents,   // precomposed, and base letters with combining marks
    CodePageCharacters, // every character of Windows-1251's upper half
    OtherScripts,       // Greek to CJK, Hangul jamo, emoji, beyond the BMP
    SpacesAndControls,  // leading and trailing spaces, TAB, NUL, DEL, NBSP
    LongNames,          // hundreds to tens of thousands of characters
    UnpairedSurrogates  // only a QString can hold these, not UTF-8
};

std::vector<QString> VariedNames(NameKind kind);

// FNV-1a over everything added: a fingerprint of many texts that any
// changed, missing or extra byte changes.
class Fingerprint {
public:
    void add(std::string_view bytes) {
        for (const char byte : bytes) {
            hash_ = (hash_ ^ static_cast<unsigned char>(byte)) * 0x100000001b3u;
        }
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325u;
};
