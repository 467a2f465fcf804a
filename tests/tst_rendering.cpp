#include "diffractionmodel.h"
#include "intensityplot.h"
#include "schemegraph.h"
#include "spiralgraph.h"
#include "zonesgraph.h"

#include <QtTest>

#include <functional>
#include <vector>

// Every graph painted in fixed states and compared pixel by pixel with the
// images under tests/golden/: a change meant only to make drawing faster
// must leave every pixel as it was. HALOVEX_UPDATE_GOLDEN=1 rewrites the
// images from the current drawing instead.

namespace {

const QSize size(600, 400);

QString goldenPath(const QString& name)
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/golden/") + name
        + QStringLiteral(".png");
}

QImage asRgb(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_RGB32);
}

// The model as the amplitude plate window shows it: a 4.25 mm hole holding
// seven zones, every second one closed.
void amplitudePlate(DiffractionModel& model)
{
    model.m_amplitudePlateMode = true;
    model.setHoleRadius(0.425);
    model.setDistance(model.distanceForZone(6));
    for (int zone = 1; zone < 9; zone += 2)
        model.setZoneOpen(zone, false);
}

// As the phase plate window shows it: a hole holding six zones.
void phasePlate(DiffractionModel& model, int plateType)
{
    model.m_phasePlateMode = true;
    model.m_plateType = plateType;
    model.setDistance(model.distanceForZone(5));
}

QImage zones(const std::function<void(DiffractionModel&)>& setUp)
{
    DiffractionModel model;
    setUp(model);
    ZonesGraph graph;
    graph.resize(size);
    graph.setModel(&model);
    return asRgb(graph.grab());
}

QImage scheme(int mode, const std::function<void(DiffractionModel&)>& setUp)
{
    DiffractionModel model;
    setUp(model);
    ZonesGraph zones;
    zones.resize(size.height(), size.height());
    zones.setModel(&model);
    SchemeGraph graph;
    graph.m_model = &model;
    graph.m_zonesGraph = &zones;
    graph.m_mode = mode;
    graph.resize(size);
    return asRgb(graph.grab());
}

QImage spiral(const std::function<void(DiffractionModel&, SpiralGraph&)>& setUp)
{
    DiffractionModel model;
    SpiralGraph graph;
    graph.setModel(&model);
    graph.resize(size);
    setUp(model, graph);
    model.computeSpiral(graph.m_xs, graph.m_ys);
    return asRgb(graph.grab());
}

// The plot shown as on screen, so that the image is what its paint buffers
// hold: a first update, then each step under test with its update, each
// followed by the event loop's paint.
using Step = std::function<void(DiffractionModel&)>;
QImage plot(bool distanceMode, const std::vector<Step>& steps = {})
{
    DiffractionModel model;
    IntensityPlot plot;
    plot.resize(size);
    plot.show();
    QApplication::processEvents();
    plot.setDistanceMode(distanceMode);
    plot.updatePlot(&model);
    QApplication::processEvents();
    for (const Step& step : steps) {
        step(model);
        plot.updatePlot(&model);
        QApplication::processEvents();
    }
    return asRgb(plot.grab());
}

Step distance(double cm)
{
    return [cm](DiffractionModel& model) { model.setDistance(cm); };
}

Step holeRadius(double cm)
{
    return [cm](DiffractionModel& model) { model.setHoleRadius(cm); };
}

struct Case
{
    const char* name;
    std::function<QImage()> render;
    // Once a step has moved only the markers and zone lines, the plot
    // blends their buffer of their own between the curve's and the axes'.
    // Where they or the axes cross the curve's antialiased edges, or the
    // translucent range marker lies over anything, blending in two steps
    // rounds a channel otherwise than the one buffer the golden images were
    // drawn in.
    bool itemBuffer = false;
};

// What that rounding comes to at this size, measured against the same states
// drawn in one buffer: some 38 800 states of both modes, over all wavelengths,
// hole radii, distances and swept values, differed by at most three levels in
// a channel, in at most 433 pixels. Three levels were rare, where a zone line
// and both markers meet a peak of the curve; the most pixels lay under the
// markers standing on the dense oscillations next to the left axis.
const int maxRoundingLevels = 3;
const int maxRoundedPixels = 433;

const std::vector<Case>& cases()
{
    static const std::vector<Case> all = {
        {"zones-normal", [] { return zones([](DiffractionModel&) {}); }},
        {"zones-normal-near", [] {
             return zones([](DiffractionModel& model) { model.setDistance(400); });
         }},
        {"zones-amplitude-plate", [] { return zones(amplitudePlate); }},
        {"zones-phase-plate-lens", [] {
             return zones([](DiffractionModel& model) { phasePlate(model, LensPlate); });
         }},
        {"zones-phase-plate-stepped", [] {
             return zones([](DiffractionModel& model) { phasePlate(model, StagingPlate); });
         }},
        {"scheme-mode0-far", [] {
             return scheme(0, [](DiffractionModel& model) { model.setDistance(4000); });
         }},
        {"scheme-mode0-near", [] {
             return scheme(0, [](DiffractionModel& model) { model.setDistance(400); });
         }},
        {"scheme-mode1-lens", [] {
             return scheme(1, [](DiffractionModel& model) { phasePlate(model, LensPlate); });
         }},
        {"scheme-mode1-stepped", [] {
             return scheme(1, [](DiffractionModel& model) { phasePlate(model, StagingPlate); });
         }},
        {"scheme-mode1-flat-lens", [] {
             return scheme(1, [](DiffractionModel& model) { phasePlate(model, FlatLensPlate); });
         }},
        {"scheme-mode2", [] { return scheme(2, amplitudePlate); }},
        {"spiral-plain", [] { return spiral([](DiffractionModel&, SpiralGraph&) {}); }},
        {"spiral-amplitude-plate", [] {
             return spiral([](DiffractionModel& model, SpiralGraph&) { amplitudePlate(model); });
         }},
        {"spiral-phase-plate", [] {
             return spiral([](DiffractionModel& model, SpiralGraph& graph) {
                 // The simple plate drawn to the lens's scale.
                 phasePlate(model, LensPlate);
                 model.computeSpiral(graph.m_xs, graph.m_ys);
                 graph.setReferenceAmplitude(graph.m_ys.last());
                 model.m_plateType = SimplePlate;
             });
         }},
        // A drag of the swept quantity: the first step that moves only the
        // items gives them a buffer of their own, the next draws only that.
        {"plot-distance", [] { return plot(true); }},
        {"plot-distance-drag", [] { return plot(true, {distance(2000), distance(2500)}); }, true},
        {"plot-distance-resample", [] {
             return plot(true, {distance(2000), distance(1800), holeRadius(0.25)});
         }, true},
        {"plot-radius", [] { return plot(false); }},
        {"plot-radius-step", [] { return plot(false, {holeRadius(0.32), holeRadius(0.3)}); }, true},
        {"plot-radius-resample", [] {
             return plot(false, {holeRadius(0.32), holeRadius(0.37), distance(900)});
         }, true},
    };
    return all;
}

} // namespace

class TestRendering : public QObject
{
    Q_OBJECT

private slots:
    void samePixels_data();
    void samePixels();
};

void TestRendering::samePixels_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(cases().size()); ++i)
        QTest::newRow(cases()[size_t(i)].name) << i;
}

void TestRendering::samePixels()
{
    QFETCH(int, index);
    const Case& c = cases()[size_t(index)];
    const QImage actual = c.render();
    QCOMPARE(actual.size(), size);
    const QString path = goldenPath(QString::fromLatin1(c.name));

    if (qEnvironmentVariableIntValue("HALOVEX_UPDATE_GOLDEN") == 1) {
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(actual.save(path));
        QSKIP("golden image rewritten");
    }

    QImage golden;
    QVERIFY2(golden.load(path), qPrintable(QStringLiteral("no golden image ") + path));
    golden = golden.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(golden.size(), size);

    int differing = 0;
    int rounded = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < size.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        const auto* g = reinterpret_cast<const QRgb*>(golden.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (a[x] == g[x])
                continue;
            const int level = qMax(qAbs(qRed(a[x]) - qRed(g[x])),
                                   qMax(qAbs(qGreen(a[x]) - qGreen(g[x])),
                                        qAbs(qBlue(a[x]) - qBlue(g[x]))));
            if (c.itemBuffer && level <= maxRoundingLevels) {
                ++rounded;
                continue;
            }
            if (differing++ == 0)
                first = QPoint(x, y);
        }
    }
    if (differing > 0 || rounded > maxRoundedPixels) {
        const QString saved = QDir::temp().filePath(QString::fromLatin1(c.name) + QStringLiteral("-actual.png"));
        actual.save(saved);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3), and %4 by at most "
                                        "%5 levels; the image is in %6")
                             .arg(differing)
                             .arg(first.x())
                             .arg(first.y())
                             .arg(rounded)
                             .arg(maxRoundingLevels)
                             .arg(saved)));
    }
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
