#include "benchwindows.h"
#include "intensitygraphwindow.h"

#include <QDoubleSpinBox>
#include <QRadioButton>
#include <QSlider>

namespace {

// What one step of a drag of the quantity on the axis costs: the model
// moves, the curve stays, and the window redraws (plot, zones, diagram),
// including the plot's queued repaint.
void IntensityWindowRefresh(benchmark::State& state, bool distanceAxis)
{
    DiffractionModel model;
    TitleWindow title;
    IntensityGraphWindow window(&model, &title);
    showAtFullHd(window);
    if (!distanceAxis) {
        window.findChild<QRadioButton*>(QStringLiteral("radioButton_holeDependance"))->click();
        QApplication::processEvents();
    }

    QDoubleSpinBox* const distance = window.findChild<QDoubleSpinBox*>(QStringLiteral("spin_xDistance"));
    QSlider* const radius = window.findChild<QSlider*>(QStringLiteral("slider_HoleRadius"));
    bool step = false;
    for (auto _ : state) {
        step = !step;
        if (distanceAxis)
            distance->setValue(step ? 18.01 : 18.0);
        else
            radius->setValue(step ? 3710 : 3700);
        // The pending timer's slot, as its timeout would run it.
        QMetaObject::invokeMethod(&window, "update_Needed");
        QApplication::processEvents();
    }
}

void IntensityWindowOpen(benchmark::State& state)
{
    openWindow<IntensityGraphWindow>(state);
}

} // namespace

BENCHMARK_CAPTURE(IntensityWindowRefresh, DistanceAxis, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IntensityWindowRefresh, RadiusAxis, false)->Unit(benchmark::kMillisecond);
BENCHMARK(IntensityWindowOpen)->Unit(benchmark::kMillisecond);
