#pragma once

#include "diffractionmodel.h"
#include "titlewindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

// A window at the size it has on a 1920 x 1080 screen, laid out and painted.
inline void showAtFullHd(QWidget& window)
{
    window.resize(1920, 1080);
    window.show();
    QApplication::processEvents();
}

// Opening as the user sees it: the window's constructor with its first
// updates, then its first layout and paint.
template <typename Window>
void openWindow(benchmark::State& state)
{
    DiffractionModel model;
    TitleWindow title;
    for (auto _ : state) {
        Window window(&model, &title);
        showAtFullHd(window);
    }
}
