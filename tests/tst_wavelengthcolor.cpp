/*
 * Checks waveLengthToColor against fixed RGB values inside each band of its piecewise formula and
 * at the ends of the range, where the colour is black. It also checks arrowLines, which turns
 * floating-point endpoints into integer lines for the shaft and the two head strokes.
 */
#include "arrow.h"
#include "wavelengthcolor.h"

#include <QtTest>

class TestWaveLengthColor : public QObject
{
    Q_OBJECT

private slots:
    void colour_data();
    void colour();
    void arrow();
    void zeroLengthArrow();
};

void TestWaveLengthColor::colour_data()
{
    QTest::addColumn<unsigned int>("nm");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("495 default") << 495u << QColor(0, 231, 122);
    QTest::newRow("410 shortest shown") << 410u << QColor(35, 0, 68);
    QTest::newRow("560 blue ends") << 560u << QColor(128, 235, 0);
    QTest::newRow("650 longest shown") << 650u << QColor(165, 0, 0);
    // Values below 400 nm, exactly 400 nm and exactly 700 nm all give black.
    QTest::newRow("399 below range") << 399u << QColor(0, 0, 0);
    QTest::newRow("400 range starts dark") << 400u << QColor(0, 0, 0);
    QTest::newRow("700 range ends") << 700u << QColor(0, 0, 0);
    QTest::newRow("475 second green and blue") << 475u << QColor(0, 204, 178);
    QTest::newRow("587 green from the earlier interval") << 587u << QColor(244, 199, 0);
    // One inside each band, where any of its coefficients off by 0.01 moves
    // its channel by a level.
    QTest::newRow("407 first red, first blue") << 407u << QColor(33, 0, 49);
    QTest::newRow("455 second red, first green, first blue") << 455u << QColor(19, 90, 205);
    QTest::newRow("535 second green, second blue") << 535u << QColor(0, 249, 36);
    QTest::newRow("580 third red, second green") << 580u << QColor(228, 210, 0);
    QTest::newRow("630 fourth red, third green") << 630u << QColor(218, 35, 0);
    QTest::newRow("685 fifth red") << 685u << QColor(40, 0, 0);
}

void TestWaveLengthColor::colour()
{
    QFETCH(unsigned int, nm);
    QFETCH(QColor, expected);
    const QColor colour = waveLengthToColor(nm);
    QCOMPARE(colour.rgba(), expected.rgba());
    // The colour is always fully opaque, as rgba() has already compared the alpha with the
    // expected opaque colour.
    QCOMPARE(colour.alpha(), 255);
}

void TestWaveLengthColor::arrow()
{
    const ArrowLines lines = arrowLines(0, 0, 100, 0, 10, 5);
    QCOMPARE(lines.shaft, QLine(0, 0, 100, 0));
    // With the tip at (100, 0), each head stroke ends 20 px back along the shaft and 10 px to the
    // side.
    QCOMPARE(lines.leftStroke, QLine(100, 0, 80, 10));
    QCOMPARE(lines.rightStroke, QLine(100, 0, 80, -10));

    // Coordinates are truncated toward zero, not rounded or floored.
    const ArrowLines cut = arrowLines(-0.7, 1.9, -10.6, 20.9, 4, 2);
    QCOMPARE(cut.shaft, QLine(0, 1, -10, 20));
}

void TestWaveLengthColor::zeroLengthArrow()
{
    // When both endpoints are equal there is no direction, and all three lines collapse to the
    // truncated point.
    const ArrowLines lines = arrowLines(12.8, -3.4, 12.8, -3.4, 10, 5);
    const QLine point(12, -3, 12, -3);
    QCOMPARE(lines.shaft, point);
    QCOMPARE(lines.leftStroke, point);
    QCOMPARE(lines.rightStroke, point);
}

// No QApplication is created; the functions tested here need no application object.
QTEST_APPLESS_MAIN(TestWaveLengthColor)
#include "tst_wavelengthcolor.moc"
