#include "diffractionmodel.h"
#include "phaseplatewindow.h"
#include "titlewindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QRadioButton>

// Opening as the user sees it: the form, the lens's reference, the first
// refresh, and the first layout and paint of a 1920 x 1080 window.
static void phasePlateWindowOpen(benchmark::State& state)
{
    TitleWindow title;
    DiffractionModel model;
    for (auto _ : state) {
        PhasePlateWindow window(&model, &title);
        window.resize(1920, 1080);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(phasePlateWindowOpen)->Unit(benchmark::kMillisecond);

// One plate choice on a shown 1920 x 1080 window: the whole refresh with its repaints.
static void phasePlateWindowChoosePlate(benchmark::State& state)
{
    TitleWindow title;
    DiffractionModel model;
    PhasePlateWindow window(&model, &title);
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
    QRadioButton* radios[] = {
        window.findChild<QRadioButton*>("radioButton_simplePlate"),
        window.findChild<QRadioButton*>("radioButton_stagingPlate"),
        window.findChild<QRadioButton*>("radioButton_lensPlate"),
        window.findChild<QRadioButton*>("radioButton_flatLensPlate"),
    };
    int next = 0;
    for (auto _ : state) {
        radios[next]->click();
        next = (next + 1) % 4;
    }
}
BENCHMARK(phasePlateWindowChoosePlate)->Unit(benchmark::kMillisecond);
