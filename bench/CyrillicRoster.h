#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A made-up class list for the readings tool's benchmarks: `count` UTF-8
// names "Surname Given-name", a third of them with a patronymic, surnames in
// the form that matches the person's gender. The same count always gives
// the same list, on every machine.
std::vector<std::string> CyrillicRoster(std::size_t count);
