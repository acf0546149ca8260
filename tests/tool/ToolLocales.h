#pragma once

#include "RunProcess.h"

#include <map>
#include <string>

// The tool run under a Russian locale (the decimal comma), with its messages
// in English, which the tests read.
inline const std::map<std::string, std::string> kRussianLocale = {{"LC_ALL", kUnset},
                                                                  {"LC_NUMERIC", kUnset},
                                                                  {"LANG", "ru_RU.UTF-8"},
                                                                  {"LC_MESSAGES", "C.UTF-8"}};
