#pragma once

#include <optional>
#include <string>

// What a check found wrong with one input, in words; empty when the input
// passed. The fuzz targets abort on a problem, the replay test reports it.
using Problem = std::optional<std::string>;
