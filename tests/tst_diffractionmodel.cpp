/*
 * Checks DiffractionModel, which models Fresnel zones of a round hole at a set wavelength and
 * distance. It covers unit constants, defaults and reset, zone radii and the distances that fit a
 * given number of zones into the hole, and the per-zone open flags. It also covers amplitude
 * integrated over rings, intensity, plate thicknesses and the spiral of partial sums. The helpers
 * recompute the model's formulas independently. midpointSum repeats the amplitude integral in the
 * model's exact order of operations, so results can be compared with ==, while plateDelay and
 * pathPhase turn thickness and path difference into phases. Many checks use exact double equality,
 * so reordering arithmetic in the model fails them even when the values stay close.
 */
#include "diffractionmodel.h"
#include "units.h"

#include <QtTest>

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
// twoPi / lambda is the wavenumber k that every phase below is built from.
constexpr double twoPi = 6.283185307179586;

// The midpoint rule written out independently of the model, for the default
// set-up with neither plate mode, in the model's order of operations. Equality
// with the model for one step count and not for its neighbours proves the
// count the model used.
AmplitudeVector midpointSum(double a, double b, int count)
{
    const double lambda = defaultWaveLength;
    const double k = twoPi / lambda;
    // 1800 is the default distance, as defaults() confirms.
    const double L = 1800;
    const double h = (b - a) / count;
    double x = 0;
    double y = 0;
    // Samples lie at the centre of each of count sub-intervals. For example, a = 0, b = 0.37 and
    // count = 74 give h = 0.005 and samples at 0.0025, 0.0075 and so on.
    double rho = a + h * 0.5;
    for (int i = 0; i < count; ++i) {
        const double R = std::sqrt(rho * rho + L * L);
        const double K = 1 + std::cos(std::atan(rho / 0.7) + std::atan(rho / L));
        const double u = 0.1 * (K * (1 / R) * rho);
        // The extra path length R − L of the ray from radius rho, turned into a phase by k.
        const double phi = (R - L) * k;
        // x gathers the sine terms and y the cosine terms. The spiral swaps these roles, which
        // spiralEndsAtTheWholeHole allows for.
        x += std::sin(phi) * u;
        y += std::cos(phi) * u;
        rho += h;
    }
    // The common factor is applied once after the loop; applying it on each step would change the
    // rounding and break the exact comparison.
    const double f = (pi / lambda) * h;
    return AmplitudeVector(x * f, y * f);
}

bool same(const AmplitudeVector& a, const AmplitudeVector& b)
{
    // Exact, bit-for-bit comparison, which the step-count test needs to tell neighbouring counts
    // apart.
    return a.x == b.x && a.y == b.y;
}

// The delay of the current plate at a radius, as a phase.
double plateDelay(const DiffractionModel& model, double radius)
{
    // A thickness becomes a phase through 2k. For example, a quarter wavelength gives 2 · (2π/λ) ·
    // λ/4 = π.
    return model.plateThickness(radius) * (2.0 * (twoPi / model.waveLength()));
}

double pathPhase(const DiffractionModel& model, double radius)
{
    const double L = model.distance();
    // Zero on the axis and growing with radius; it is the same phase that midpointSum calls phi.
    return (std::sqrt(radius * radius + L * L) - L) * (twoPi / model.waveLength());
}

// A radius in the middle of a zone (0-based), where no rounding can move it
// into a neighbour.
double zoneMiddle(const DiffractionModel& model, int zone)
{
    // For zone 0, zoneRadius(-1) is 0, so the result is half the first zone's radius.
    return (model.zoneRadius(zone - 1) + model.zoneRadius(zone)) / 2;
}

} // namespace

class TestDiffractionModel : public QObject
{
    Q_OBJECT

private slots:
    void unitConstants_data();
    void unitConstants();
    void wholeNanometresSurviveTheRoundTrip();
    void defaults_data();
    void defaults();
    void zoneRadiusAndDistanceForZone_data();
    void zoneRadiusAndDistanceForZone();
    void distanceForZoneFillsTheHole();
    void flagsGrowButNeverShrink();
    void outOfRangeFlags();
    void negativeHoleRadiusKeepsTheCount();
    void amplitudeStepCount_data();
    void amplitudeStepCount();
    void amplitudeOfUnusualRings();
    void intensityIsTheAmplitudeSquared();
    void intensityAlongTheAxis_data();
    void intensityAlongTheAxis();
    void amplitudePlateMode();
    void plateThicknessIsSymmetric_data();
    void plateThicknessIsSymmetric();
    void simpleAndStagingPlateDelays();
    void lensBringsEveryRingIntoPhase();
    void spiralEndsAtTheWholeHole_data();
    void spiralEndsAtTheWholeHole();
};

void TestDiffractionModel::unitConstants_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("cmToM") << cmToM << 0.01;
    QTest::newRow("cmToNm") << cmToNm << 1e7;
    QTest::newRow("cmToMm") << cmToMm << 10.0;
    QTest::newRow("mToCm") << mToCm << 100.0;
    // Several constants sit exactly one step above their decimal values, and nextafter pins that
    // down under the exact comparison below.
    QTest::newRow("nmToCm") << nmToCm << std::nextafter(1e-7, 1.0);
    QTest::newRow("mmToCm") << mmToCm << 0.1;
    QTest::newRow("minWaveLength") << minWaveLength << 4.1e-5;
    QTest::newRow("maxWaveLength") << maxWaveLength << std::nextafter(6.5e-5, 1.0);
    QTest::newRow("defaultWaveLength") << defaultWaveLength << std::nextafter(4.95e-5, 1.0);
}

void TestDiffractionModel::unitConstants()
{
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(value, expected);
    QVERIFY(value == expected); // QCOMPARE on doubles is fuzzy
}

void TestDiffractionModel::wholeNanometresSurviveTheRoundTrip()
{
    for (unsigned nm = 400; nm <= 700; ++nm)
        QCOMPARE(unsigned(nm * nmToCm * cmToNm), nm);
}

void TestDiffractionModel::defaults_data()
{
    QTest::addColumn<bool>("changeAndReset");
    QTest::newRow("constructed") << false;
    QTest::newRow("reset after changes") << true;
}

void TestDiffractionModel::defaults()
{
    QFETCH(bool, changeAndReset);
    DiffractionModel model;
    if (changeAndReset) {
        model.setWaveLength(minWaveLength);
        model.setHoleRadius(0.5);
        model.setDistance(400);
        model.setZoneOpen(0, false);
        model.m_plateType = SimplePlate;
        model.m_amplitudePlateMode = true;
        model.m_phasePlateMode = true;
        // Reset must restore the plate type, both plate modes and the zone flags, not only
        // wavelength, hole radius and distance.
        model.resetToDefaults();
    }
    QVERIFY(model.waveLength() == defaultWaveLength);
    QVERIFY(model.holeRadius() == 0.37);
    QVERIFY(model.distance() == 1800);
    QCOMPARE(model.m_plateType, int(LensPlate));
    QVERIFY(!model.m_amplitudePlateMode);
    QVERIFY(!model.m_phasePlateMode);
    // A negative argument makes zoneCount use the model's own hole radius; with the defaults, one
    // zone counts.
    QCOMPARE(model.zoneCount(-1), 1);
    // There is always one flag more than the zone count, so one zone gives two flags.
    QCOMPARE(model.zoneFlags(), QVector<bool>({true, true}));

    QVector<double> xs, ys;
    model.computeSpiral(xs, ys);
    QCOMPARE(xs.size(), 17);
    QCOMPARE(ys.size(), 17);
    // The spiral starts at the origin, where the partial sums are still empty.
    QVERIFY(xs[0] == 0 && ys[0] == 0);
}

void TestDiffractionModel::zoneRadiusAndDistanceForZone_data()
{
    QTest::addColumn<int>("zone");
    for (int zone : {-3, -1, 0, 1, 2, 5, 8})
        QTest::addRow("zone %d", zone) << zone;
}

// Both are closed formulas with a fixed order of operations (t * t formed as
// an integer), so the doubles must match exactly.
void TestDiffractionModel::zoneRadiusAndDistanceForZone()
{
    QFETCH(int, zone);
    DiffractionModel model;
    const double lambda = defaultWaveLength;
    const double L = 1800;
    const int t = zone + 1;
    // r = sqrt(tλL + t²λ²/4) with t = zone + 1. For zone 0 at the defaults, that is sqrt(4.95e-5 ·
    // 1800 + …) ≈ sqrt(0.0891) ≈ 0.2985, and negative zones give 0.
    const double radius = zone < 0 ? 0 : std::sqrt(t * lambda * L + (t * t) * lambda * lambda * 0.25);
    QVERIFY(model.zoneRadius(zone) == radius);

    if (zone < 0)
        return; // no distance puts fewer than one zone into the hole

    const double c = t * lambda;
    // This solves r = 0.37 for L, giving L = r²/(tλ) − tλ/4. For zone 0 that is 0.1369 / 4.95e-5 ≈
    // 2765.7.
    QVERIFY(model.distanceForZone(zone) == 0.37 * 0.37 / c - c * 0.25);
    // At that distance the zone's outer edge is the hole edge.
    model.setDistance(model.distanceForZone(zone));
    // Only close, not exact, because zoneRadius recomputes the radius from the new distance.
    QVERIFY(qAbs(model.zoneRadius(zone) - 0.37) < 1e-12);
}

void TestDiffractionModel::distanceForZoneFillsTheHole()
{
    for (int n = 0; n <= 7; ++n) {
        DiffractionModel model;
        model.setDistance(model.distanceForZone(n));
        QCOMPARE(model.zoneCount(-1), n + 1);
        QCOMPARE(model.zoneCount(model.holeRadius()), n + 1);
        // At least one flag past the last zone inside the hole.
        QVERIFY(model.zoneFlags().size() >= n + 2);
    }
}

void TestDiffractionModel::flagsGrowButNeverShrink()
{
    DiffractionModel model;
    // The default distance holds one zone.
    const double oneZone = model.distance();
    const double twoZones = model.distanceForZone(1);
    const double fiveZones = model.distanceForZone(4);

    model.setDistance(twoZones);
    QCOMPARE(model.zoneCount(-1), 2);
    QCOMPARE(model.zoneFlags().size(), 3);
    // Zone 2 lies outside the hole at this distance, yet its flag can still be cleared.
    model.setZoneOpen(2, false);

    model.setDistance(oneZone);
    QCOMPARE(model.zoneCount(-1), 1);
    // Going back to one zone keeps all three flags.
    QCOMPARE(model.zoneFlags().size(), 3);

    model.setDistance(twoZones);
    QCOMPARE(model.zoneFlags().size(), 3);
    QVERIFY(!model.isZoneOpen(2)); // a closed zone keeps its flag

    model.setDistance(fiveZones);
    QCOMPARE(model.zoneCount(-1), 5);
    // Growing appends open flags after the kept closed one.
    QCOMPARE(model.zoneFlags(), QVector<bool>({true, true, false, true, true, true}));

    // A shorter wavelength and a wider hole lengthen the flags as well.
    model.setWaveLength(minWaveLength);
    // Flags stay at count + 1 whenever a change adds zones.
    QCOMPARE(model.zoneFlags().size(), model.zoneCount(-1) + 1);
    model.setHoleRadius(0.5);
    QCOMPARE(model.zoneFlags().size(), model.zoneCount(-1) + 1);
    QVERIFY(model.zoneFlags().size() > 6);

    // Reset brings the flags back to two.
    model.resetToDefaults();
    QCOMPARE(model.zoneFlags(), QVector<bool>({true, true}));
}

void TestDiffractionModel::outOfRangeFlags()
{
    DiffractionModel model;
    model.setZoneOpen(1, false);
    const QVector<bool> before = model.zoneFlags();
    // int(before.size()) is the first index past the end. Reading any out-of-range index gives
    // false, and writing to it changes nothing.
    for (int zone : {-1, -100, int(before.size()), 1000}) {
        QVERIFY(!model.isZoneOpen(zone));
        model.setZoneOpen(zone, true);
        model.setZoneOpen(zone, false);
        QCOMPARE(model.zoneFlags(), before);
    }
    QVERIFY(model.isZoneOpen(0));
    QVERIFY(!model.isZoneOpen(1));
}

void TestDiffractionModel::negativeHoleRadiusKeepsTheCount()
{
    DiffractionModel model;
    model.setDistance(model.distanceForZone(3));
    QCOMPARE(model.zoneCount(-1), 4);
    // After a negative hole radius, zoneCount keeps returning 4, even when distance and wavelength
    // change, both for the hole's own radius and for a negative argument.
    model.setHoleRadius(-0.2);
    QCOMPARE(model.zoneCount(-1), 4);
    model.setDistance(1800);
    model.setWaveLength(minWaveLength);
    QCOMPARE(model.zoneCount(-1), 4);
    QCOMPARE(model.zoneCount(-0.5), 4);
}

void TestDiffractionModel::amplitudeStepCount_data()
{
    QTest::addColumn<double>("inner");
    QTest::addColumn<double>("outer");
    QTest::addColumn<int>("steps");
    // These rows fit this rule: the span divided by 0.005 and truncated (0.37 gives 74, 0.0099
    // gives 1), or two steps when that leaves none, as for 0.005, 0.001 and both reversed rings.
    QTest::newRow("0.005: two steps of 0.0025") << 0.1 << 0.105 << 2;
    QTest::newRow("0.006: one step") << 0.1 << 0.106 << 1;
    QTest::newRow("0.0099: one step") << 0.2 << 0.2099 << 1;
    QTest::newRow("0.01: two steps of 0.005") << 0.0 << 0.01 << 2;
    QTest::newRow("0.37: 74 steps") << 0.0 << 0.37 << 74;
    QTest::newRow("0.001: two steps") << 0.3 << 0.301 << 2;
    QTest::newRow("negative span: two steps") << 0.2 << 0.196 << 2;
    QTest::newRow("large negative span: two steps") << 0.37 << 0.0 << 2;
}

void TestDiffractionModel::amplitudeStepCount()
{
    QFETCH(double, inner);
    QFETCH(double, outer);
    QFETCH(int, steps);
    const DiffractionModel model;
    const AmplitudeVector E = model.amplitude(inner, outer);
    // Matching count n but not n ± 1 pins down the count, because a different count changes h and
    // so changes the sum.
    QVERIFY(same(E, midpointSum(inner, outer, steps)));
    QVERIFY(!same(E, midpointSum(inner, outer, steps + 1)));
    if (steps > 1)
        QVERIFY(!same(E, midpointSum(inner, outer, steps - 1)));
}

void TestDiffractionModel::amplitudeOfUnusualRings()
{
    DiffractionModel model;
    // A negative outer radius means the hole radius.
    QVERIFY(same(model.amplitude(0, -1), model.amplitude(0, 0.37)));
    QVERIFY(same(model.amplitude(0.1, -7), model.amplitude(0.1, 0.37)));
    model.setHoleRadius(0.25);
    QVERIFY(same(model.amplitude(0, -1), model.amplitude(0, 0.25)));

    // A ring of no width sends nothing (and no NaN).
    for (double radius : {0.0, 0.2, 0.37}) {
        const AmplitudeVector E = model.amplitude(radius, radius);
        QVERIFY(E.x == 0 && E.y == 0);
    }

    // A reversed ring is the same ring with its sign reversed.
    const AmplitudeVector forward = model.amplitude(0.196, 0.2);
    const AmplitudeVector backward = model.amplitude(0.2, 0.196);
    // The bound is relative because the reversed ring visits the same samples in reverse order, so
    // the rounding differs slightly.
    QVERIFY(qAbs(forward.x + backward.x) <= 1e-12 * qAbs(forward.x));
    QVERIFY(qAbs(forward.y + backward.y) <= 1e-12 * qAbs(forward.y));
}

void TestDiffractionModel::intensityIsTheAmplitudeSquared()
{
    DiffractionModel model;
    for (double distance : {1800.0, 400.0, 7000.0}) {
        model.setDistance(distance);
        const AmplitudeVector E = model.amplitude(0, -1);
        // Compared with ==, so intensity must form its scale factor in exactly this order.
        QVERIFY(model.intensity() == E.lengthSquared() * 300000000000.0 / 25.132741228718345);
    }
}

void TestDiffractionModel::intensityAlongTheAxis_data()
{
    QTest::addColumn<int>("zone");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    // One and three zones give a bright axis and two give a nearly dark one, since neighbouring
    // zones cancel.
    QTest::newRow("one zone: bright") << 0 << 4.47e8 << 4.49e8;
    QTest::newRow("two zones: dark") << 1 << 0.0 << 4.48e5;
    QTest::newRow("three zones: bright") << 2 << 4.45e8 << 4.55e8;
}

void TestDiffractionModel::intensityAlongTheAxis()
{
    QFETCH(int, zone);
    QFETCH(double, low);
    QFETCH(double, high);
    DiffractionModel model;
    model.setDistance(model.distanceForZone(zone));
    const double intensity = model.intensity();
    QVERIFY2(intensity >= low && intensity < high, qPrintable(QString::number(intensity)));
}

void TestDiffractionModel::amplitudePlateMode()
{
    DiffractionModel model;
    model.setDistance(model.distanceForZone(2));
    const double open = model.intensity();
    model.m_amplitudePlateMode = true;
    QVERIFY(model.intensity() == open); // every zone open: as without a plate

    // This closes every flag, including those past the hole's last zone.
    for (int zone = 0; zone < model.zoneFlags().size(); ++zone)
        model.setZoneOpen(zone, false);
    QVERIFY(model.intensity() == 0);

    // Only the central zone open: as a hole that holds exactly that zone.
    model.setZoneOpen(0, true);
    const double centralOnly = model.intensity();
    DiffractionModel reference;
    reference.setDistance(model.distance());
    reference.setHoleRadius(model.zoneRadius(0));
    // The plate result may differ from a hole that just holds zone 0 by up to 0.2 % of that
    // reference.
    QVERIFY2(qAbs(centralOnly / reference.intensity() - 1) < 2e-3,
             qPrintable(QString("%1 vs %2").arg(centralOnly).arg(reference.intensity())));
}

void TestDiffractionModel::plateThicknessIsSymmetric_data()
{
    QTest::addColumn<int>("plateType");
    QTest::addColumn<bool>("zeroEverywhere");
    QTest::newRow("half-wave") << int(SimplePlate) << false;
    QTest::newRow("stepped") << int(StagingPlate) << false;
    QTest::newRow("lens") << int(LensPlate) << false;
    QTest::newRow("flat lens") << int(FlatLensPlate) << false;
    // Types outside the four known ones give zero thickness at every radius.
    QTest::newRow("type -1") << -1 << true;
    QTest::newRow("type 4") << 4 << true;
}

void TestDiffractionModel::plateThicknessIsSymmetric()
{
    QFETCH(int, plateType);
    QFETCH(bool, zeroEverywhere);
    DiffractionModel model;
    model.setDistance(model.distanceForZone(5));
    model.m_plateType = plateType;
    bool anyNonZero = false;
    for (double radius = 0; radius <= 0.37; radius += 0.01) {
        const double thickness = model.plateThickness(radius);
        // Each radius from 0 to 0.37, in steps of 0.01, is checked at both signs.
        QVERIFY(model.plateThickness(-radius) == thickness);
        QVERIFY(std::isfinite(thickness) && thickness >= 0);
        anyNonZero = anyNonZero || thickness != 0;
    }
    QCOMPARE(anyNonZero, !zeroEverywhere);
}

void TestDiffractionModel::simpleAndStagingPlateDelays()
{
    DiffractionModel model;
    model.setDistance(model.distanceForZone(5));
    QCOMPARE(model.zoneCount(-1), 6);
    for (int zone = 0; zone < 6; ++zone) {
        // Middle radii keep each sample clear of zone edges.
        const double radius = zoneMiddle(model, zone);
        model.m_plateType = SimplePlate;
        // The simple plate delays odd zones (1, 3 and 5) by π and even zones by nothing.
        QVERIFY(qAbs(plateDelay(model, radius) - (zone % 2 ? pi : 0)) < 1e-12);
        model.m_plateType = StagingPlate;
        // The staging plate's delay falls by π per zone, from 8π at zone 0 to 3π at zone 5.
        QVERIFY(qAbs(plateDelay(model, radius) - (8 - zone) * pi) < 1e-12);
    }
}

void TestDiffractionModel::lensBringsEveryRingIntoPhase()
{
    DiffractionModel model;
    model.setDistance(model.distanceForZone(5));
    model.m_plateType = LensPlate;
    // The total phase at the hole rim, which every other radius must match.
    const double edge = plateDelay(model, 0.37) + pathPhase(model, 0.37);
    // The constant is 2 pi q + pi / 2 for a whole q.
    const double q = (edge - pi / 2) / twoPi;
    QVERIFY(qAbs(q - std::round(q)) < 1e-9);
    QVERIFY(plateDelay(model, 0.37) >= 0);
    // The lens's own delay at the rim lies in [0, 2π).
    QVERIFY(plateDelay(model, 0.37) < twoPi);

    for (double radius = 0; radius <= 0.37; radius += 0.0125) {
        model.m_plateType = LensPlate;
        const double lens = plateDelay(model, radius);
        // Delay plus path phase is the same at every radius, so all rings arrive in phase.
        QVERIFY(qAbs(lens + pathPhase(model, radius) - edge) < 1e-9);
        model.m_plateType = FlatLensPlate;
        const double flat = plateDelay(model, radius);
        QVERIFY(flat >= 0 && flat < twoPi);
        // The flat lens equals the lens folded into [0, 2π), so the two differ by whole turns.
        const double turns = (lens - flat) / twoPi;
        QVERIFY(qAbs(turns - std::round(turns)) < 1e-9);
    }
}

void TestDiffractionModel::spiralEndsAtTheWholeHole_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<int>("zones");
    QTest::newRow("defaults") << 1800.0 << -1;
    for (int n = 0; n <= 7; ++n)
        QTest::addRow("hole holds %d zones", n + 1) << DiffractionModel().distanceForZone(n) << n + 1;
}

void TestDiffractionModel::spiralEndsAtTheWholeHole()
{
    QFETCH(double, distance);
    QFETCH(int, zones);
    DiffractionModel model;
    model.setDistance(distance);
    QVector<double> xs, ys;
    model.computeSpiral(xs, ys);
    QCOMPARE(xs.size(), ys.size());
    if (zones > 0) {
        // The hole edge may fall a hair either side of the last zone's edge.
        QVERIFY2(xs.size() == 10 * zones + 1 || xs.size() == 10 * zones + 2,
                 qPrintable(QString::number(xs.size())));
    }
    // The whole hole is integrated on a coarser grid than the sub-rings, so
    // the two agree to a small part of the diagram's size (its widest point:
    // with an even zone count the end lies close to the origin).
    double size = 0;
    for (int i = 0; i < xs.size(); ++i)
        size = qMax(size, std::hypot(xs[i], ys[i]));
    const AmplitudeVector whole = model.amplitude(0, -1);
    // xs holds the cosine sums, ys the sine sums.
    QVERIFY2(qAbs(xs.last() - whole.y) < 0.015 * size && qAbs(ys.last() - whole.x) < 0.015 * size,
             qPrintable(QString("(%1, %2) vs (%3, %4)").arg(xs.last()).arg(ys.last()).arg(whole.y).arg(whole.x)));
}

QTEST_APPLESS_MAIN(TestDiffractionModel)
#include "tst_diffractionmodel.moc"
