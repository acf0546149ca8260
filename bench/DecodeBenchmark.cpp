// DecodeJpeg on the embedded lab picture against bare libjpeg calls on the
// same bytes into the same kind of image. Run with repetitions and random
// interleaving (bench/run_benchmarks.sh) and compare the medians.

#include "BareJpegDecode.h"
#include "JpegDecoder.h"
#include "LabResources.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

const QByteArray& LabPictureBytes() {
    static const QByteArray bytes = [] {
        QFile file(lab_resources::PicturePath());
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("the lab picture resource is missing");
        }
        return file.readAll();
    }();
    return bytes;
}

void SetCounters(benchmark::State& state, const QImage& image) {
    state.counters["pixels"] = static_cast<double>(image.width()) * image.height();
    state.SetBytesProcessed(state.iterations() * LabPictureBytes().size());
}

void BM_DecodeJpeg(benchmark::State& state) {
    const QByteArray& jpeg = LabPictureBytes();
    QImage image;
    for (auto _ : state) {
        image = DecodeJpeg(jpeg);
        benchmark::DoNotOptimize(image.constBits());
    }
    SetCounters(state, image);
}
BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond);

void BM_BareLibjpegFloatDecode(benchmark::State& state) {
    const QByteArray& jpeg = LabPictureBytes();
    QImage image;
    for (auto _ : state) {
        image = BareJpegDecode(jpeg);
        benchmark::DoNotOptimize(image.constBits());
    }
    SetCounters(state, image);
}
BENCHMARK(BM_BareLibjpegFloatDecode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
