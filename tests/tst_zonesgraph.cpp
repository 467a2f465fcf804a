#include "diffractionmodel.h"
#include "screenscale.h"
#include "wavelengthcolor.h"
#include "zonesgraph.h"

#include <QtTest>

#include <cmath>

// A 400 x 300 widget: centre (200, 150), drawing radius 145 px for 0.5 cm.
// At the defaults (495 nm, 0.37 cm, 18 m) zone 0 ends at 86 px, the hole at
// 107 px and zone 1 at 122 px; the hole holds one whole zone.
namespace {

constexpr int cx = 200;
constexpr int cy = 150;
const QColor black(0, 0, 0);
const QColor green = waveLengthToColor(495);

QStringList warnings;
QtMessageHandler testLogHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
}

QImage paint(ZonesGraph& graph)
{
    return graph.grab().toImage();
}

// Above the centre, away from the zone numbers on the centre line.
QColor above(const QImage& image, int radius)
{
    return image.pixelColor(cx, cy - radius);
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
           && std::abs(a.blue() - b.blue()) <= tolerance;
}

bool allBlack(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != black)
                return false;
    return true;
}

// Non-black pixels farther than radius from the centre, the rows of the zone
// numbers left out.
int litPixelsBeyond(const QImage& image, int radius)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        if (std::abs(y - cy) < 25)
            continue;
        for (int x = 0; x < image.width(); ++x)
            if (std::hypot(x - cx, y - cy) > radius && image.pixelColor(x, y) != black)
                ++count;
    }
    return count;
}

// Whether the rows just above the centre line hold, between x0 and x1,
// something their mirror rows below lack: the circles are symmetric about
// the line, the zone numbers stand on it.
bool writtenAbove(const QImage& image, int centreY, int x0, int x1)
{
    for (int y = 1; y <= 40; ++y)
        for (int x = x0; x < x1; ++x)
            if (!near(image.pixelColor(x, centreY - y), image.pixelColor(x, centreY + y - 1), 20))
                return true;
    return false;
}

} // namespace

class TestZonesGraph : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void holeRadiusPixels();
    void zoneStates_data();
    void zoneStates();
    void normalPaintRestoresModel();
    void amplitudePlateDrawsOnlyTheHole();
    void labels_data();
    void labels();
    void phasePlateShading_data();
    void phasePlateShading();
    void groundOnly();
    void anySizeAnyRendering();
};

// Qt's warnings (a colour out of range, a bad font size) are faults here.
void TestZonesGraph::init()
{
    warnings.clear();
    testLogHandler = qInstallMessageHandler(collectWarnings);
}

void TestZonesGraph::cleanup()
{
    qInstallMessageHandler(testLogHandler);
}

void TestZonesGraph::holeRadiusPixels()
{
    ZonesGraph graph;
    graph.resize(400, 300);
    QCOMPARE(graph.holeRadiusPixels(), 0.0);
    DiffractionModel model;
    graph.setModel(&model);
    QCOMPARE(graph.holeRadiusPixels(), 107.3);
    // No room to draw: no scale, no radius.
    graph.resize(11, 300);
    QCOMPARE(graph.holeRadiusPixels(), 0.0);
}

void TestZonesGraph::zoneStates_data()
{
    QTest::addColumn<bool>("amplitudePlate");
    QTest::addColumn<int>("closedZone");
    QTest::addColumn<QColor>("firstZone");
    QTest::addColumn<QColor>("edgeRing");

    for (const bool plate : {false, true}) {
        const QByteArray rendering = plate ? "amplitude plate: " : "normal: ";
        QTest::newRow(rendering + "all open") << plate << -1 << green << green;
        QTest::newRow(rendering + "first zone closed") << plate << 0 << black << green;
        // The ring beyond the last whole zone shows the edge zone.
        QTest::newRow(rendering + "edge zone closed") << plate << 1 << green << black;
    }
    // A zone beyond the hole closed earlier covers the ring; the whole zone
    // inside is drawn over it again.
    QTest::newRow("normal: zone beyond the hole closed") << false << 2 << green << black;
}

void TestZonesGraph::zoneStates()
{
    QFETCH(bool, amplitudePlate);
    QFETCH(int, closedZone);
    QFETCH(QColor, firstZone);
    QFETCH(QColor, edgeRing);

    DiffractionModel model;
    model.m_amplitudePlateMode = amplitudePlate;
    ZonesGraph graph;
    graph.resize(400, 300);
    graph.setModel(&model);
    paint(graph); // gives the zones beyond the hole their flags
    model.setZoneOpen(closedZone, false);

    const QImage image = paint(graph);
    QCOMPARE(above(image, 50), firstZone);
    QCOMPARE(above(image, 97), edgeRing);
    QCOMPARE(above(image, 115), black);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestZonesGraph::normalPaintRestoresModel()
{
    DiffractionModel model;
    model.setDistance(500);
    const double radius = model.holeRadius();
    const int count = model.zoneCount(-1);

    // The zones out to the left and right edges, 200 px = 0.69 cm.
    DiffractionModel wide = model;
    wide.setHoleRadius(200 * 0.5 / 145);
    const int drawn = wide.zoneCount(-1);
    QVERIFY(drawn > count + 1);

    ZonesGraph graph;
    graph.resize(400, 300);
    graph.setModel(&model);
    paint(graph);
    QCOMPARE(model.holeRadius(), radius);
    QCOMPARE(model.zoneCount(-1), count);
    QVERIFY(model.zoneFlags().size() >= drawn + 1);
}

void TestZonesGraph::amplitudePlateDrawsOnlyTheHole()
{
    DiffractionModel model;
    model.setDistance(500);
    ZonesGraph graph;
    graph.resize(400, 300);
    graph.setModel(&model);
    const int holePixels = int(graph.holeRadiusPixels());

    // Normal rendering: grey circles of the zones beyond the hole.
    QVERIFY(litPixelsBeyond(paint(graph), holePixels + 2) > 0);
    model.m_amplitudePlateMode = true;
    QCOMPARE(litPixelsBeyond(paint(graph), holePixels + 2), 0);
}

void TestZonesGraph::labels_data()
{
    QTest::addColumn<int>("wholeZones");
    QTest::addColumn<QString>("numbers");
    QTest::newRow("no whole zone") << 0 << "12";
    QTest::newRow("one") << 1 << "12";
    QTest::newRow("two") << 2 << "123";
    QTest::newRow("three") << 3 << "1234";
    QTest::newRow("four") << 4 << "12345";
    QTest::newRow("seven") << 7 << "12345";
}

void TestZonesGraph::labels()
{
    QFETCH(int, wholeZones);
    QFETCH(QString, numbers);

    // At 6 m the first zone ends at 102 px of a 600 x 600 widget: the rings
    // out to the seventh are wide enough to hold a number each.
    DiffractionModel model;
    model.m_amplitudePlateMode = true;
    model.setDistance(600);
    model.setHoleRadius((model.zoneRadius(wholeZones - 1) + model.zoneRadius(wholeZones)) / 2);
    QCOMPARE(model.zoneCount(-1), wholeZones);
    ZonesGraph graph;
    graph.resize(600, 600);
    graph.setModel(&model);
    const QImage image = paint(graph);

    // Number n starts half-way across ring n, pulled left by 5 s1.
    const double R = 295;
    const auto start = [&](int n) {
        const double inner = model.zoneRadius(n - 2) / 0.5 * R;
        const double outer = model.zoneRadius(n - 1) / 0.5 * R;
        return int(300 + (inner + outer) / 2 - 5 * screenScale().first);
    };
    QString written;
    for (int n = 1; n <= 6; ++n)
        if (writtenAbove(image, 300, start(n), start(n + 1)))
            written += QString::number(n);
    QCOMPARE(written, numbers);
}

void TestZonesGraph::phasePlateShading_data()
{
    QTest::addColumn<int>("plateType");
    QTest::addColumn<double>("holeRadius");
    QTest::addColumn<int>("probe");
    QTest::addColumn<QColor>("expected");

    const QColor thinnest(0, 150, 255);
    const QColor thickest(0, 37, 63);
    QTest::newRow("half-wave, open centre") << int(SimplePlate) << 0.37 << 50 << thinnest;
    QTest::newRow("half-wave, delaying ring") << int(SimplePlate) << 0.37 << 97 << thickest;
    QTest::newRow("half-wave, outside the hole") << int(SimplePlate) << 0.37 << 115 << black;
    QTest::newRow("lens, thick centre") << int(LensPlate) << 0.37 << 2 << thickest;
    // Inside the first zone the half-wave plate has no thickness at all.
    QTest::newRow("no thickness, centre") << int(SimplePlate) << 0.2 << 5 << thinnest;
    QTest::newRow("no thickness, edge") << int(SimplePlate) << 0.2 << 50 << thinnest;
    QTest::newRow("no hole") << int(LensPlate) << 0.0 << 0 << black;
}

void TestZonesGraph::phasePlateShading()
{
    QFETCH(int, plateType);
    QFETCH(double, holeRadius);
    QFETCH(int, probe);
    QFETCH(QColor, expected);

    DiffractionModel model;
    model.m_phasePlateMode = true;
    model.m_plateType = plateType;
    model.setHoleRadius(holeRadius);
    ZonesGraph graph;
    graph.resize(400, 300);
    graph.setModel(&model);
    const QImage image = paint(graph);
    const QColor colour = above(image, probe);
    QVERIFY2(near(colour, expected, 3), qPrintable(colour.name()));
    if (holeRadius == 0)
        QVERIFY(allBlack(image));
}

void TestZonesGraph::groundOnly()
{
    ZonesGraph graph;
    graph.resize(400, 300);
    QVERIFY(allBlack(paint(graph)));

    DiffractionModel model;
    graph.setModel(&model);
    for (const QSize size : {QSize(11, 11), QSize(11, 400), QSize(400, 10), QSize(1, 1)}) {
        graph.resize(size);
        QVERIFY2(allBlack(paint(graph)), qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
    QCOMPARE(model.zoneFlags().size(), 2);
}

void TestZonesGraph::anySizeAnyRendering()
{
    DiffractionModel model;
    ZonesGraph graph;
    graph.setModel(&model);
    // The defaults, then a small hole close by, where a flat lens sampled at
    // a pixel or two is thicker between the samples than at them.
    for (const double distance : {1800.0, 400.0}) {
        model.setDistance(distance);
        model.setHoleRadius(distance == 400 ? 0.1 : 0.37);
        for (int rendering = 0; rendering < 6; ++rendering) {
            model.m_amplitudePlateMode = rendering == 1;
            model.m_phasePlateMode = rendering >= 2;
            model.m_plateType = rendering - 2;
            for (int w = 10; w <= 40; w += 3)
                for (int h = 10; h <= 40; h += 5) {
                    graph.resize(w, h);
                    paint(graph);
                }
        }
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

QTEST_MAIN(TestZonesGraph)
#include "tst_zonesgraph.moc"
