#include "amplitudeplatewindow.h"
#include "diffractionmodel.h"
#include "titlewindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>

// Opening as the user sees it: the form, Io, both updates, and the first
// layout and paint of a 1920 x 1080 window.
static void amplitudePlateWindowOpen(benchmark::State& state)
{
    TitleWindow title;
    DiffractionModel model;
    for (auto _ : state) {
        AmplitudePlateWindow window(&model, &title);
        window.resize(1920, 1080);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(amplitudePlateWindowOpen)->Unit(benchmark::kMillisecond);

// One click on a zone box of the shown window: the whole update with its
// synchronous repaints of the three graphs.
static void amplitudePlateWindowUpdate(benchmark::State& state)
{
    TitleWindow title;
    DiffractionModel model;
    AmplitudePlateWindow window(&model, &title);
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    QCheckBox* zone = window.findChild<QCheckBox*>("checkBox_Zone1");
    for (auto _ : state)
        zone->click();
}
BENCHMARK(amplitudePlateWindowUpdate)->Unit(benchmark::kMillisecond);
