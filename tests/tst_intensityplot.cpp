/*
 * Tests IntensityPlot under QtTest. Each test builds a DiffractionModel and a plot, sets the mode
 * with setDistanceMode, calls updatePlot, then reads back the single graph's samples, the axis
 * labels and ranges, and the line items. Helpers in the anonymous namespace pull keys, values and
 * items out of the plot and check the zone lines and the two markers, which are expected as the
 * last two items. The Sweep constants give, per mode, the sampled interval, the factor into axis
 * units and the model setter that the reference loop calls. The curve and items only match a new
 * mode after the next updatePlot.
 */
#include "diffractionmodel.h"
#include "intensityplot.h"
#include "screenscale.h"
#include "units.h"
#include "wavelengthcolor.h"

#include <QtTest>

#include <algorithm>

namespace {

// One mode's sampled interval in model units, the factor that turns a model value into an axis
// key, and the model setter that moves along that interval.
struct Sweep {
    double lower, upper, unit;
    // Member-function pointer, called as (model.*set)(x), so one loop can drive either parameter.
    void (DiffractionModel::*set)(double);
};

// Distance mode sweeps 400 to 8000 model units; firstUpdate expects the first key 4.0, which is
// 400 times cmToM.
const Sweep distanceSweep{400, 8000, cmToM, &DiffractionModel::setDistance};
// Radius mode sweeps 0.1 to 0.5, shown in millimetres, so firstUpdate expects the first key 1.0.
const Sweep radiusSweep{0.1, 0.5, cmToMm, &DiffractionModel::setHoleRadius};

// Copies graph 0's keys in the container's own order, which QCustomPlot keeps sorted by key, so a
// whole-vector comparison also checks order.
QVector<double> keysOf(const IntensityPlot& plot)
{
    QVector<double> keys;
    for (const QCPGraphData& point : *plot.graph(0)->data())
        keys.append(point.key);
    return keys;
}

// Values come out in the same order as keysOf, so index i of both vectors describes the same
// sample.
QVector<double> valuesOf(const IntensityPlot& plot)
{
    QVector<double> values;
    for (const QCPGraphData& point : *plot.graph(0)->data())
        values.append(point.value);
    return values;
}

// Exact, where QCOMPARE on points would be fuzzy.
bool at(const QCPItemPosition* position, double key, double value)
{
    // Both coordinates must match bit for bit, so the plot must compute the marker positions with
    // the same arithmetic as the test.
    return position->key() == key && position->value() == value;
}

QCPItemLine* line(const IntensityPlot& plot, int index)
{
    // qobject_cast yields null when the item at that index is not a QCPItemLine, so callers only
    // pass indices expected to hold lines.
    return qobject_cast<QCPItemLine*>(plot.item(index));
}

// Keeps index order, so comparing two of these lists catches reordered items as well as added or
// removed ones.
QList<QCPAbstractItem*> itemsOf(const IntensityPlot& plot)
{
    QList<QCPAbstractItem*> items;
    for (int i = 0; i < plot.itemCount(); ++i)
        items.append(plot.item(i));
    return items;
}

// Zone lines first, then the range marker, then the intensity marker, drawn
// in that order; each zone line at its zone's outer radius over the whole
// height.
void checkZoneLines(const IntensityPlot& plot, const DiffractionModel& model)
{
    QList<QCPAbstractItem*> drawn;
    // Takes the items from item 0's layer in that layer's drawing order; equality with the index
    // order shows every item shares one layer and is drawn in the order it was added.
    for (QCPLayerable* child : plot.item(0)->layer()->children())
        if (auto* item = qobject_cast<QCPAbstractItem*>(child))
            drawn.append(item);
    QCOMPARE(drawn, itemsOf(plot));
    // Zone lines and the range marker reach up to the y range's size, which equals its upper bound
    // because firstUpdate checks that the lower bound is 0.
    const double top = plot.yAxis->range().size();
    // Every item before the last two is a zone line; in distance mode there are only the 2
    // markers, so the loop does not run.
    for (int i = 0; i < plot.itemCount() - 2; ++i) {
        QCPItemLine* zone = line(plot, i);
        // Zone i's line stands at zoneRadius(i), scaled by cmToMm into the radius axis unit.
        const double zoneX = model.zoneRadius(i) * cmToMm;
        QVERIFY(at(zone->start, zoneX, 0));
        QVERIFY(at(zone->end, zoneX, top));
        QCOMPARE(zone->pen().color(), QColor(100, 100, 100));
        // The width is compared as an int: for a scale of 1.5 the expected width is int(2 * 1.5) =
        // 3.
        QCOMPARE(zone->pen().width(), int(2 * screenScale().second));
    }
}

// The two markers are the last two items: range marker, then intensity marker.
void checkMarkers(const IntensityPlot& plot, DiffractionModel& model, double x)
{
    // Markers are addressed from the end, so the same check fits 2 items in distance mode and 1002
    // in radius mode.
    const int n = plot.itemCount();
    QCPItemLine* range = line(plot, n - 2);
    QCPItemLine* intensity = line(plot, n - 1);
    const double top = plot.yAxis->range().size();
    QVERIFY(at(range->start, x, 0));
    QVERIFY(at(range->end, x, top));
    QVERIFY(at(intensity->start, x, 0));
    // The intensity marker stops at the model's current intensity while the range marker spans the
    // full height at the same x.
    QVERIFY(at(intensity->end, x, model.intensity()));
    QCOMPARE(range->pen().color(), QColor(255, 100, 100, 100));
    QCOMPARE(range->pen().width(), int(5 * screenScale().second));
    // Only the intensity marker's colour is checked here because its width depends on the mode,
    // which intensityMarkerWidth covers.
    QCOMPARE(intensity->pen().color(), QColor(Qt::red));
}

} // namespace

// QTest runs the private slots in declaration order; each slot ending in _data supplies the rows
// for the slot of the same name.
class TestIntensityPlot : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void firstUpdate_data();
    void firstUpdate();
    void resampling_data();
    void resampling();
    void penFollowsWaveLength_data();
    void penFollowsWaveLength();
    void sameModeDoesNothing_data();
    void sameModeDoesNothing();
    void intensityMarkerWidth();
    void painted();
};

void TestIntensityPlot::construction()
{
    IntensityPlot plot;
    const QPair<float, float> scale = screenScale();

    QCOMPARE(plot.xAxis->label(), QStringLiteral("Расстояние, м"));
    QCOMPARE(plot.yAxis->label(), QStringLiteral("Интенсивность"));
    QVERIFY(!plot.yAxis->tickLabels());
    QVERIFY(plot.xAxis->tickLabels());

    // The font size follows the smaller screen scale factor: for factors 1.25 and 0.9 it is
    // int(0.9 * 20) = 18 points.
    const int pointSize = int(std::min(scale.first, scale.second) * 20.0f);
    for (const QFont& font : {plot.xAxis->labelFont(), plot.yAxis->labelFont(),
                              plot.xAxis->tickLabelFont()}) {
        QCOMPARE(font.family(), QStringLiteral("Arial"));
        QCOMPARE(font.pointSize(), pointSize);
        QCOMPARE(font.weight(), int(QFont::Normal));
        QVERIFY(!font.italic());
    }
    // The y tick font must differ from the x tick font, which carries the scaled Arial font
    // checked above.
    QVERIFY(plot.yAxis->tickLabelFont() != plot.xAxis->tickLabelFont());

    for (const QPen& pen : {plot.xAxis->basePen(), plot.yAxis->basePen()}) {
        QCOMPARE(pen.color(), QColor(0, 0, 0, 255));
        // Axis base pens take only the second scale factor, unlike the fonts, which take the
        // smaller of the two.
        QCOMPARE(pen.widthF(), 2 * double(scale.second));
        QCOMPARE(pen.style(), Qt::SolidLine);
        QCOMPARE(pen.capStyle(), Qt::SquareCap);
        QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    }

    QCOMPARE(plot.graphCount(), 1);
    QCOMPARE(plot.graph(0)->keyAxis(), plot.xAxis);
    QCOMPARE(plot.graph(0)->valueAxis(), plot.yAxis);
    // Before the first updatePlot the graph holds no samples.
    QVERIFY(plot.graph(0)->data()->isEmpty());

    // A fresh plot already holds the two markers and no zone lines, with the range marker first.
    QCOMPARE(plot.itemCount(), 2);
    QCOMPARE(line(plot, 0)->pen().color(), QColor(255, 100, 100, 100));
    QCOMPARE(line(plot, 0)->pen().width(), int(5 * scale.second));
    QCOMPARE(line(plot, 1)->pen().color(), QColor(Qt::red));
    // In a fresh plot the intensity marker has the fixed width 5, not a scaled one.
    QCOMPARE(line(plot, 1)->pen().width(), 5);
}

void TestIntensityPlot::firstUpdate_data()
{
    // Each row runs the test once per mode: true for distance, false for radius.
    QTest::addColumn<bool>("distanceMode");
    QTest::newRow("distance") << true;
    QTest::newRow("radius") << false;
}

void TestIntensityPlot::firstUpdate()
{
    QFETCH(bool, distanceMode);
    const Sweep& sweep = distanceMode ? distanceSweep : radiusSweep;
    DiffractionModel model;
    IntensityPlot plot;
    plot.setDistanceMode(distanceMode);
    // The default model is plotted as it is; the checks further down confirm that updatePlot
    // leaves its parameters unchanged.
    plot.updatePlot(&model);

    QCOMPARE(plot.xAxis->label(), distanceMode ? QStringLiteral("Расстояние, м")
                                               : QStringLiteral("Радиус отверстия, мм"));

    // 1000 samples by repeated addition, each the intensity at that point.
    DiffractionModel reference;
    // The step is a thousandth of the interval, so the 1000 samples stop one step short of upper:
    // for distance the step is 7.6 and the last x is 7992.4, which gives key 79.924.
    const double step = (sweep.upper - sweep.lower) / 1000;
    QVector<double> keys, values;
    // Rounding can make lower + i * step differ in the last bit from repeated addition, and the
    // vector QCOMPARE is exact, so the reference has to accumulate the same way.
    double x = sweep.lower;
    for (int i = 0; i < 1000; ++i) {
        keys.append(sweep.unit * x);
        (reference.*sweep.set)(x);
        values.append(reference.intensity());
        x += step;
    }
    QCOMPARE(keysOf(plot), keys);
    QCOMPARE(valuesOf(plot), values);
    QCOMPARE(keys.first(), distanceMode ? 4.0 : 1.0);
    // For radius the step is 0.0004 and the last x is 0.4996, so the last key is 4.996 mm.
    QCOMPARE(keys.last(), distanceMode ? 80 - 0.076 : 5 - 0.004);

    // Exact: QCOMPARE on doubles would be fuzzy.
    QVERIFY(plot.xAxis->range().lower == sweep.unit * sweep.lower);
    QVERIFY(plot.xAxis->range().upper == sweep.unit * sweep.upper);
    QVERIFY(plot.yAxis->range().lower == 0.0);
    // The y range leaves 5% headroom above the highest sample.
    QVERIFY(plot.yAxis->range().upper == *std::max_element(values.begin(), values.end()) * 1.05);

    // After sampling, the model passed to updatePlot must still hold its defaults for all three
    // parameters.
    QVERIFY(model.distance() == 1800.0);
    QVERIFY(model.holeRadius() == 0.37);
    QVERIFY(model.waveLength() == defaultWaveLength);

    // Radius mode puts 1000 zone lines before the two markers; distance mode puts none.
    QCOMPARE(plot.itemCount(), distanceMode ? 2 : 1002);
    checkZoneLines(plot, model);
    // The markers stand at the mode's current model parameter, converted into axis units.
    checkMarkers(plot, model, (distanceMode ? model.distance() : model.holeRadius()) * sweep.unit);
}

void TestIntensityPlot::resampling_data()
{
    QTest::addColumn<bool>("distanceMode");
    QTest::addColumn<double>("distance");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("waveLength");
    QTest::addColumn<bool>("resampled");

    // These are the defaults that firstUpdate finds on a fresh model.
    const double d = 1800, r = 0.37, w = defaultWaveLength;
    // A resample is expected only when a parameter other than the swept one changes; moving the
    // swept parameter just moves the markers.
    QTest::newRow("distance mode, nothing") << true << d << r << w << false;
    QTest::newRow("distance mode, distance") << true << 2500.0 << r << w << false;
    QTest::newRow("distance mode, radius") << true << d << 0.25 << w << true;
    QTest::newRow("distance mode, wavelength") << true << d << r << nmToCm * 600 << true;
    // 9000 lies beyond the 8000 end of the distance sweep; the curve is kept and the markers still
    // go to 90 on the axis.
    QTest::newRow("distance mode, beyond range") << true << 9000.0 << r << w << false;
    QTest::newRow("radius mode, nothing") << false << d << r << w << false;
    QTest::newRow("radius mode, distance") << false << 2500.0 << r << w << true;
    QTest::newRow("radius mode, radius") << false << d << 0.25 << w << false;
    QTest::newRow("radius mode, wavelength") << false << d << r << nmToCm * 600 << true;
}

void TestIntensityPlot::resampling()
{
    QFETCH(bool, distanceMode);
    QFETCH(double, distance);
    QFETCH(double, radius);
    QFETCH(double, waveLength);
    QFETCH(bool, resampled);

    DiffractionModel model;
    IntensityPlot plot;
    plot.setDistanceMode(distanceMode);
    plot.updatePlot(&model);
    // Snapshot of the first sampling, compared below with the values after the second updatePlot.
    const QVector<double> before = valuesOf(plot);

    // The phase plate changes every intensity without touching the three
    // parameters, so a resample shows in every value.
    model.m_phasePlateMode = true;
    // All three setters are called on every row, so a setter given its current value must not
    // count as a change for the nothing rows.
    model.setDistance(distance);
    model.setHoleRadius(radius);
    model.setWaveLength(waveLength);
    plot.updatePlot(&model);

    const QVector<double> after = valuesOf(plot);
    QCOMPARE(after.size(), 1000);
    // Equal vectors mean the old samples were kept; with the phase plate on, a resample differs in
    // every value.
    QCOMPARE(after == before, !resampled);
    QVERIFY(model.distance() == distance);
    QVERIFY(model.holeRadius() == radius);
    QVERIFY(model.waveLength() == waveLength);

    QCOMPARE(plot.itemCount(), distanceMode ? 2 : 1002);
    checkZoneLines(plot, model);
    // The markers follow the new swept parameter even when the curve was not resampled.
    checkMarkers(plot, model, distanceMode ? distance * cmToM : radius * cmToMm);
}

void TestIntensityPlot::penFollowsWaveLength_data()
{
    // Reuses the two mode rows of firstUpdate.
    firstUpdate_data();
}

void TestIntensityPlot::penFollowsWaveLength()
{
    QFETCH(bool, distanceMode);
    DiffractionModel model;
    IntensityPlot plot;
    plot.setDistanceMode(distanceMode);

    // The repeated 650 checks that an unchanged wavelength still rewrites the pen, because the pen
    // is reset to blue right before each update.
    for (int nm : {495, 410, 650, 650, 577}) {
        model.setWaveLength(nmToCm * nm);
        plot.graph(0)->setPen(QPen(Qt::blue, 1)); // any stale pen is replaced
        plot.updatePlot(&model);
        const QPen pen = plot.graph(0)->pen();
        // The colour is taken from the model's wavelength converted to nanometres, so it follows
        // any setWaveLength made before updatePlot.
        QCOMPARE(pen.color(), waveLengthToColor(waveLengthInNm(model.waveLength())));
        // The width is 3 times the second scale factor, for example 6.0 at a factor of 2.
        QCOMPARE(pen.widthF(), 3 * double(screenScale().second));
        QCOMPARE(pen.style(), Qt::SolidLine);
        QCOMPARE(pen.capStyle(), Qt::SquareCap);
        QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
    }
}

void TestIntensityPlot::sameModeDoesNothing_data()
{
    firstUpdate_data();
}

void TestIntensityPlot::sameModeDoesNothing()
{
    QFETCH(bool, distanceMode);
    DiffractionModel model;
    IntensityPlot plot;
    plot.setDistanceMode(distanceMode);
    plot.updatePlot(&model);
    // Snapshot taken after the first updatePlot, used to detect any later change of label, items
    // or values.
    const QString label = plot.xAxis->label();
    const QList<QCPAbstractItem*> items = itemsOf(plot);
    const QVector<double> values = valuesOf(plot);

    // A label that the plot never writes shows whether setDistanceMode touches the axis.
    plot.xAxis->setLabel(QStringLiteral("marker"));
    // Setting the mode the plot already has must leave both the label and the items alone.
    plot.setDistanceMode(distanceMode);
    QCOMPARE(plot.xAxis->label(), QStringLiteral("marker"));
    QCOMPARE(itemsOf(plot), items);

    // The last values are kept: an unchanged model is not resampled.
    model.m_phasePlateMode = true;
    // The phase plate would change every value on a resample, so equal values show that none
    // happened.
    plot.updatePlot(&model);
    QCOMPARE(valuesOf(plot), values);

    // A real switch there and back forgets them.
    plot.setDistanceMode(!distanceMode);
    plot.setDistanceMode(distanceMode);
    // Switching back rewrites the label for the mode even though the mode ends where it started.
    QCOMPARE(plot.xAxis->label(), label);
    plot.updatePlot(&model);
    // Forgetting the old state makes this updatePlot resample, and the phase plate makes the
    // values differ.
    QVERIFY(valuesOf(plot) != values);
}

void TestIntensityPlot::intensityMarkerWidth()
{
    // With a factor such as 1.1, int(5 * 1.1) is 5, so the test cannot distinguish the widths and
    // fails early with a message.
    const int scaled = int(5 * screenScale().second);
    QVERIFY2(scaled != 5, "this screen cannot tell the two widths apart");
    DiffractionModel model;
    IntensityPlot plot;
    plot.updatePlot(&model);
    // In distance mode the intensity marker is item 1 and keeps width 5.
    QCOMPARE(line(plot, 1)->pen().width(), 5);

    plot.setDistanceMode(false);
    // A real mode switch removes every item; they return only with the next updatePlot.
    QCOMPARE(plot.itemCount(), 0);
    plot.updatePlot(&model);
    // In radius mode the intensity marker is item 1001, after 1000 zone lines and the range
    // marker, and its width is scaled.
    QCOMPARE(line(plot, 1001)->pen().width(), scaled);

    plot.setDistanceMode(true);
    plot.updatePlot(&model);
    // Switching back rebuilds only the two markers and restores the fixed width.
    QCOMPARE(plot.itemCount(), 2);
    QCOMPARE(line(plot, 1)->pen().width(), 5);
}

// What the user sees: the red intensity marker over the pink range marker,
// the grey zone lines in radius mode.
void TestIntensityPlot::painted()
{
    DiffractionModel model;
    IntensityPlot plot;
    // A fixed size keeps the pixel positions below reproducible.
    plot.resize(800, 600);
    plot.show();
    // Waiting for exposure makes grab render the laid-out plot.
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    plot.setDistanceMode(false);
    plot.updatePlot(&model);
    const QImage image = plot.grab().toImage();

    // Pixel column of both markers for the default hole radius.
    const int x = qRound(plot.xAxis->coordToPixel(model.holeRadius() * cmToMm));
    // Halfway up the intensity marker, where it covers the range marker, so this pixel must be
    // pure red.
    const int below = qRound(plot.yAxis->coordToPixel(model.intensity() / 2));
    // Just below the top of the y range, above the intensity marker's end, where only the
    // translucent range marker is drawn.
    const int above = qRound(plot.yAxis->coordToPixel(plot.yAxis->range().upper * 0.99));
    QCOMPARE(image.pixelColor(x, below), QColor(255, 0, 0));
    const QColor pink = image.pixelColor(x, above);
    QCOMPARE(pink.red(), 255);
    // Alpha 100 of 255 over a white background gives green and blue of 100 * 100 / 255 + 255 * 155
    // / 255, about 39 + 155 = 194, within a tolerance of 3.
    QVERIFY2(qAbs(pink.green() - 194) <= 3 && pink.green() == pink.blue(),
             qPrintable(pink.name()));

    // The first zone edge lies at 2.98 mm, away from the curve at mid-height.
    const int zoneX = qRound(plot.xAxis->coordToPixel(model.zoneRadius(0) * cmToMm));
    // Samples the zone line at 30% of the y range.
    const int mid = qRound(plot.yAxis->coordToPixel(plot.yAxis->range().upper * 0.3));
    int darkest = 255;
    // The line may straddle pixel boundaries, so the darkest of three neighbouring columns is
    // taken.
    for (int dx = -1; dx <= 1; ++dx) {
        const QColor c = image.pixelColor(zoneX + dx, mid);
        // Each of the three pixels must be grey, so neither the coloured curve nor a marker
        // reaches this spot.
        QCOMPARE(c.red(), c.green());
        QCOMPARE(c.green(), c.blue());
        darkest = std::min(darkest, c.red());
    }
    // Below 200 means the grey zone line is really drawn there, not just background.
    QVERIFY2(darkest < 200, qPrintable(QString::number(darkest)));
}

// QTEST_MAIN builds the application object and runs the slots; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestIntensityPlot)
#include "tst_intensityplot.moc"
