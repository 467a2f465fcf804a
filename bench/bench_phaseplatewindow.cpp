#include "benchwindows.h"
#include "phaseplatewindow.h"

#include <QRadioButton>

// The form, the lens's reference and the first refresh, then the first
// layout and paint.
static void phasePlateWindowOpen(benchmark::State& state)
{
    openWindow<PhasePlateWindow>(state);
}
BENCHMARK(phasePlateWindowOpen)->Unit(benchmark::kMillisecond);

// One plate choice on a shown 1920 x 1080 window: the whole refresh with its repaints.
static void phasePlateWindowChoosePlate(benchmark::State& state)
{
    TitleWindow title;
    DiffractionModel model;
    PhasePlateWindow window(&model, &title);
    showAtFullHd(window);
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
