#include "benchwindows.h"
#include "introwindow.h"
#include "ranges.h"
#include "schemegraph.h"

#include <QMouseEvent>

static void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Where the eye's middle stands for the model's distance (cm), in the
// scheme graph's pixels.
static QPoint eyeCentre(const SchemeGraph* scheme, double distance)
{
    const double w = scheme->width(), h = scheme->height();
    const double holeX = 0.04 * w, side = 0.1 * h;
    const double travel = maxDistance - minDistance;
    const double x = (distance - minDistance) / travel * (w - holeX - side) + holeX;
    return QPoint(int(x + side / 2), int(h / 2));
}

static void introWindowOpen(benchmark::State& state)
{
    openWindow<IntroWindow>(state);
}
BENCHMARK(introWindowOpen)->Unit(benchmark::kMillisecond);

// One accepted observer step as the event loop runs it: the scheme's
// synchronous repaint, the window's refresh (markers, zones, labels) and the
// scheme repaint that the refresh schedules. Back and forth by 4 px so the
// eye stays within range.
static void introWindowDragStep(benchmark::State& state)
{
    DiffractionModel model;
    IntroWindow window(&model, nullptr);
    showAtFullHd(window);
    auto scheme = window.findChild<SchemeGraph*>("widget_schemeGraph");
    QPoint pointer = eyeCentre(scheme, model.distance());
    sendMouse(scheme, QEvent::MouseButtonPress, pointer, Qt::LeftButton);
    int steps = 0;
    QObject::connect(scheme, &SchemeGraph::fresnelChanged, [&] { ++steps; });
    int shift = 4;
    for (auto _ : state) {
        pointer.rx() += shift;
        shift = -shift;
        sendMouse(scheme, QEvent::MouseMove, pointer, Qt::LeftButton);
        QApplication::processEvents();
    }
    sendMouse(scheme, QEvent::MouseButtonRelease, pointer, Qt::NoButton);
    if (steps != state.iterations() + 1)
        state.SkipWithError("the scheme graph refused drag steps");
}
BENCHMARK(introWindowDragStep)->Unit(benchmark::kMillisecond);
