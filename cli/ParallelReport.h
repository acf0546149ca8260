#pragma once

#include "OutputFormats.h"
#include "Roster.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// What a grid, csv or json report is written with.
struct ReportSettings {
    OutputFormat format = OutputFormat::Grid;
    bool withKey = false;
    std::string decimalSeparator;
};

// Writes the report of every name of `roster`: the roster is cut into parts
// of about `partBytes` bytes, which `threads` threads format (the names'
// readings computed there too), the calling thread among them, and each
// part's text is handed to `write` in the roster's order, on the calling
// thread. At most two parts a thread are held at once, so memory stays
// bounded whatever the roster's length. What `write` throws, or a part's
// formatting, stops the threads and is thrown here.
void WriteRosterReport(Roster roster, const ReportSettings& settings, unsigned threads,
                       std::size_t partBytes, const std::function<void(std::string_view)>& write);

// The threads worth using on this machine: the processors this process may
// run on, at most a few.
unsigned ReportThreads();
