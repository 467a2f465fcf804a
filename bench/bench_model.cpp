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
