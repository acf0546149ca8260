#pragma once

#include <optional>

// What one Windows-1251 byte stands for, as the system's own converter
// defines it; nothing for a byte the code page leaves undefined. This is the
// one place that differs between systems.
std::optional<char32_t> DecodeWindows1251(unsigned char byte);
