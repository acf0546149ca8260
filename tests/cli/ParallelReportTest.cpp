// A roster's report formatted in parts on several threads is the report
// formatted name by name, whatever the threads and the size of the parts:
// parts of one line or of many, parts of empty lines alone (json puts its
// commas between students), CR LF line ends and a byte order mark. What
// writing or formatting a part throws comes out, and no thread is left
// waiting.
#include "ParallelReport.h"

#include "CommandLine.h"
#include "OutputFile.h"
#include "StudentReadings.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace {

const std::string& RosterText() {
    static const std::string text = [] {
        std::string lines = "\xef\xbb\xbf\n\n\r\n";
        const char* const names[] = {"Петров Николай", "Семёнов Пётр",    "Иванова Анна",
                                     "Smith, John",    "\"Quoted\" Name", "Ёлкин Ёж"};
        for (int i = 0; i < 300; ++i) {
            lines += names[i % 6];
            lines += std::string(static_cast<std::size_t>(i % 4), 'x');
            lines += i % 5 == 0 ? "\r\n" : "\n";
            if (i % 7 == 0) {
                lines += "\n\n";
            }
        }
        return lines;
    }();
    return text;
}

std::string NameByName(const std::string& text, const ReportSettings& settings) {
    ReportFormatter formatter(settings.format, settings.withKey, settings.decimalSeparator);
    std::string report;
    formatter.Begin(report);
    Roster roster(text);
    while (const std::optional<std::string_view> name = roster.Next()) {
        formatter.Add(report, ComputeStudentReadings(*name, settings.withKey));
    }
    formatter.End(report);
    return report;
}

std::string InParts(const std::string& text, const ReportSettings& settings, unsigned threads,
                    std::size_t partBytes) {
    std::string report;
    WriteRosterReport(Roster(text), settings, threads, partBytes,
                      [&report](std::string_view part) { report += part; });
    return report;
}

TEST(ParallelReport, IsTheReportNameByName) {
    for (const OutputFormat format : {OutputFormat::Grid, OutputFormat::Csv, OutputFormat::Json}) {
        for (const bool withKey : {false, true}) {
            const ReportSettings settings{format, withKey, ","};
            const std::string expected = NameByName(RosterText(), settings);
            for (const unsigned threads : {1u, 2u, 3u, 8u}) {
                for (const std::size_t partBytes :
                     {std::size_t{1}, std::size_t{40}, std::size_t{1000}, std::size_t{1} << 20}) {
                    ASSERT_EQ(InParts(RosterText(), settings, threads, partBytes), expected)
                        << "format " << static_cast<int>(format) << ", key " << withKey << ", "
                        << threads << " threads, parts of " << partBytes << " bytes";
                }
            }
        }
    }
}

TEST(ParallelReport, EmptyRostersAndEmptyLinesFirst) {
    for (const std::string& text :
         {std::string(), std::string("\n\n\n"), std::string(500, '\n') + "Петров Николай\n"}) {
        const ReportSettings settings{OutputFormat::Json, false, "."};
        for (const unsigned threads : {1u, 2u, 4u}) {
            EXPECT_EQ(InParts(text, settings, threads, 16), NameByName(text, settings))
                << testing::PrintToString(text) << ", " << threads << " threads";
        }
    }
}

TEST(ParallelReport, AFailedWriteStopsEveryThread) {
    for (const unsigned threads : {1u, 2u, 4u}) {
        for (const int failAt : {0, 1, 5, 50}) {
            int writes = 0;
            EXPECT_THROW(WriteRosterReport(Roster(RosterText()), {OutputFormat::Csv, false, ","},
                                           threads, 64,
                                           [&](std::string_view) {
                                               if (writes++ == failAt) {
                                                   throw WriteError("disk full");
                                               }
                                           }),
                         WriteError)
                << threads << " threads, write " << failAt;
        }
    }
}

TEST(ParallelReport, AFailedPartComesOut) {
    // The answer key of so long a name is beyond the exact range.
    const std::string text = RosterText() + std::string(200'000, 'z') + "\n" + RosterText();
    for (const unsigned threads : {1u, 2u, 4u}) {
        std::string written;
        EXPECT_THROW(WriteRosterReport(Roster(text), {OutputFormat::Csv, true, ","}, threads, 512,
                                       [&](std::string_view part) { written += part; }),
                     UsageError)
            << threads << " threads";
        // Nothing of the failed part, or of those after it.
        EXPECT_LE(written.size(), NameByName(RosterText(), {OutputFormat::Csv, true, ","}).size());
    }
}

} // namespace
