// Names of every kind a student might type or paste, from a fixed seed:
// Cyrillic and Latin, combining marks that compose and that do not, Hangul,
// characters beyond the BMP, lone and reversed surrogates, U+FEFF, NUL,
// TABs, and names from empty to very long. None holds a line end: a name is
// one line.

const pieces = [
  ..."абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
  ..."abcxyzABCXYZ0123456789 -'.,;:!?\"()«»№",
  "и\u0306", "е\u0308", "И\u0306", "Е\u0308", "a\u0301", "\u0301", "\u0308\u0306", "\u0327\u0301",
  "\u1100\u1161", "\u1100\u1161\u11a8", "\uac00", "\u0915\u093c", "\u212b", "\u2126", "\ufb01",
  "\u{1F600}", "\u{1D400}", "\u{20000}", "\u{10FFFF}", "\u{1F1F7}\u{1F1FA}",
  "\ud800", "\udc00", "\udbff", "\udc00\ud800", "\ud83d",
  "\ufeff", "\u0000", "\t", "\u00a0", "\u200b", "\u0451", "\u0401", "\u0490", "\u0404", "\u20ac",
  "\ufffd", "\ufffe", "\uffff", "\u0080", "\u0098", "\u00ad",
];

function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 2 ** 32;
  };
}

export function variedNames(count, seed = 20261215) {
  const random = generator(seed);
  const names = ["Петров Николай", "", "\ufeffПетров Николай", "Петров Николай\ufeff"];
  for (const length of [1_000, 20_000, 100_000]) {
    let name = "";
    while (name.length < length) name += pieces[Math.floor(random() * pieces.length)];
    names.push(name);
  }
  while (names.length < count) {
    const length = Math.floor(random() ** 2 * 40);
    let name = "";
    for (let i = 0; i < length; i++) name += pieces[Math.floor(random() * pieces.length)];
    names.push(name);
  }
  return names;
}
