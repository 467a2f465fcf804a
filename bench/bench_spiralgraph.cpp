#include "diffractionmodel.h"
#include "spiralgraph.h"

#include <benchmark/benchmark.h>

#include <QImage>

namespace {

enum SpiralBenchMode { Plain, AmplitudePlate, PhasePlate };

// A full-screen paint of the diagram at a fixed state: the defaults, or the
// half-wave plate in a hole of six zones drawn to the lens's scale.
void spiralGraphPaint(benchmark::State& state)
{
    const auto mode = SpiralBenchMode(state.range(0));
    DiffractionModel model;
    SpiralGraph graph;
    graph.setModel(&model);
    graph.resize(1920, 1080);
    if (mode == AmplitudePlate)
        model.m_amplitudePlateMode = true;
    if (mode == PhasePlate) {
        model.m_phasePlateMode = true;
        model.setDistance(model.distanceForZone(6));
        model.m_plateType = LensPlate;
        model.computeSpiral(graph.m_xs, graph.m_ys);
        graph.setReferenceAmplitude(graph.m_ys.last());
        model.m_plateType = SimplePlate;
    }
    model.computeSpiral(graph.m_xs, graph.m_ys);

    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        graph.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(spiralGraphPaint)->ArgName("mode")->Arg(Plain)->Arg(AmplitudePlate)->Arg(PhasePlate)
    ->Unit(benchmark::kMicrosecond);
