// The readings tool's per-name path inside one process: the roster parsed,
// each name's readings computed, the report written in each format. Items
// are names, so items_per_second reads as names per second.

#include "CyrillicRoster.h"
#include "OutputFormats.h"
#include "Roster.h"
#include "StudentReadings.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kBatch = 4096;
constexpr std::string_view kSeparator = ",";

const std::vector<std::string>& Names()
{
    static const std::vector<std::string> names = CyrillicRoster(kBatch);
    return names;
}

const std::string& RosterText()
{
    static const std::string text = [] {
        std::string lines;
        for (const std::string& name : Names()) {
            lines += name + '\n';
        }
        return lines;
    }();
    return text;
}

const std::vector<StudentReadings>& Students()
{
    static const std::vector<StudentReadings> students = [] {
        std::vector<StudentReadings> computed;
        for (const std::string& name : Names()) {
            computed.push_back(ComputeStudentReadings(name, kSeparator, false));
        }
        return computed;
    }();
    return students;
}

OutputFormat FormatArgument(const benchmark::State& state)
{
    return static_cast<OutputFormat>(state.range(0));
}

void FormatArguments(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("format");
    for (OutputFormat format : {OutputFormat::Grid, OutputFormat::Csv, OutputFormat::Json}) {
        benchmark->Arg(static_cast<int>(format));
    }
}

void BM_ParseRoster(benchmark::State& state)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseRoster(RosterText()));
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ParseRoster);

void BM_ComputeStudentReadings(benchmark::State& state)
{
    const bool withKey = state.range(0) != 0;
    for (auto _ : state) {
        for (const std::string& name : Names()) {
            benchmark::DoNotOptimize(ComputeStudentReadings(name, kSeparator, withKey));
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ComputeStudentReadings)->ArgName("key")->Arg(0)->Arg(1);

void BM_WriteReadings(benchmark::State& state)
{
    std::string report;
    for (auto _ : state) {
        report.clear();
        ReportFormatter formatter(FormatArgument(state), false, kSeparator);
        formatter.Begin(report);
        for (const StudentReadings& student : Students()) {
            formatter.Add(report, student);
        }
        formatter.End(report);
        benchmark::DoNotOptimize(report.data());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.size()));
}
BENCHMARK(BM_WriteReadings)->Apply(FormatArguments);

// The whole per-name path the tool runs between reading its input and
// writing its output.
void BM_PerNamePath(benchmark::State& state)
{
    std::string report;
    for (auto _ : state) {
        report.clear();
        ReportFormatter formatter(FormatArgument(state), false, kSeparator);
        formatter.Begin(report);
        for (const std::string& name : ParseRoster(RosterText())) {
            formatter.Add(report, ComputeStudentReadings(name, kSeparator, false));
        }
        formatter.End(report);
        benchmark::DoNotOptimize(report.data());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.size()));
}
BENCHMARK(BM_PerNamePath)->Apply(FormatArguments);

} // namespace

BENCHMARK_MAIN();
