#pragma once

#include <array>
#include <optional>

// What each of the 256 Windows-1251 bytes stands for, as the system's own
// converter defines it; nothing for a byte the code page leaves undefined.
// This is the one place that differs between systems.
std::array<std::optional<char32_t>, 256> DecodeWindows1251Bytes();
