/*
 * Tests the spiral graph widget and its free functions spiralFrame and spiralOffset. It checks the
 * frame geometry in each display mode, the automatic scale, and what the widget paints, pixel by
 * pixel. Small helpers sort pixels into ground, grey axis and red mark. Two finders locate the
 * centre of a band of matching pixels in a row or column, so assertions compare line positions
 * rather than single pixels. Tests fill the graph's m_xs and m_ys directly or through the model's
 * computeSpiral, then paint the widget at a chosen size.
 */
#include "diffractionmodel.h"
#include "spiralgraph.h"
#include "units.h"
#include "wavelengthcolor.h"

#include <QtTest>

#include <functional>

namespace {

bool isGround(QRgb pixel)
{
    // Ground is exactly this light grey; any drawn pixel differs from it.
    return pixel == qRgb(250, 250, 250);
}

bool isAxisGrey(QRgb pixel)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    // A neutral grey strictly between 140 and 245, so both the ground (250) and dark strokes are
    // rejected.
    return r == g && g == b && r < 245 && r > 140;
}

bool isMarkRed(QRgb pixel)
{
    // Red must beat green by more than 40 while green equals blue, which tells the mark apart from
    // greys and from the light colour of the resultant.
    return qRed(pixel) > qGreen(pixel) + 40 && qGreen(pixel) == qBlue(pixel);
}

// The line coordinate of the band of matching pixels along a column: a line
// at integer y covers the rows on both sides of it equally.
int bandCentreInColumn(const QImage& image, int x, const std::function<bool(QRgb)>& match)
{
    // Rows 0 and 1 are never examined; with no match the result is -1.
    int first = -1, last = -1;
    for (int y = 2; y < image.height(); ++y) {
        if (match(image.pixel(x, y))) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    // For example, a two-pixel line drawn at y = 150 fills rows 149 and 150, and (149 + 150 + 1) /
    // 2 gives 150.
    return first < 0 ? -1 : (first + last + 1) / 2;
}

int bandCentreInRow(const QImage& image, int y, const std::function<bool(QRgb)>& match)
{
    int first = -1, last = -1;
    // Two columns at each side are skipped; the centre rounds the same way as in the column
    // version.
    for (int x = 2; x < image.width() - 2; ++x) {
        if (match(image.pixel(x, y))) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return first < 0 ? -1 : (first + last + 1) / 2;
}

QImage paint(SpiralGraph& graph, int width, int height)
{
    graph.resize(width, height);
    // The grab is converted to RGB32 so that pixel() values compare directly with qRgb.
    return graph.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The lens's amplitude in a hole of six zones: the phase plate window's reference.
double lensReference(DiffractionModel& model, SpiralGraph& graph)
{
    // Puts the model in phase-plate mode with a lens plate and computes into the graph's own
    // lists. The model and the graph's points are left changed, so callers must reset the plate
    // type and recompute afterwards.
    model.m_phasePlateMode = true;
    model.setDistance(model.distanceForZone(6));
    model.m_plateType = LensPlate;
    // The distance must be set before computeSpiral, because the spiral's end point depends on the
    // zone count at that distance.
    model.computeSpiral(graph.m_xs, graph.m_ys);
    return graph.m_ys.last();
}

} // namespace

class TestSpiralGraph : public QObject
{
    Q_OBJECT

private slots:
    void frameAndSide_data();
    void frameAndSide();
    void originOnlyScalesToOne();
    void automaticScaleFillsTheBound_data();
    void automaticScaleFillsTheBound();
    void emptyListsDrawFrameOnly_data();
    void emptyListsDrawFrameOnly();
    void withoutModelDrawsPlainAxes();
    void amplitudePlateBaseLine();
    void referenceMarkBelowTop_data();
    void referenceMarkBelowTop();
    void zeroReferenceMarkOnBaseLine();
    void resultantInLightColour_data();
    void resultantInLightColour();
};

void TestSpiralGraph::frameAndSide_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("amplitudeMode");
    QTest::addColumn<bool>("phaseMode");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("baseY");

    QTest::newRow("plain, wide") << 800 << 500 << false << false << 500 << 500;
    QTest::newRow("plain, tall") << 301 << 700 << false << false << 301 << 700;
    QTest::newRow("amplitude plate") << 800 << 500 << true << false << 500 << 450;
    // In phase-plate mode the side is 0.99 of the height whatever the width: 777 gives 769 even in
    // a 200-pixel-wide widget, and the base stays at the bottom edge.
    QTest::newRow("phase plate, narrow") << 200 << 777 << false << true << int(0.99 * 777) << 777;
    // The amplitude flag lifts the base 50 px above the bottom (333 - 50 = 283), while the phase
    // flag still sets the side to int(0.99 * 333) = 329.
    QTest::newRow("both flags") << 900 << 333 << true << true << int(0.99 * 333) << 283;
}

void TestSpiralGraph::frameAndSide()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, amplitudeMode);
    QFETCH(bool, phaseMode);

    // With no points and a reference of zero, the full scale falls back to 1.0.
    const SpiralFrame frame = spiralFrame({}, {}, 0, width, height, amplitudeMode, phaseMode);
    QCOMPARE(frame.fullScale, 1.0);
    QTEST(frame.side, "side");
    QTEST(frame.baseY, "baseY");
    QCOMPARE(frame.centreX, width / 2);
}

void TestSpiralGraph::originOnlyScalesToOne()
{
    const QVector<double> zeros(31, 0.0);
    // Thirty-one points all at the origin still give a scale of 1.0 rather than zero.
    QCOMPARE(spiralFrame(zeros, zeros, 0, 400, 400, false, false).fullScale, 1.0);
    // A reference wins over the points, whatever they are.
    QCOMPARE(spiralFrame(zeros, zeros, 0.25, 400, 400, false, false).fullScale, 0.25);
    QCOMPARE(spiralFrame({0.1, -3}, {0.2, 1}, 0.25, 400, 400, false, false).fullScale, 0.25);
}

void TestSpiralGraph::automaticScaleFillsTheBound_data()
{
    QTest::addColumn<QVector<double>>("xs");
    QTest::addColumn<QVector<double>>("ys");
    QTest::addColumn<int>("side");

    DiffractionModel model;
    QVector<double> xs, ys;
    model.computeSpiral(xs, ys);
    // An odd side checks the rounding of the bounds: 481 gives a side bound of int(220.5) = 220
    // and an upward bound of 461.
    QTest::newRow("defaults, odd side") << xs << ys << 481;
    model.setDistance(model.distanceForZone(6));
    model.computeSpiral(xs, ys);
    QTest::newRow("six zones") << xs << ys << 600;
    // The sideways point sets E: its |2x| is larger than any |y|.
    QTest::newRow("wide") << QVector<double>{0, -0.4, 0.3} << QVector<double>{0, 0.5, 0.1} << 321;
}

void TestSpiralGraph::automaticScaleFillsTheBound()
{
    QFETCH(QVector<double>, xs);
    QFETCH(QVector<double>, ys);
    QFETCH(int, side);

    const SpiralFrame frame = spiralFrame(xs, ys, 0, side, side, false, false);
    // A point may reach half the side less 20 px sideways and the whole side less 20 px upwards,
    // so a horizontal extent counts double against the vertical one.
    const int sideBound = int(side / 2.0 - 20);
    const int upBound = side - 20;
    bool onBound = false;
    for (int i = 0; i < xs.size(); ++i) {
        const QPoint offset = spiralOffset(xs[i], ys[i], frame.fullScale, frame.side);
        QVERIFY2(std::abs(offset.x()) <= sideBound && std::abs(offset.y()) <= upBound,
                 qPrintable(QString("point %1 beyond the bound").arg(i)));
        // The exact floating-point comparison finds the point the scale was taken from. At least
        // one such point must land exactly on its bound, which shows that the scale fills the
        // frame rather than merely fitting inside it.
        if (std::fabs(2 * xs[i]) == frame.fullScale)
            onBound = onBound || std::abs(offset.x()) == sideBound;
        if (std::fabs(ys[i]) == frame.fullScale)
            onBound = onBound || std::abs(offset.y()) == upBound;
    }
    QVERIFY(onBound);
    QCOMPARE(spiralOffset(0, 0, frame.fullScale, frame.side), QPoint(0, 0));
}

void TestSpiralGraph::emptyListsDrawFrameOnly_data()
{
    QTest::addColumn<bool>("amplitudeMode");
    QTest::addColumn<bool>("phaseMode");
    QTest::newRow("plain") << false << false;
    QTest::newRow("amplitude plate") << true << false;
    QTest::newRow("phase plate") << false << true;
}

void TestSpiralGraph::emptyListsDrawFrameOnly()
{
    QFETCH(bool, amplitudeMode);
    QFETCH(bool, phaseMode);

    DiffractionModel model;
    model.m_amplitudePlateMode = amplitudeMode;
    model.m_phasePlateMode = phaseMode;
    SpiralGraph graph;
    graph.setModel(&model);
    const QImage image = paint(graph, 300, 200);

    // In a 300 x 200 widget the vertical axis is centred at x = 150.
    QCOMPARE(bandCentreInRow(image, 100, isAxisGrey), 150);
    // Away from the axes, the base point and the mark the ground is untouched.
    for (int y = 3; y < 140; y += 7)
        for (int x = 3; x < 130; x += 7)
            QVERIFY(isGround(image.pixel(x, y)));
}

void TestSpiralGraph::withoutModelDrawsPlainAxes()
{
    SpiralGraph graph;
    graph.m_xs = {0, 0.3, 0.1};
    graph.m_ys = {0, 0.4, 0.9};
    graph.setReferenceAmplitude(0.5);
    const QImage image = paint(graph, 400, 300);

    // Without a model the reference and the points are ignored. The vertical axis sits at the
    // middle, and the horizontal axis lies on the last row because the base equals the height.
    QCOMPARE(bandCentreInRow(image, 150, isAxisGrey), 200);
    QVERIFY(isAxisGrey(image.pixel(100, 299)));
    // No chain, no resultant, no mark: only the vertical axis crosses the middle.
    for (int y = 10; y < 290; y += 5)
        for (int x = 210; x < 390; x += 5)
            QVERIFY(isGround(image.pixel(x, y)));
}

void TestSpiralGraph::amplitudePlateBaseLine()
{
    DiffractionModel model;
    model.m_amplitudePlateMode = true;
    SpiralGraph graph;
    graph.setModel(&model);
    model.computeSpiral(graph.m_xs, graph.m_ys);
    for (const QSize& size : {QSize(500, 300), QSize(300, 500)}) {
        const QImage image = paint(graph, size.width(), size.height());
        // Left of the spiral, which winds to the right of the vertical axis.
        QCOMPARE(bandCentreInColumn(image, 10, isAxisGrey), size.height() - 50);
    }
}

void TestSpiralGraph::referenceMarkBelowTop_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("wide") << 900 << 400;
    QTest::newRow("square") << 400 << 400;
    QTest::newRow("narrow") << 120 << 643;
}

void TestSpiralGraph::referenceMarkBelowTop()
{
    QFETCH(int, width);
    QFETCH(int, height);

    DiffractionModel model;
    SpiralGraph graph;
    graph.setModel(&model);
    // lensReference leaves phase-plate mode on, so the mark is drawn with the lens amplitude as
    // full scale. The half-wave plate's chain is then computed for drawing.
    graph.setReferenceAmplitude(lensReference(model, graph));
    model.m_plateType = SimplePlate;
    model.computeSpiral(graph.m_xs, graph.m_ys);
    const QImage image = paint(graph, width, height);

    // The mark stands side - 20 px above the base at the bottom. For a height of 643 that is (643
    // - 636) + 20 = 27.
    const int markY = (height - int(0.99 * height)) + 20;
    // Just left of the vertical axis the chain of the half-wave plate does not pass.
    QCOMPARE(bandCentreInColumn(image, width / 2 - 7, isMarkRed), markY);
    // No horizontal axis in this mode.
    QCOMPARE(bandCentreInColumn(image, 5, isAxisGrey), -1);
}

void TestSpiralGraph::zeroReferenceMarkOnBaseLine()
{
    DiffractionModel model;
    model.m_phasePlateMode = true;
    SpiralGraph graph;
    graph.setModel(&model);
    graph.setReferenceAmplitude(0);
    const QImage image = paint(graph, 300, 300);
    // The mark is half outside the bottom edge; its upper half shows.
    QVERIFY(isMarkRed(image.pixel(145, 299)));
    QVERIFY(isGround(image.pixel(145, 290)));
}

void TestSpiralGraph::resultantInLightColour_data()
{
    QTest::addColumn<double>("nanometres");
    QTest::newRow("default") << 495.0;
    QTest::newRow("red") << 650.0;
    QTest::newRow("violet") << 410.0;
}

void TestSpiralGraph::resultantInLightColour()
{
    QFETCH(double, nanometres);

    DiffractionModel model;
    // The wavelength goes in as centimetres, and the expected colour comes back through
    // waveLengthInNm, so both sides use the same conversion.
    model.setWaveLength(nanometres * nmToCm);
    SpiralGraph graph;
    graph.setModel(&model);
    // Straight up the vertical axis: the resultant covers the chain and the axis.
    graph.m_xs = {0, 0, 0, 0};
    graph.m_ys = {0, 0.3, 0.6, 1.0};
    const QImage image = paint(graph, 400, 400);

    const QColor light = waveLengthToColor(waveLengthInNm(model.waveLength()));
    // This pixel lies on the centre of the vertical axis, and the one below lies one column left
    // of it at y = 100; both must carry the light's colour.
    QCOMPARE(QColor(image.pixel(200, 200)), light);
    QCOMPARE(QColor(image.pixel(199, 100)), light);
}

QTEST_MAIN(TestSpiralGraph)
#include "tst_spiralgraph.moc"
