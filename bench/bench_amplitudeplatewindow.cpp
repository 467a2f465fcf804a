#include "amplitudeplatewindow.h"
#include "benchwindows.h"

#include <QCheckBox>

// The form, Io and both updates, then the first layout and paint.
static void amplitudePlateWindowOpen(benchmark::State& state)
{
    openWindow<AmplitudePlateWindow>(state);
}
BENCHMARK(amplitudePlateWindowOpen)->Unit(benchmark::kMillisecond);

// One click on a zone box of the shown window: the whole update with its
// synchronous repaints of the three graphs.
static void amplitudePlateWindowUpdate(benchmark::State& state)
{
    TitleWindow title;
    DiffractionModel model;
    AmplitudePlateWindow window(&model, &title);
    showAtFullHd(window);
    QCheckBox* zone = window.findChild<QCheckBox*>("checkBox_Zone1");
    for (auto _ : state)
        zone->click();
}
BENCHMARK(amplitudePlateWindowUpdate)->Unit(benchmark::kMillisecond);
