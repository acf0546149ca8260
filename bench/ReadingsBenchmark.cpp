// The readings tool's per-name path inside one process, stage by stage: the
// roster checked, each name's readings computed, the report written in each
// format. Items are names, so items_per_second reads as
// names per second.

#include "CyrillicRoster.h"
#include "OutputFormats.h"
#include "ReportSheet.h"
#include "ResultCheck.h"
#include "Roster.h"
#include "StudentReadings.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

// The number of names handled per iteration; the item counters multiply by it, so the roster and
// the rates must share this constant.
constexpr std::size_t kBatch = 4096;
constexpr std::string_view kSeparator = "."; // as in the whole-process runs (LC_ALL=C.UTF-8)

// Built on the first call and then shared, so every stage works on the same names.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = CyrillicRoster(kBatch);
    return names;
}

// Joins the names one per line, each ended by a newline, the last one included.
const std::string& RosterText() {
    static const std::string text = [] {
        std::string lines;
        for (const std::string& name : Names()) {
            lines += name + '\n';
        }
        return lines;
    }();
    return text;
}

// Keeps the computed readings between calls, so the report stage can reuse them without computing
// them again.
const std::vector<StudentReadings>& Students() {
    static const std::vector<StudentReadings> students = [] {
        std::vector<StudentReadings> computed;
        for (std::size_t i = 0; i < kBatch; ++i) {
            computed.push_back(ComputeStudentReadings(Names()[i], false));
        }
        return computed;
    }();
    return students;
}

// Reverses the cast made in FormatArguments, since benchmark arguments are plain integers.
OutputFormat FormatArgument(const benchmark::State& state) {
    return static_cast<OutputFormat>(state.range(0));
}

// Registers one run per output format; a new format has to be added to this list to be measured.
void FormatArguments(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("format");
    for (OutputFormat format : {OutputFormat::Grid, OutputFormat::Csv, OutputFormat::Json}) {
        benchmark->Arg(static_cast<int>(format));
    }
}

// Times the construction of a Roster over the full text; no name is taken from it.
void BM_CheckRoster(benchmark::State& state) {
    for (auto _ : state) {
        Roster roster(RosterText());
        benchmark::DoNotOptimize(roster);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_CheckRoster);

void BM_ComputeStudentReadings(benchmark::State& state) {
    // Argument 0 runs without the key and 1 with it, giving two separate results.
    const bool withKey = state.range(0) != 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kBatch; ++i) {
            // Marks the result as used, so the compiler cannot drop the computation.
            benchmark::DoNotOptimize(ComputeStudentReadings(Names()[i], withKey));
        }
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ComputeStudentReadings)->ArgName("key")->Arg(0)->Arg(1);

void BM_WriteReadings(benchmark::State& state) {
    std::string report;
    for (auto _ : state) {
        report.clear();
        ReportFormatter formatter(FormatArgument(state), false, kSeparator);
        formatter.begin(report);
        for (const StudentReadings& student : Students()) {
            formatter.add(report, student);
        }
        formatter.end(report);
        benchmark::DoNotOptimize(report.data());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.size()));
}
BENCHMARK(BM_WriteReadings)->Apply(FormatArguments);

// The whole per-name path the tool runs between reading its input and
// writing its output.
void BM_PerNamePath(benchmark::State& state) {
    std::string report;
    for (auto _ : state) {
        report.clear();
        ReportFormatter formatter(FormatArgument(state), false, kSeparator);
        formatter.begin(report);
        Roster roster(RosterText());
        while (const std::optional<std::string_view> name = roster.next()) {
            formatter.add(report, ComputeStudentReadings(*name, false));
        }
        formatter.end(report);
        benchmark::DoNotOptimize(report.data());
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(report.size()));
}
BENCHMARK(BM_PerNamePath)->Apply(FormatArguments);

// --key=full's processing, exact until shown, and --check's judging of the
// report sheet's columns with follow-through and the slips: far dearer per
// name than the readings, so on fewer names.
constexpr std::size_t kProcessingBatch = 256;

void BM_ProcessReadings(benchmark::State& state) {
    const ReportMethod method;
    for (auto _ : state) {
        for (std::size_t i = 0; i < kProcessingBatch; ++i) {
            benchmark::DoNotOptimize(ProcessReadings(Students()[i].readings, method));
        }
    }
    state.SetItemsProcessed(state.iterations() * kProcessingBatch);
}
BENCHMARK(BM_ProcessReadings);

void BM_GradeProcessingColumns(benchmark::State& state) {
    // Each student's Δh from the linear sum, and what follows from it.
    std::string file = "name;mean_h;mean_d;mass;delta_h;delta_d;eps;delta_m;result\n";
    for (std::size_t i = 0; i < kProcessingBatch; ++i) {
        file += Names()[i] +
                ";31,46;31,028;211,71;0,412;0,0359;1,33;2,82;m = (211,7 ± 2,8) г, ε = 1,3 %, "
                "P = 0,95\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(GradeSubmittedResults(file));
    }
    state.SetItemsProcessed(state.iterations() * kProcessingBatch);
}
BENCHMARK(BM_GradeProcessingColumns);

} // namespace

BENCHMARK_MAIN();
