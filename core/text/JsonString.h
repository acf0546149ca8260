#pragma once

#include <string>
#include <string_view>

// `text` (UTF-8) as a JSON string, quotes included: a quote, a backslash and
// the control characters escaped, everything else as it is. The tool's json
// output and the web page's texts are written with it.
void AppendJsonString(std::string& out, std::string_view text);
