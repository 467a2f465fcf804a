#include "diffractionmodel.h"
#include "ranges.h"
#include "schemegraph.h"

#include <QtTest>

#include <cmath>
#include <limits>

// A 1000 x 400 widget in mode 0: the screen at x = 40, the axis at y = 200,
// the eye 40 px square, the opening 2 x 114 px high; the eye travels from
// x = 40 (400 cm) to x = 920 (8000 cm).
namespace {

constexpr int W = 1000;
constexpr int H = 400;
constexpr double S = 0.1 * H;
constexpr double axisY = H / 2.0;

QStringList warnings;
QtMessageHandler testLogHandler = nullptr;

void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings << message;
    testLogHandler(type, context, message);
}

// Where the eye's left edge stands for a distance, and the distance that a
// left edge at x stands for.
double eyeX(double distance, double w, double h)
{
    const double holeX = 0.04 * w;
    return (distance - minDistance) / (maxDistance - minDistance)
            * (w - holeX - 0.1 * h)
        + holeX;
}

double distanceAt(double x, double w, double h)
{
    return (x - 0.04 * w) / (w - 0.04 * w - 0.1 * h)
            * (maxDistance - minDistance)
        + minDistance;
}

// QTest moves the cursor instead of sending a move; the drag needs the event.
void dragTo(QWidget* widget, QPoint pos)
{
    QMouseEvent event(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool isDark(const QColor& c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

bool isWhite(const QColor& c)
{
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

bool isLight(const QColor& c)
{
    return c.red() > 100 && c.green() > 100 && c.blue() > 100;
}

// The phase plate's blue, also where the hole's grey plane half covers it.
bool isPlate(const QColor& c)
{
    return c.blue() - c.red() > 40 && std::abs(c.red() - c.green()) < 15;
}

// The plate's outline in the opening: the columns from its leftmost to its
// rightmost blue pixel, or (-1, -1) without any.
QPair<int, int> plateColumns(const QImage& image, double holeX, double R)
{
    QPair<int, int> columns(-1, -1);
    for (int y = int(axisY - R); y <= int(axisY + R); ++y)
        for (int x = int(holeX - R); x < int(holeX + R); ++x)
            if (isPlate(image.pixelColor(x, y))) {
                columns.first = columns.first < 0 ? x : qMin(columns.first, x);
                columns.second = qMax(columns.second, x);
            }
    return columns;
}

// Both legs of the eye's wedge, halfway along, in its dark grey, and the
// blanked axis between them.
bool eyeAt(const QImage& image, double x0, double h)
{
    const double s = 0.1 * h;
    for (double y : {h / 2 - s / 4, h / 2 + s / 4}) {
        const QColor c = image.pixelColor(int(x0 + s / 2), int(y));
        if (std::abs(c.red() - 80) > 12 || c.red() != c.green() || c.red() != c.blue())
            return false;
    }
    return isWhite(image.pixelColor(int(x0 + s / 2), int(h / 2)));
}

// The zone-construction window's set-up, shown at the fixture's size.
struct Scheme
{
    explicit Scheme(int mode = 0, double distance = 4000)
    {
        model.setHoleRadius(0.37);
        model.setDistance(distance);
        graph.m_model = &model;
        graph.m_mode = mode;
        graph.resize(W, H);
        graph.show();
    }
    QImage image() { return graph.grab().toImage(); }

    DiffractionModel model;
    SchemeGraph graph;
};

} // namespace

class TestSchemeGraph : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eyeAfterResize_data();
    void eyeAfterResize();
    void dragSteps();
    void pressAndReleaseWithoutMove();
    void grabSquare_data();
    void grabSquare();
    void plateModesIgnoreMouse_data();
    void plateModesIgnoreMouse();
    void rayCount_data();
    void rayCount();
    void rayCountEnds();
    void screenOpening_data();
    void screenOpening();
    void closedZoneBar_data();
    void closedZoneBar();
    void plateOutline_data();
    void plateOutline();
    void flatPlate();
    void eyeBlanksAxis();
    void degenerateInput_data();
    void degenerateInput();
    void narrowWidgetIgnoresDrag();
};

void TestSchemeGraph::init()
{
    warnings.clear();
    testLogHandler = qInstallMessageHandler(collectWarnings);
}

void TestSchemeGraph::cleanup()
{
    qInstallMessageHandler(testLogHandler);
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
}

void TestSchemeGraph::eyeAfterResize_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::newRow("1000x400") << 1000 << 400;
    QTest::newRow("1200x500") << 1200 << 500;
    QTest::newRow("700x300") << 700 << 300;
}

void TestSchemeGraph::eyeAfterResize()
{
    QFETCH(int, w);
    QFETCH(int, h);
    Scheme scheme;
    scheme.graph.resize(w, h);
    // 3600/7600 of the way from the screen to w - S.
    const double x0 = 0.04 * w + 3600.0 / 7600.0 * (w - 0.04 * w - 0.1 * h);
    const QImage image = scheme.image();
    QVERIFY(eyeAt(image, x0, h));
    QVERIFY(!eyeAt(image, x0 + 0.1 * h, h));
    QVERIFY(!eyeAt(image, x0 - 0.1 * h, h));
}

void TestSchemeGraph::dragSteps()
{
    Scheme scheme;
    QSignalSpy spy(&scheme.graph, &SchemeGraph::fresnelChanged);
    const double x0 = eyeX(4000, W, H);
    const int press = int(x0) + 5;
    QTest::mousePress(&scheme.graph, Qt::LeftButton, Qt::NoModifier, QPoint(press, int(axisY) + 3));

    // 50 px to the right; the pointer's height does not matter.
    dragTo(&scheme.graph, QPoint(press + 50, 10));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(scheme.model.distance(), distanceAt(x0 + 50, W, H));
    QVERIFY(eyeAt(scheme.image(), x0 + 50, H));

    // At or beyond either margin (x' = 40 + 40 or W - 40), even in one far
    // jump: nothing moves, nothing is emitted.
    const double x1 = x0 + 50;
    const int p1 = press + 50;
    const int justRight = int(p1 + (W - 40) - x1) + 1;
    const int justLeft = int(p1 + 80 - x1);
    QVERIFY(justRight + x1 - p1 > W - 40 && justRight + x1 - p1 < W - 39);
    QVERIFY(justLeft + x1 - p1 <= 80 && justLeft + x1 - p1 > 79);
    for (int x : {W - 1, justRight, 0, justLeft}) {
        dragTo(&scheme.graph, QPoint(x, int(axisY)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(scheme.model.distance(), distanceAt(x0 + 50, W, H));
    }
    QVERIFY(eyeAt(scheme.image(), x0 + 50, H));

    // Back inside: the eye follows from where it stood.
    dragTo(&scheme.graph, QPoint(press + 50 - 300, int(axisY)));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(scheme.model.distance(), distanceAt(x0 - 250, W, H));
    QVERIFY(eyeAt(scheme.image(), x0 - 250, H));

    QTest::mouseRelease(&scheme.graph, Qt::LeftButton, Qt::NoModifier, QPoint(press - 250, int(axisY)));
    QCOMPARE(spy.count(), 3);

    // The drag has ended: moves change nothing.
    dragTo(&scheme.graph, QPoint(press, int(axisY)));
    QCOMPARE(spy.count(), 3);
    QCOMPARE(scheme.model.distance(), distanceAt(x0 - 250, W, H));
}

void TestSchemeGraph::pressAndReleaseWithoutMove()
{
    Scheme scheme;
    QSignalSpy spy(&scheme.graph, &SchemeGraph::fresnelChanged);
    const QPoint eye(int(eyeX(4000, W, H)) + 10, int(axisY));
    QTest::mousePress(&scheme.graph, Qt::LeftButton, Qt::NoModifier, eye);
    QTest::mouseRelease(&scheme.graph, Qt::LeftButton, Qt::NoModifier, eye);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(scheme.model.distance(), 4000.0);
}

void TestSchemeGraph::grabSquare_data()
{
    // Offsets from the middle of the eye's left edge.
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("grabs");
    QTest::newRow("edge middle") << 0.0 << 0.0 << true;
    QTest::newRow("inside eye") << S - 1 << S / 2 - 1 << true;
    QTest::newRow("left corner") << -(S - 1) << -(S - 1) << true;
    QTest::newRow("too far left") << -(S + 1) << 0.0 << false;
    QTest::newRow("too far right") << S + 1 << 0.0 << false;
    QTest::newRow("too high") << 0.0 << -(S + 1) << false;
    QTest::newRow("too low") << 0.0 << S + 1 << false;
}

void TestSchemeGraph::grabSquare()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, grabs);
    Scheme scheme;
    QSignalSpy spy(&scheme.graph, &SchemeGraph::fresnelChanged);
    const QPoint at(qRound(eyeX(4000, W, H) + dx), qRound(axisY + dy));
    QTest::mousePress(&scheme.graph, Qt::LeftButton, Qt::NoModifier, at);
    dragTo(&scheme.graph, at + QPoint(30, 0));
    QTest::mouseRelease(&scheme.graph, Qt::LeftButton, Qt::NoModifier, at + QPoint(30, 0));
    QCOMPARE(spy.count(), grabs ? 2 : 0);
    QCOMPARE(scheme.model.distance() != 4000.0, grabs);
}

void TestSchemeGraph::plateModesIgnoreMouse_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("phase plate") << 1;
    QTest::newRow("amplitude plate") << 2;
    QTest::newRow("unknown") << 7;
}

void TestSchemeGraph::plateModesIgnoreMouse()
{
    QFETCH(int, mode);
    Scheme scheme(mode);
    QSignalSpy spy(&scheme.graph, &SchemeGraph::fresnelChanged);
    // The eye stands at 0.8 w outside mode 0.
    const QPoint eye(int(0.8 * W) + 5, int(axisY));
    QTest::mousePress(&scheme.graph, Qt::LeftButton, Qt::NoModifier, eye);
    dragTo(&scheme.graph, eye - QPoint(100, 0));
    QTest::mouseRelease(&scheme.graph, Qt::LeftButton, Qt::NoModifier, eye - QPoint(100, 0));
    QCOMPARE(spy.count(), 0);
    QCOMPARE(scheme.model.distance(), 4000.0);
}

void TestSchemeGraph::rayCount_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("zones");
    QTest::addColumn<int>("rays");
    QTest::newRow("400 cm") << 400.0 << 6 << 22;
    QTest::newRow("1800 cm") << 1800.0 << 1 << 5;
    QTest::newRow("4000 cm") << 4000.0 << 0 << 3;
    QTest::newRow("8000 cm") << 8000.0 << 0 << 2;
}

void TestSchemeGraph::rayCount()
{
    QFETCH(double, distance);
    QFETCH(int, zones);
    QFETCH(int, rays);
    DiffractionModel model;
    model.setDistance(distance);
    QCOMPARE(model.zoneCount(-1), zones);
    // The count does not depend on the widget's size.
    for (double h : {400.0, 1080.0, 37.0}) {
        const double s = 0.57 * h / 2 / 0.37;
        QCOMPARE(SchemeGraph::rayCount(model, 0, h / 2, h, s), rays);
        QCOMPARE(SchemeGraph::rayCount(model, 1, h / 2, h, s), zones);
    }
}

void TestSchemeGraph::rayCountEnds()
{
    DiffractionModel model;
    const double inf = std::numeric_limits<double>::infinity();
    // No scale (a hole of no size) or an endless one: the first boundary.
    QCOMPARE(SchemeGraph::rayCount(model, 0, 200, 400, 0), 1);
    QCOMPARE(SchemeGraph::rayCount(model, 0, 200, 400, inf), 1);
    QCOMPARE(SchemeGraph::rayCount(model, 0, 200, 400, std::nan("")), 1);
    // Radii that no edge can reach stop at the cap.
    QCOMPARE(SchemeGraph::rayCount(model, 0, 5e11, 1e12, 300), SchemeGraph::maxRayCount);
    // Radii that are not numbers end the count too.
    model.setDistance(-0.001);
    QVERIFY(std::isnan(model.zoneRadius(0)));
    QCOMPARE(SchemeGraph::rayCount(model, 0, 200, 400, 300), 1);
}

void TestSchemeGraph::screenOpening_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("holeX");
    QTest::addColumn<double>("R");
    QTest::newRow("scheme") << 0 << 0.04 * W << 0.57 * H / 2;
    // Without a zones graph the opening is 0.8 h.
    QTest::newRow("amplitude plate") << 2 << 0.5 * W << 0.8 * H / 2;
}

void TestSchemeGraph::screenOpening()
{
    QFETCH(int, mode);
    QFETCH(double, holeX);
    QFETCH(double, R);
    Scheme scheme(mode, 1800);
    const QImage image = scheme.image();
    const int x = int(holeX);
    const int top = qRound(axisY - R);
    const int bottom = qRound(axisY + R);
    QVERIFY(isDark(image.pixelColor(x, 0)));
    QVERIFY(isDark(image.pixelColor(x, top - 1)));
    QVERIFY(isLight(image.pixelColor(x, top)));
    QVERIFY(isLight(image.pixelColor(x, bottom - 1)));
    QVERIFY(isDark(image.pixelColor(x, bottom)));
    QVERIFY(isDark(image.pixelColor(x, H - 1)));
    // The lips across the bars' ends.
    QVERIFY(isDark(image.pixelColor(x + 18, top - 2)));
    QVERIFY(isDark(image.pixelColor(x - 18, bottom + 1)));
}

void TestSchemeGraph::closedZoneBar_data()
{
    QTest::addColumn<int>("zone");
    QTest::newRow("central zone") << 0;
    QTest::newRow("zone 2") << 2;
    QTest::newRow("zone 4") << 4;
}

void TestSchemeGraph::closedZoneBar()
{
    QFETCH(int, zone);
    // At 400 cm the hole holds six zones; the opening is 160 px high each side.
    Scheme scheme(2, 400);
    scheme.model.setZoneOpen(zone, false);
    const QImage image = scheme.image();
    const double s = 0.8 * H / 2 / 0.37;
    const double inner = zone == 0 ? 0 : scheme.model.zoneRadius(zone - 1) * s;
    const double outer = scheme.model.zoneRadius(zone) * s;
    const int x = W / 2;
    for (int side : {-1, 1}) {
        auto at = [&](double radius) { return image.pixelColor(x, int(axisY + side * radius)); };
        const QColor bar = at((inner + outer) / 2);
        QVERIFY(std::abs(bar.red() - 60) < 10 && bar.red() == bar.blue());
        QVERIFY(!isWhite(at(inner + 3)));
        QVERIFY(!isWhite(at(outer - 3)));
        QVERIFY(isWhite(at(outer + 3)));
        if (zone > 0)
            QVERIFY(isWhite(at(inner - 3)));
    }
}

void TestSchemeGraph::plateOutline_data()
{
    QTest::addColumn<int>("plateType");
    QTest::addColumn<double>("divisor");
    QTest::newRow("half-wave") << int(SimplePlate) << 5.0;
    QTest::newRow("stepped") << int(StagingPlate) << 3.0;
    QTest::newRow("lens") << int(LensPlate) << 5.0;
    QTest::newRow("flat lens") << int(FlatLensPlate) << 5.0;
}

void TestSchemeGraph::plateOutline()
{
    QFETCH(int, plateType);
    QFETCH(double, divisor);
    // The phase plate window's set-up: six zones in the hole.
    Scheme scheme(1);
    scheme.model.m_phasePlateMode = true;
    scheme.model.m_plateType = plateType;
    scheme.model.setDistance(scheme.model.distanceForZone(5));
    const QImage image = scheme.image();
    const double holeX = 0.2 * W;
    const double R = 0.57 * H / 2;
    const QPair<int, int> columns = plateColumns(image, holeX, R);
    QVERIFY(std::abs(columns.first - holeX) <= 3);
    QVERIFY2(std::abs(columns.second - (holeX + R / divisor)) <= 3,
             qPrintable(QString::number(columns.second)));
}

void TestSchemeGraph::flatPlate()
{
    // At 8000 cm the hole lies inside the central zone: the half-wave plate
    // has no thickness anywhere and lies flat on the hole's plane.
    Scheme scheme(1, 8000);
    scheme.model.m_phasePlateMode = true;
    scheme.model.m_plateType = SimplePlate;
    QCOMPARE(scheme.model.zoneCount(-1), 0);
    const double holeX = 0.2 * W;
    const QPair<int, int> columns = plateColumns(scheme.image(), holeX, 0.57 * H / 2);
    QVERIFY(columns.first >= holeX - 3);
    QVERIFY(columns.second >= 0 && columns.second <= holeX + 3);
}

void TestSchemeGraph::eyeBlanksAxis()
{
    Scheme scheme;
    const QImage image = scheme.image();
    const double x0 = eyeX(4000, W, H);
    const int y = int(axisY);
    // Between the eyeball and the wedge's tip the axis is hidden...
    for (int x = int(x0 + S / 3 + 3); x <= int(x0 + S - 8); ++x)
        QVERIFY2(isWhite(image.pixelColor(x, y)), qPrintable(QString::number(x)));
    // ...and shows again past the eye.
    int dashes = 0;
    for (int x = int(x0 + S + 4); x < int(x0 + S + 40); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (std::abs(c.red() - 160) < 15 && c.red() == c.green())
            ++dashes;
    }
    QVERIFY(dashes > 5);
}

void TestSchemeGraph::degenerateInput_data()
{
    QTest::addColumn<int>("w");
    QTest::addColumn<int>("h");
    QTest::addColumn<double>("holeRadius");
    QTest::newRow("1 x 1") << 1 << 1 << 0.37;
    QTest::newRow("flat") << 500 << 2 << 0.37;
    QTest::newRow("thin") << 2 << 500 << 0.37;
    QTest::newRow("no hole") << 600 << 300 << 0.0;
    QTest::newRow("no hole, tiny") << 3 << 3 << 0.0;
}

void TestSchemeGraph::degenerateInput()
{
    QFETCH(int, w);
    QFETCH(int, h);
    QFETCH(double, holeRadius);
    // Every mode, with and without the phase-plate flag, paints and returns.
    for (bool phasePlate : {false, true})
        for (int mode : {0, 1, 2, 3}) {
            Scheme scheme(mode);
            scheme.model.m_phasePlateMode = phasePlate;
            scheme.model.m_plateType = SimplePlate;
            scheme.model.setHoleRadius(holeRadius);
            scheme.graph.resize(w, h);
            QCOMPARE(scheme.image().size(), QSize(w, h));
        }
}

void TestSchemeGraph::narrowWidgetIgnoresDrag()
{
    // The eye (200 px) is wider than the room it would travel in.
    const int w = 100;
    const int h = 2000;
    Scheme scheme;
    scheme.graph.resize(w, h);
    QSignalSpy spy(&scheme.graph, &SchemeGraph::fresnelChanged);
    const double x0 = eyeX(4000, w, h);
    const QPoint press(int(x0), h / 2);
    QTest::mousePress(&scheme.graph, Qt::LeftButton, Qt::NoModifier, press);
    // Inside both margins (44 < x' < 60).
    dragTo(&scheme.graph, press + QPoint(int(52 - x0), 0));
    QTest::mouseRelease(&scheme.graph, Qt::LeftButton, Qt::NoModifier, press);
    QCOMPARE(scheme.model.distance(), 4000.0);
    QCOMPARE(spy.count(), 1);
}

QTEST_MAIN(TestSchemeGraph)
#include "tst_schemegraph.moc"
