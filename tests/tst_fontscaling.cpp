/*
 * Tests the screen-scale factors, the pixel size derived from them, the widgets that rescale their
 * font on their first resize, and the spin box's text handling. Each slot ending in _data fills a
 * table, and Qt Test runs the slot of the same name once per row, reading it back with QFETCH. The
 * spin box tests expect text in the C locale's form whatever the Qt or C locale. They also expect
 * typing to behave like a plain C-locale spin box, with a comma accepted as the decimal point and
 * non-finite pastes refused. Tests that switch the C library's LC_NUMERIC save it first and set it
 * back afterwards.
 */
#include "fontscalablelabel.h"
#include "fontscalablepushbutton.h"
#include "fontscalablespinbox.h"
#include "fontscaling.h"
#include "screenscale.h"
#include "typing.h"

#include <QLineEdit>
#include <QtTest>

#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>

using WidgetFactory = std::function<QWidget*()>;
// Registering the std::function type lets a widget factory travel through a QTest data column as a
// QVariant.
Q_DECLARE_METATYPE(WidgetFactory)

class TestFontScaling : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs each _data slot with the slot of the same name and runs that slot once per
    // row.
    void screenScaleFormula_data();
    void screenScaleFormula();
    void screenScaleOfThisScreen();
    void scaledPixelSize_data();
    void scaledPixelSize();
    void sizeAtOrBelowZeroKeepsTheFont_data();
    void sizeAtOrBelowZeroKeepsTheFont();
    void firstResizeScalesOnce_data();
    void firstResizeScalesOnce();
    void spinBoxText_data();
    void spinBoxText();
    void spinBoxTextMatchesPrintf();
    void spinBoxShowsItsValueSo();
    void decimalPointUnderACommaLocale();
    void typingReadsAsInTheCLocale_data();
    void typingReadsAsInTheCLocale();
    void textWithACommaReads();
    void notANumberIsRefused_data();
    void notANumberIsRefused();
};

// The expected values fit first = 13 / xWidth × height / 768 and second = 23 / lineHeight × width
// / 1024. For full HD that is 1080 / 768 = 1.40625 and 1920 / 1024 = 1.875. For the portrait row
// it is 1536 / 768 = 2 and 768 / 1024 = 0.75.
void TestFontScaling::screenScaleFormula_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("xWidth");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<float>("first");
    QTest::addColumn<float>("second");
    QTest::newRow("full HD") << QSize(1920, 1080) << 13 << 23 << 1.40625f << 1.875f;
    QTest::newRow("the design") << QSize(1024, 768) << 13 << 23 << 1.0f << 1.0f;
    // The first factor follows the height, the second the width.
    QTest::newRow("portrait") << QSize(768, 1536) << 13 << 23 << 2.0f << 0.75f;
    // A larger system font makes everything smaller.
    QTest::newRow("font at 125 %") << QSize(1024, 768) << 16 << 29 << 0.8125f << float(23.0 / 29);
    // An empty screen or a zero font measurement must give 0, not an infinity or NaN from a
    // division.
    QTest::newRow("no screen") << QSize(0, 0) << 13 << 23 << 0.0f << 0.0f;
    QTest::newRow("a font that measures nothing") << QSize(1024, 768) << 0 << 0 << 0.0f << 0.0f;
}

void TestFontScaling::screenScaleFormula()
{
    QFETCH(QSize, screen);
    QFETCH(int, xWidth);
    QFETCH(int, lineHeight);
    QFETCH(float, first);
    QFETCH(float, second);
    const QPair<float, float> scale = screenScale(screen, xWidth, lineHeight);
    // Exact: each factor is one product and quotient in double, then rounded.
    QVERIFY2(scale.first == first, qPrintable(QString::number(scale.first, 'g', 9)));
    QVERIFY2(scale.second == second, qPrintable(QString::number(scale.second, 'g', 9)));
}

// The offscreen platform's 800 x 600 screen, on which 16 pt Arial (Liberation
// Sans, at Qt Test's 96 dpi) has an "X" 14 px wide and lines 25 px high:
// 13/14 x 600/768 and 23/25 x 800/1024. Without a screen its size is empty,
// so nothing is scaled.
void TestFontScaling::screenScaleOfThisScreen()
{
    // The null-screen check runs before the platform check, so it holds on every platform.
    QCOMPARE(screenSize(nullptr), QSize(0, 0));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("the figures are the offscreen platform's");
    QCOMPARE(screenSize(QGuiApplication::primaryScreen()), QSize(800, 600));
    const QFontMetrics metrics(QFont(QStringLiteral("arial"), 16));
    // These two checks pin the font measurements the expected factors rest on, so a font
    // substitution fails here rather than in the factors.
    QCOMPARE(metrics.horizontalAdvance('X'), 14);
    QCOMPARE(metrics.height(), 25);
    const QPair<float, float> scale = screenScale();
    // 13 / 14 × 600 / 768 = 0.7254464…, and 0.725446403f is that product rounded to float; 23 / 25
    // × 800 / 1024 is exactly 0.71875.
    QVERIFY2(scale.first == 0.725446403f, qPrintable(QString::number(scale.first, 'g', 9)));
    QVERIFY2(scale.second == 0.71875f, qPrintable(QString::number(scale.second, 'g', 9)));
}

// The rows fit height × factor × 0.9, truncated toward zero. 18 × 1 × 0.9 = 16.2 gives 16, and
// with a factor of -1 it gives -16.2, which becomes -16 rather than -17.
void TestFontScaling::scaledPixelSize_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<float>("factor");
    QTest::addColumn<int>("pixelSize");
    QTest::newRow("18 px at 1") << 18 << 1.0f << 16;
    QTest::newRow("18 px at 1.5 (label)") << 18 << 1.5f << 24;   // 18 * 1.35 = 24.3
    QTest::newRow("18 px at 1.2 (button)") << 18 << 1.2f << 19;  // 18 * 1.08 = 19.44
    QTest::newRow("34 px at 1.40625") << 34 << 1.40625f << 43;   // 43.03
    // In double: the same products in float would give 26 and 63.
    QTest::newRow("20 px at 1.5: in double") << 20 << 1.5f << 27;
    // 2.8f is slightly below 2.8, so in double 25 × 2.8f × 0.9 falls just under 63 and truncates
    // to 62.
    QTest::newRow("25 px at 2.8: in double") << 25 << 2.8f << 62;
    QTest::newRow("tiny result") << 1 << 1.0f << 0;
    QTest::newRow("zero factor") << 18 << 0.0f << 0;
    QTest::newRow("negative factor") << 18 << -1.0f << -16;
}

void TestFontScaling::scaledPixelSize()
{
    QFETCH(int, height);
    QFETCH(float, factor);
    QFETCH(int, pixelSize);
    // The leading :: picks the free function, which the slot of the same name would otherwise
    // hide.
    QCOMPARE(::scaledPixelSize(height, factor), pixelSize);
}

void TestFontScaling::sizeAtOrBelowZeroKeepsTheFont_data()
{
    QTest::addColumn<float>("factor");
    QTest::newRow("zero") << 0.0f;
    QTest::newRow("negative") << -1.0f;
}

// QFont refuses the size with a warning; the widget still fits itself.
void TestFontScaling::sizeAtOrBelowZeroKeepsTheFont()
{
    QFETCH(float, factor);
    QLabel label(QStringLiteral("Вактория"));
    label.setFont(QFont(QStringLiteral("Arial"), 16));
    label.resize(400, 300);
    const QFont before = label.font();
    // The size is computed the same way the widget will compute it, so the ignored warning's text,
    // including its number, matches exactly.
    const int size = ::scaledPixelSize(label.fontMetrics().height(), factor);
    // ignoreMessage also makes the test fail if this warning is never emitted.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(QString("QFont::setPixelSize: Pixel size <= 0 (%1)").arg(size)));
    scaleWidgetFont(&label, factor);
    QCOMPARE(label.font(), before);
    // Even with the font refused, the widget resizes to its size hint, which undoes the 400 × 300
    // resize.
    QCOMPARE(label.size(), label.sizeHint());
}

// On the offscreen platform's screen s2 is the smaller factor (0.71875
// against 0.725), so the label's factor differs from the others'.
void TestFontScaling::firstResizeScalesOnce_data()
{
    // The factors come from the screen that runs the test, so the expected sizes follow that
    // screen rather than fixed figures.
    const QPair<float, float> scale = screenScale();
    const float smaller = qMin(scale.first, scale.second);
    QTest::addColumn<WidgetFactory>("create");
    QTest::addColumn<float>("factor");
    // Each row holds a factory rather than a widget, so every run gets a fresh widget that has
    // never received a resize.
    QTest::newRow("label: s1") << WidgetFactory([] {
        auto* label = new FontScalableLabel(nullptr);
        label->setText(QStringLiteral("Орвелия"));
        return label;
    }) << scale.first;
    QTest::newRow("spin box: min(s1, s2)") << WidgetFactory([] { return new FontScalableSpinBox(nullptr); })
                                           << smaller;
    QTest::newRow("push button: min(s1, s2)") << WidgetFactory([] {
        auto* button = new FontScalablePushButton(nullptr);
        button->setText(QStringLiteral("Выход"));
        return button;
    }) << smaller;
}

void TestFontScaling::firstResizeScalesOnce()
{
    QFETCH(WidgetFactory, create);
    QFETCH(float, factor);
    // The widget has no parent, so the unique_ptr is what deletes it when the test slot ends.
    const std::unique_ptr<QWidget> widget(create());
    QFont font(QStringLiteral("Arial"), 21);
    // Bold and italic are set so the checks below can show that scaling changes only the pixel
    // size.
    font.setBold(true);
    font.setItalic(true);
    widget->setFont(font);
    // The expected size uses the metrics of the unscaled font, so it must be computed before the
    // first resize changes the font.
    const int expected = ::scaledPixelSize(widget->fontMetrics().height(), factor);
    // A size of zero or less would be refused by QFont, and the comparison below would then prove
    // nothing.
    QVERIFY(expected > 0);

    widget->resize(300, 80);
    widget->show(); // delivers the first resize event
    QCOMPARE(widget->font().pixelSize(), expected);
    QCOMPARE(widget->font().family(), font.family());
    QVERIFY(widget->font().bold());
    QVERIFY(widget->font().italic());

    const QFont scaled = widget->font();
    widget->resize(500, 120);
    QCOMPARE(widget->size(), QSize(500, 120)); // the event did arrive
    // Had later resizes scaled again, the factor would compound on the already scaled height.
    QCOMPARE(widget->font(), scaled);
    widget->resize(200, 40);
    QCOMPARE(widget->font(), scaled);
}

void TestFontScaling::spinBoxText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("integerDisplay");
    QTest::addColumn<QString>("text");
    QTest::newRow("18") << 18.0 << false << "18.00";
    QTest::newRow("0.37") << 0.37 << false << "0.37";
    QTest::newRow("-1") << -1.0 << false << "-1.00";
    QTest::newRow("0") << 0.0 << false << "0.00";
    // 0.125 is exact in binary, so this is a true tie and it rounds to the even digit. 2.675, in
    // contrast, is stored just below 2.675 and so rounds down.
    QTest::newRow("rounds half to even on a tie") << 0.125 << false << "0.12";
    QTest::newRow("2.675 lies below the tie") << 2.675 << false << "2.67";
    // The sign survives rounding to zero in the decimal form, whereas the integer form below gives
    // "0" for -0.5.
    QTest::newRow("-0.001") << -0.001 << false << "-0.00";
    QTest::newRow("large") << 123456789.0 << false << "123456789.00";
    QTest::newRow("integer 495") << 495.0 << true << "495";
    QTest::newRow("integer truncates 494.99") << 494.99 << true << "494";
    QTest::newRow("integer truncates toward zero") << -3.7 << true << "-3";
    QTest::newRow("integer -0.5") << -0.5 << true << "0";
}

void TestFontScaling::spinBoxText()
{
    QFETCH(double, value);
    QFETCH(bool, integerDisplay);
    QFETCH(QString, text);
    FontScalableSpinBox spinBox(nullptr);
    if (integerDisplay)
        spinBox.enableIntegerDisplay();
    QCOMPARE(spinBox.textFromValue(value), text);
}

// The text is that of printf's "%#3.2f" in the C locale.
void TestFontScaling::spinBoxTextMatchesPrintf()
{
    // The name is copied into a std::string because the next setlocale call may overwrite the
    // buffer setlocale returns.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    FontScalableSpinBox spinBox(nullptr);
    // Stepping by 7 across ±20000 gives 5715 values of i and four values each. The i / 8.0 series
    // hits exact binary ties in the second decimal.
    for (int i = -20000; i <= 20000; i += 7) {
        for (double value : {i / 1000.0, i / 8.0, i * 0.005, i * 1e-5}) {
            char expected[64];
            // The # flag forces a decimal point, and width 3 only pads results shorter than three
            // characters.
            std::snprintf(expected, sizeof expected, "%#3.2f", value);
            if (spinBox.textFromValue(value) != QLatin1String(expected))
                QFAIL(qPrintable(QString("%1: %2 vs %3").arg(value, 0, 'g', 17).arg(spinBox.textFromValue(value), expected)));
        }
    }
    std::setlocale(LC_NUMERIC, previous.c_str());
}

void TestFontScaling::spinBoxShowsItsValueSo()
{
    FontScalableSpinBox spinBox(nullptr);
    spinBox.setRange(4, 80);
    spinBox.setValue(18);
    QCOMPARE(spinBox.text(), QStringLiteral("18.00"));
    // Converting another value must not change the text the box is showing.
    QCOMPARE(spinBox.textFromValue(80), QStringLiteral("80.00"));
    QCOMPARE(spinBox.text(), QStringLiteral("18.00"));

    // The integer form applies from the next conversion on.
    FontScalableSpinBox waveLength(nullptr);
    waveLength.setRange(410, 650);
    waveLength.setValue(495);
    // The integer form is enabled after 495 is set, and it shows only once the next value passes
    // through the conversion.
    waveLength.enableIntegerDisplay();
    waveLength.setValue(500.7);
    QCOMPARE(waveLength.text(), QStringLiteral("500"));
}

void TestFontScaling::decimalPointUnderACommaLocale()
{
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    const char* found = nullptr;
    // The first installed locale in this list is used; if none is installed the test is skipped.
    for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            found = name;
            break;
        }
    }
    if (!found)
        QSKIP("no locale with a decimal comma is installed");
    char probe[16];
    // The probe confirms that printf really writes a comma under this locale, so the spin box's
    // full stop cannot come from printf's defaults.
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    const bool comma = probe[1] == ',';

    FontScalableSpinBox spinBox(nullptr);
    // A Russian QLocale is set as well, so neither Qt's locale nor the C locale may turn the point
    // into a comma.
    spinBox.setLocale(QLocale(QLocale::Russian, QLocale::Russia));
    const QString text = spinBox.textFromValue(0.37);
    // The comma operator enables the integer form first, then converts 495.5, which is truncated
    // to 495.
    const QString integer = (spinBox.enableIntegerDisplay(), spinBox.textFromValue(495.5));
    // LC_NUMERIC is restored before any check that could end the test, so a failure cannot leave
    // the process in the comma locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    QVERIFY2(comma, found);
    QCOMPARE(text, QStringLiteral("0.37"));
    QCOMPARE(integer, QStringLiteral("495"));
}

namespace {

// What a box of the distance's kind shows and holds after the keys.
QPair<QString, double> afterKeys(QDoubleSpinBox* box, double start, int cursor, const QString& keys)
{
    // The suffix and range are set here, so the reference box and the tested boxes differ only in
    // their class and locale.
    box->setSuffix(QStringLiteral(" м"));
    box->setRange(4, 80);
    box->setValue(start);
    box->show();
    placeCursor(box, cursor);
    pressKeys(box, keys);
    // The line edit's text is read before Enter, because Enter can rewrite it when the value is
    // interpreted and clamped.
    const QString whileEditing = box->findChild<QLineEdit*>()->text();
    pressKeys(box, QStringLiteral("\n"));
    // Both texts are joined into one string, so a single comparison covers the text while editing,
    // the text after Enter, and the value.
    return qMakePair(whileEditing + QStringLiteral(" | ") + box->text(), box->value());
}

} // namespace

void TestFontScaling::typingReadsAsInTheCLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("cursor"); // -1: over the selected text
    QTest::addColumn<QString>("keys");
    struct Case {
        const char* name;
        double start;
        int cursor;
        const char* keys;
    };
    const Case cases[] = {
        {"decimals", 18, -1, "25.5"},
        {"two decimals", 18, -1, "31.25"},
        {"a third decimal", 18, -1, "80.001"},
        {"a leading point", 18, -1, ".5"},
        {"below the range", 18, -1, "2.5"},
        {"above the range", 18, -1, "99"},
        {"the suffix typed too", 18, -1, "25.5 м"},
        {"emptied", 18, -1, "\b"},
        {"Backspace inside", 9.5, 3, "\b"},
        {"Backspace over the point", 9.5, 2, "\b"},
        {"Delete of the point", 9.5, 1, "\x7f"},
        {"a point on the point", 9.5, 1, "."},
        {"a digit in front", 9.5, 0, "1"},
        {"a digit replaced", 18, 3, "\x7f" "5"},
        {"into the suffix", 18, 7, "\b\b"},
        {"the number rewritten", 18, 0, "\x05\b\b\b\b\b\b\b" "45.75"},
        {"a sign", 18, -1, "-3"},
        {"undone", 18, -1, "25.5\x1a"},
    };
    // Eighteen cases in four locales give 72 rows.
    for (const char* locale : {"C", "ru_RU", "en_US", "de_DE"})
        for (const Case& c : cases)
            QTest::addRow("%s, %s", c.name, locale) << QString::fromLatin1(locale) << c.start << c.cursor
                                                    << QString::fromUtf8(c.keys);
}

// Whatever the locale, typing and editing go as in a plain spin box of the
// C locale, and a comma does what the full stop does there.
void TestFontScaling::typingReadsAsInTheCLocale()
{
    QFETCH(QString, locale);
    QFETCH(double, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    // The reference is a plain spin box pinned to the C locale, so its results define what every
    // tested box must reproduce.
    QDoubleSpinBox reference;
    reference.setLocale(QLocale::c());
    const QPair<QString, double> expected = afterKeys(&reference, start, cursor, keys);

    const DefaultLocale defaultLocale(locale);
    FontScalableSpinBox box(nullptr);
    // Separate boxes are used because afterKeys leaves a box edited and shown.
    FontScalableSpinBox commaBox(nullptr);
    QCOMPARE(afterKeys(&box, start, cursor, keys), expected);
    QString withComma = keys;
    // Every full stop becomes a comma, and the comma version must still give the reference's
    // result from typing full stops.
    withComma.replace('.', ',');
    QCOMPARE(afterKeys(&commaBox, start, cursor, withComma), expected);
}

// As Qt reads a text it did not type, in any locale.
void TestFontScaling::textWithACommaReads()
{
    const DefaultLocale defaultLocale(QStringLiteral("ru_RU"));
    FontScalableSpinBox box(nullptr);
    box.setSuffix(QStringLiteral(" м"));
    box.setRange(4, 80);
    QCOMPARE(box.valueFromText(QStringLiteral("25,5 м")), 25.5);
    QCOMPARE(box.valueFromText(QStringLiteral("25.5 м")), 25.5);
    // 2.5 lies below the range, so the value comes back clamped to the minimum of 4.
    QCOMPARE(box.valueFromText(QStringLiteral("2,5 м")), 4.0);
}

void TestFontScaling::notANumberIsRefused_data()
{
    QTest::addColumn<QString>("pasted");
    // "1e999" overflows a double, which makes it an infinity.
    for (const char* text : {"nan", "NaN", "inf", "-inf", "+inf", "infinity", "nan м", "1e999"})
        QTest::newRow(text) << QString::fromUtf8(text);
}

// QLocale reads these as numbers; a paste of one leaves the box as it was.
void TestFontScaling::notANumberIsRefused()
{
    QFETCH(QString, pasted);
    FontScalableSpinBox box(nullptr);
    const QPair<QString, double> after = afterKeys(&box, 18, -1, QChar(0x16) + pasted + QChar(0x16));
    // Both the text while editing and the text after Enter must still read as the starting value,
    // and the value must stay 18.
    QCOMPARE(after, qMakePair(QStringLiteral("18.00 м | 18.00 м"), 18.0));
}

// QTEST_MAIN creates the application object the widgets need and runs every private slot.
QTEST_MAIN(TestFontScaling)
#include "tst_fontscaling.moc"
