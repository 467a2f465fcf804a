#include "diffractionmodel.h"
#include "intensityplot.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// Each iteration flips one model parameter between two values and runs
// updatePlot on a shown 1920 x 1080 plot: its replot draws every layer into
// the plot's paint buffers and queues a paint; repaint() then does that paint
// (the buffers onto the widget) at once, as the event loop would next.
static void runIntensityPlot(benchmark::State& state, bool distanceMode,
                             void (DiffractionModel::*set)(double), double a, double b)
{
    DiffractionModel model;
    IntensityPlot plot;
    plot.resize(1920, 1080);
    plot.show();
    QApplication::processEvents();
    if (plot.viewport().size() != QSize(1920, 1080)) {
        state.SkipWithError("the plot did not take its size");
        return;
    }
    plot.setDistanceMode(distanceMode);
    plot.updatePlot(&model);
    QApplication::processEvents();

    bool flip = false;
    for (auto _ : state) {
        (model.*set)(flip ? a : b);
        flip = !flip;
        plot.updatePlot(&model);
        plot.repaint();
    }
}

static void intensityPlotResampleDistanceMode(benchmark::State& state)
{
    runIntensityPlot(state, true, &DiffractionModel::setHoleRadius, 0.37, 0.38);
}
BENCHMARK(intensityPlotResampleDistanceMode)->Unit(benchmark::kMillisecond);

static void intensityPlotResampleRadiusMode(benchmark::State& state)
{
    runIntensityPlot(state, false, &DiffractionModel::setDistance, 1800, 1810);
}
BENCHMARK(intensityPlotResampleRadiusMode)->Unit(benchmark::kMillisecond);

// The drag: only the distance moves, so only the markers do.
static void intensityPlotDragDistanceMode(benchmark::State& state)
{
    runIntensityPlot(state, true, &DiffractionModel::setDistance, 1800, 1810);
}
BENCHMARK(intensityPlotDragDistanceMode)->Unit(benchmark::kMillisecond);

// Only the radius moves: no resample, but all 1000 zone lines are placed again.
static void intensityPlotUpdateRadiusMode(benchmark::State& state)
{
    runIntensityPlot(state, false, &DiffractionModel::setHoleRadius, 0.37, 0.38);
}
BENCHMARK(intensityPlotUpdateRadiusMode)->Unit(benchmark::kMillisecond);
