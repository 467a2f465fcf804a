#include "diffractionmodel.h"

#include <benchmark/benchmark.h>

static void modelIntensityDefaults(benchmark::State& state)
{
    DiffractionModel model;
    for (auto _ : state)
        benchmark::DoNotOptimize(model.intensity());
}
BENCHMARK(modelIntensityDefaults);
