#include "benchstates.h"
#include "diffractionmodel.h"
#include "zonesgraph.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace {

enum Rendering { Normal, AmplitudePlate, PhasePlate };

// The model as each window shows it: the defaults; the amplitude plate's
// 4.25 mm hole holding seven zones, every second one closed; the lens in a
// hole holding six zones.
void setUp(DiffractionModel& model, Rendering rendering)
{
    switch (rendering) {
    case Normal:
        break;
    case AmplitudePlate:
        setUpAmplitudePlate(model);
        break;
    case PhasePlate:
        setUpPhasePlate(model);
        break;
    }
}

void ZonesGraphPaint(benchmark::State& state, Rendering rendering)
{
    DiffractionModel model;
    setUp(model, rendering);
    ZonesGraph graph;
    graph.resize(1920, 1080);
    graph.setModel(&model);
    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        graph.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK_CAPTURE(ZonesGraphPaint, Normal, Normal)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZonesGraphPaint, AmplitudePlate, AmplitudePlate)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ZonesGraphPaint, PhasePlate, PhasePlate)->Unit(benchmark::kMillisecond);
