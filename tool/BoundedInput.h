#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

// The most the tool reads of a roster on standard input or of a --check
// file: far beyond any class (a roster of 100 000 names is about 3 MiB), and
// a bound on the memory a stream that never ends (--check=/dev/zero) or a
// wrong file can take.
inline constexpr std::size_t kInputCap = std::size_t{256} << 20;

// The cap in words, for messages and --help: "256 MiB".
std::string InputCapText(std::size_t cap = kInputCap);

// All of `in` when it holds at most `cap` bytes. Reads no more than cap + 1
// bytes, never the rest of a longer stream, and holds no more than `cap`.
// `what` names the input in messages ("standard input"). Throws InputError
// when the stream is longer, naming the cap, or cannot be read.
std::string ReadBounded(std::FILE* in, const std::string& what, std::size_t cap = kInputCap);
