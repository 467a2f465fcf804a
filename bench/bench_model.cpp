/*
 * Times the model without widgets: one intensity at the defaults and with a 0.5 hole radius, the
 * spiral at the distance for zone index 7, and a 1000-point sweep of distance or hole radius.
 */
#include "diffractionmodel.h"

#include <benchmark/benchmark.h>

static void modelIntensityDefaults(benchmark::State& state)
{
    DiffractionModel model;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.intensity());
}
BENCHMARK(modelIntensityDefaults);

static void modelIntensityWideHole(benchmark::State& state)
{
    DiffractionModel model;
    model.setHoleRadius(0.5);
    for (auto _ : state)
        benchmark::DoNotOptimize(model.intensity());
}
BENCHMARK(modelIntensityWideHole);

static void modelSpiralEightZones(benchmark::State& state)
{
    DiffractionModel model;
    model.setDistance(model.distanceForZone(7));
    QVector<double> xs, ys;
    for (auto _ : state) {
        model.computeSpiral(xs, ys);
        benchmark::DoNotOptimize(xs.data());
    }
}
BENCHMARK(modelSpiralEightZones);

// The intensity plot's resample without the plot: 1000 intensities over the
// swept parameter's range through its setter, then the kept value restored.
static void modelResample(benchmark::State& state, void (DiffractionModel::*set)(double),
                          double lower, double upper, double kept)
{
    DiffractionModel model;
    // Distance example: (8000 - 400) / 1000 = 7.6, so x runs from 400 to 7992.4 and the upper end
    // itself is never sampled.
    const double step = (upper - lower) / 1000;
    for (auto _ : state) {
        double x = lower;
        double sum = 0;
        for (int i = 0; i < 1000; ++i) {
            (model.*set)(x);
            sum += model.intensity();
            x += step;
        }
        (model.*set)(kept);
        // Using the sum keeps the 1000 intensity calls from being optimised away.
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK_CAPTURE(modelResample, Distance, &DiffractionModel::setDistance, 400.0, 8000.0, 1800.0)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(modelResample, HoleRadius, &DiffractionModel::setHoleRadius, 0.1, 0.5, 0.37)
    ->Unit(benchmark::kMillisecond);
