#pragma once

// The Windows-1251 byte of one code point as the C library's iconv encodes it
// when asked about that code point alone, or '?' when it has none. Slow but
// independent of the lookup table the program builds.
char Windows1251ByteOf(char32_t codePoint);
