#include "amplitudeplatewindow.h"
#include "diffractionmodel.h"
#include "titlewindow.h"
#include "units.h"
#include "wavelengthcolor.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include <memory>

namespace {

constexpr int zoneControls = 9;

// The window with its model and title window, shown at its form's size.
struct Fixture
{
    Fixture() : window(new AmplitudePlateWindow(&model, &title))
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
    }

    template <typename T> T* child(const QString& name) const
    {
        T* widget = window->findChild<T*>(name);
        if (!widget)
            qFatal("no child %s", qPrintable(name));
        return widget;
    }
    QCheckBox* zoneBox(int i) const { return child<QCheckBox>(QString("checkBox_Zone%1").arg(i)); }
    QLabel* zoneLabel(int i) const { return child<QLabel>(QString("label_zone%1").arg(i)); }
    QSlider* slider() const { return child<QSlider>("slider_WaveLength"); }
    QDoubleSpinBox* spin() const { return child<QDoubleSpinBox>("spin_WaveLength"); }
    QProgressBar* bar() const { return child<QProgressBar>("progressBar"); }
    QString intensityText() const { return child<QLabel>("label_intensity")->text(); }
    void click(const QString& button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    void clickZone(int i) const { QTest::mouseClick(zoneBox(i), Qt::LeftButton, {}, QPoint(5, 5)); }

    // Typed into the spin box and confirmed with Return, as a user would.
    void enterWaveLength(double nm) const
    {
        spin()->selectAll();
        QTest::keyClicks(spin(), QString::number(nm, 'f', 2));
        QTest::keyClick(spin(), Qt::Key_Return);
    }

    // The enabled zones, which must be the first ones with their labels.
    int enabledZones() const
    {
        int n = 0;
        while (n < zoneControls && zoneBox(n)->isEnabled())
            ++n;
        for (int i = 0; i < zoneControls; ++i)
            if (zoneBox(i)->isEnabled() != (i < n) || zoneLabel(i)->isEnabled() != (i < n))
                return -1;
        return n;
    }

    DiffractionModel model;
    TitleWindow title;
    std::unique_ptr<AmplitudePlateWindow> window;
};

} // namespace

class TestAmplitudePlateWindow : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void opening();
    void firstZoneAloneIsFourIo();
    void enabledZonesFollowWaveLength_data();
    void enabledZonesFollowWaveLength();
    void groupButtonsSetEveryBox();
    void waveLengthControlsOnlyMirror();
    void barIsHeldAndKeepsItsGeometry();
    void navigation();
};

void TestAmplitudePlateWindow::form()
{
    DiffractionModel model;
    TitleWindow title;
    AmplitudePlateWindow window(&model, &title);
    QCOMPARE(window.size(), QSize(1024, 768));
    QCOMPARE(window.windowTitle(), QString("MainWindow"));

    // The keyboard focus runs in the form's order of creation.
    QStringList focusChain;
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith("qt_"))
            focusChain << w->objectName();
    QStringList expected = {"slider_WaveLength", "spin_WaveLength",  "pushButton_Back",   "pushButton_Next",
                            "pushButton_closeAll", "pushButton_openAll", "pushButton_OpenOdd"};
    for (int i = 0; i < zoneControls; ++i)
        expected << QString("checkBox_Zone%1").arg(i);
    QCOMPARE(focusChain, expected);

    // Labels and buttons alike.
    const QList<QPair<QString, QString>> texts = {
        {"label", "Амплитудная пластинка"},
        {"label_2", "Амплитуда на оси"},
        {"label_8", "Зоны Френеля:"},
        {"label_WaveLength", "Длина волны:"},
        {"label_3", "<html><head/><body><p>Io - Интенсивность в отсутствии отверстия</p></body></html>"},
        {"label_zone0", "зона 1"},
        {"label_zone8", "зона 9"},
        {"pushButton_Back", "Выход"},
        {"pushButton_Next", "Вперед"},
        {"pushButton_closeAll", "Закрыть все"},
        {"pushButton_openAll", "Открыть все"},
        {"pushButton_OpenOdd", "Закрыть чётные"},
    };
    for (const auto& text : texts)
        QCOMPARE(window.findChild<QWidget*>(text.first)->property("text").toString(), text.second);
    QCOMPARE(window.findChild<QPushButton*>("pushButton_OpenOdd")->styleSheet(),
             QString("padding-top:8%;\npadding-bottom:8%;\npadding-left:8%;\npadding-right:8%;\n\n"));
    QVERIFY(window.findChild<QPushButton*>("pushButton_Back")->isDefault());
    QCOMPARE(window.findChild<QDoubleSpinBox*>("spin_WaveLength")->suffix(), QString(" нм"));

    auto* grid = window.findChild<QGridLayout*>("gridLayout");
    QCOMPARE(grid->columnStretch(0), 0);
    QCOMPARE(grid->columnStretch(1), 3);
    QCOMPARE(grid->columnStretch(2), 2);
    auto* middle = window.findChild<QBoxLayout*>("verticalLayout_5");
    QCOMPARE(middle->stretch(0), 1);
    QCOMPARE(middle->stretch(1), 1);
    QCOMPARE(middle->stretch(2), 16);
    auto* graphs = window.findChild<QBoxLayout*>("horizontalLayout_13");
    QCOMPARE(graphs->stretch(0), 2);
    QCOMPARE(graphs->stretch(1), 6);
    for (const char* row : {"horizontalLayout", "horizontalLayout_5", "horizontalLayout_10"})
        QCOMPARE(window.findChild<QBoxLayout*>(row)->contentsMargins().left(), 10);

    const QFont heading = window.findChild<QLabel*>("label")->font();
    QVERIFY(heading.bold() && heading.underline());
    QCOMPARE(heading.family(), QString("Arial"));
    const QFont waveLength = window.findChild<QLabel*>("label_WaveLength")->font();
    QVERIFY(waveLength.italic() && !waveLength.bold());
    QCOMPARE(window.findChild<QLabel*>("label")->maximumHeight(), 50);
}

void TestAmplitudePlateWindow::opening()
{
    Fixture f;
    QCOMPARE(f.slider()->minimum(), 410);
    QCOMPARE(f.slider()->maximum(), 650);
    QCOMPARE(f.slider()->value(), 495);
    QCOMPARE(f.spin()->minimum(), 410.0);
    QCOMPARE(f.spin()->maximum(), 650.0);
    QCOMPARE(f.spin()->text(), QString("495.00 нм"));
    QCOMPARE(f.enabledZones(), 7);
    for (int i = 0; i < zoneControls; ++i) {
        QVERIFY(f.zoneBox(i)->isChecked());
        QVERIFY(f.zoneBox(i)->text().isEmpty());
        QVERIFY(f.zoneLabel(i)->font().underline());
    }
    QVERIFY(!f.bar()->isTextVisible());
    const QColor green = waveLengthToColor(495);
    QCOMPARE(f.bar()->styleSheet(),
             QString("QProgressBar::chunk {background-color:rgb(%1,%2,%3);}"
                     "QProgressBar {border: 2px solid grey;border-radius: 2px;text-align: center;"
                     "background: #eeeeee;}")
                 .arg(green.red())
                 .arg(green.green())
                 .arg(green.blue()));

    QVERIFY(f.model.m_amplitudePlateMode);
    QVERIFY(!f.model.m_phasePlateMode);
    QCOMPARE(f.model.holeRadius(), 0.425);
    QCOMPARE(f.model.distance(), f.model.distanceForZone(6));
    // Seven zones open: close to the first zone's 4 Io, and a number.
    QVERIFY(f.intensityText().startsWith("Интенсивность на оси: "));
    QVERIFY(f.intensityText().endsWith(" Io"));
    QVERIFY(!f.intensityText().contains("nan", Qt::CaseInsensitive));
}

void TestAmplitudePlateWindow::firstZoneAloneIsFourIo()
{
    Fixture f;
    f.click("pushButton_closeAll");
    for (int i = 0; i < zoneControls; ++i)
        QVERIFY(!f.zoneLabel(i)->font().underline());
    QCOMPARE(f.intensityText(), QString("Интенсивность на оси: 0 Io"));
    QCOMPARE(f.bar()->value(), 0);

    f.clickZone(0);
    QVERIFY(f.zoneBox(0)->isChecked());
    QVERIFY(f.zoneLabel(0)->font().underline());
    QCOMPARE(f.intensityText(), QString("Интенсивность на оси: 4 Io"));
    QCOMPARE(f.bar()->value(), 4);
}

void TestAmplitudePlateWindow::enabledZonesFollowWaveLength_data()
{
    QTest::addColumn<double>("nm");
    QTest::addColumn<int>("zones");
    QTest::newRow("410") << 410.0 << 9;
    QTest::newRow("432") << 432.0 << 9;
    QTest::newRow("433 rest below 1 um") << 433.0 << 8;
    QTest::newRow("494") << 494.0 << 8;
    QTest::newRow("495 seven whole zones") << 495.0 << 7;
    QTest::newRow("577") << 577.0 << 7;
    QTest::newRow("578") << 578.0 << 6;
    QTest::newRow("650") << 650.0 << 6;
}

void TestAmplitudePlateWindow::enabledZonesFollowWaveLength()
{
    QFETCH(double, nm);
    QFETCH(int, zones);
    Fixture f;
    f.enterWaveLength(nm);
    QCOMPARE(f.spin()->value(), nm);
    QCOMPARE(f.slider()->value(), int(nm));
    QCOMPARE(f.model.waveLength(), nm * nmToCm);
    QCOMPARE(f.enabledZones(), zones);
    // The bar takes the colour of the new wavelength.
    QVERIFY(f.bar()->styleSheet().startsWith(
        QString("QProgressBar::chunk {background-color:rgb(%1,").arg(waveLengthToColor(unsigned(nm)).red())));
}

void TestAmplitudePlateWindow::groupButtonsSetEveryBox()
{
    Fixture f;
    QVERIFY(f.model.zoneFlags().size() > 7);

    f.click("pushButton_OpenOdd");
    for (int i = 0; i < zoneControls; ++i) {
        const bool odd = i % 2 == 0;
        QCOMPARE(f.zoneBox(i)->isChecked(), odd);
        QCOMPARE(f.zoneLabel(i)->font().underline(), odd);
        QCOMPARE(f.model.isZoneOpen(i), i < f.model.zoneFlags().size() && odd);
    }

    // Zone 8 lies outside the hole, its box disabled; its flag follows all the same.
    f.click("pushButton_openAll");
    QVERIFY(f.model.isZoneOpen(7));
    f.click("pushButton_closeAll");
    for (int i = 0; i < zoneControls; ++i) {
        QVERIFY(!f.zoneBox(i)->isChecked());
        QVERIFY(!f.model.isZoneOpen(i));
    }
    f.click("pushButton_openAll");
    for (int i = 0; i < zoneControls; ++i) {
        QVERIFY(f.zoneBox(i)->isChecked());
        QVERIFY(f.zoneLabel(i)->font().underline());
    }
}

void TestAmplitudePlateWindow::waveLengthControlsOnlyMirror()
{
    Fixture f;
    const QString before = f.intensityText();

    f.slider()->setFocus();
    QTest::keyClick(f.slider(), Qt::Key_PageDown);
    for (int i = 0; i < 52; ++i)
        QTest::keyClick(f.slider(), Qt::Key_Left);
    QCOMPARE(f.slider()->value(), 433);
    QCOMPARE(f.spin()->value(), 433.0);
    QCOMPARE(f.model.waveLength(), defaultWaveLength);
    QCOMPARE(f.enabledZones(), 7);
    QCOMPARE(f.intensityText(), before);

    // The next update, here a click on a zone box, brings the rest along.
    f.clickZone(1);
    QCOMPARE(f.model.waveLength(), 433 * nmToCm);
    QCOMPARE(f.enabledZones(), 8);
    QVERIFY(f.intensityText() != before);

    // The slider takes the spin box's value truncated.
    f.enterWaveLength(577.99);
    QCOMPARE(f.slider()->value(), 577);
    QCOMPARE(f.enabledZones(), 7);
}

void TestAmplitudePlateWindow::barIsHeldAndKeepsItsGeometry()
{
    Fixture f;
    f.window->resize(1920, 1080);
    QCoreApplication::processEvents();
    const QRect geometry = f.bar()->geometry();

    // The brightest the controls allow: the odd zones at 410 nm, 74.14 Io.
    f.enterWaveLength(410);
    f.click("pushButton_OpenOdd");
    QCOMPARE(f.intensityText(), QString("Интенсивность на оси: 74.14 Io"));
    QCOMPARE(f.bar()->value(), 82);
    const QImage image = f.bar()->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), waveLengthToColor(410));

    for (int i = 0; i < 40; ++i) {
        f.clickZone(i % 9);
        QCoreApplication::processEvents();
        QVERIFY(f.bar()->value() >= 0 && f.bar()->value() <= 100);
        QCOMPARE(f.bar()->geometry(), geometry);
    }
}

void TestAmplitudePlateWindow::navigation()
{
    TitleWindow title;
    title.show();
    QTest::mouseClick(title.findChild<QPushButton*>("pushButton_AmplitudePlate"), Qt::LeftButton);
    QPointer<AmplitudePlateWindow> window;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* plate = qobject_cast<AmplitudePlateWindow*>(w))
            window = plate;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window->parent());
    // Opening resets the title window's model into amplitude-plate mode.
    QVERIFY(title.model().m_amplitudePlateMode);
    QCOMPARE(title.model().holeRadius(), 0.425);

    QTest::mouseClick(window->findChild<QPushButton*>("pushButton_Back"), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QTRY_VERIFY(!window);
    QVERIFY(title.isVisible());

    QTest::mouseClick(title.findChild<QPushButton*>("pushButton_AmplitudePlate"), Qt::LeftButton);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* plate = qobject_cast<AmplitudePlateWindow*>(w))
            window = plate;
    QVERIFY(window);
    QTest::mouseClick(window->findChild<QPushButton*>("pushButton_Next"), Qt::LeftButton);
    QTRY_VERIFY(!window);
    // Whatever "Вперед" opened through the title window goes with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &title && w->isWindow() && w->isVisible() && w->testAttribute(Qt::WA_DeleteOnClose))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QTEST_MAIN(TestAmplitudePlateWindow)
#include "tst_amplitudeplatewindow.moc"
