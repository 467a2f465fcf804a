#include "benchstates.h"
#include "diffractionmodel.h"
#include "schemegraph.h"
#include "zonesgraph.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

namespace {

// The model as each window shows it: the zone-construction window's 40 m and
// 3.7 mm; the lens in a hole holding six zones; the amplitude plate's 4.25 mm
// hole holding seven zones, every second one closed.
void setUp(DiffractionModel& model, int mode)
{
    switch (mode) {
    case 0:
        model.setHoleRadius(0.37);
        model.setDistance(4000);
        break;
    case 1:
        setUpPhasePlate(model);
        break;
    case 2:
        setUpAmplitudePlate(model);
        break;
    }
}

void SchemeGraphPaint(benchmark::State& state, int mode)
{
    DiffractionModel model;
    setUp(model, mode);
    ZonesGraph zones;
    zones.resize(600, 600);
    zones.setModel(&model);
    SchemeGraph graph;
    graph.m_model = &model;
    graph.m_zonesGraph = &zones;
    graph.m_mode = mode;
    graph.resize(1920, 1080);
    QImage image(graph.size(), QImage::Format_ARGB32_Premultiplied);
    graph.render(&image);
    for (auto _ : state) {
        graph.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// One accepted step of the observer's drag: the distance is set and the
// widget repaints at once.
void SchemeGraphDragStep(benchmark::State& state)
{
    DiffractionModel model;
    setUp(model, 0);
    SchemeGraph graph;
    graph.m_model = &model;
    graph.m_mode = 0;
    graph.resize(1920, 1080);
    graph.show();
    QApplication::processEvents();

    const double S = 0.1 * 1080;
    const double eyeX = 3600.0 / 7600.0 * (1920 - 0.04 * 1920 - S) + 0.04 * 1920;
    QPoint pointer(int(eyeX) + 10, 540);
    QMouseEvent press(QEvent::MouseButtonPress, pointer, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&graph, &press);
    int step = 3;
    for (auto _ : state) {
        pointer.rx() += step;
        step = -step;
        QMouseEvent move(QEvent::MouseMove, pointer, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&graph, &move);
    }
    benchmark::DoNotOptimize(model.distance());
}

} // namespace

BENCHMARK_CAPTURE(SchemeGraphPaint, Scheme, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeGraphPaint, PhasePlate, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SchemeGraphPaint, AmplitudePlate, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(SchemeGraphDragStep)->Unit(benchmark::kMillisecond);
