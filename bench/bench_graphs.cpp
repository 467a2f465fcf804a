#include "diffractionmodel.h"
#include "intensityplot.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// A whole replot of a shown 1920 x 1080 intensity plot that already holds
// its curve and items, drawn onto the widget at once.
void IntensityPlotReplot(benchmark::State& state, bool distanceMode)
{
    DiffractionModel model;
    IntensityPlot plot;
    plot.resize(1920, 1080);
    plot.show();
    QApplication::processEvents();
    plot.setDistanceMode(distanceMode);
    plot.updatePlot(&model);
    QApplication::processEvents();
    for (auto _ : state)
        plot.replot(QCustomPlot::rpImmediateRefresh);
}

} // namespace

BENCHMARK_CAPTURE(IntensityPlotReplot, DistanceMode, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IntensityPlotReplot, RadiusMode, false)->Unit(benchmark::kMillisecond);
