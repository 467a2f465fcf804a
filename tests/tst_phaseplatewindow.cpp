/*
 * Qt Test suite for the phase-plate window. Some tests build the generated form alone on a plain
 * QMainWindow and check its object tree, layouts, size policies, fonts and texts as the form sets
 * them. One test checks the free function intensityBarValue. The rest run a real PhasePlateWindow
 * over a DiffractionModel and a TitleWindow through OpenWindow, which can prepare the model before
 * the window is built and then drives the window by clicking radio buttons found by object name.
 * Results are read from the model's public fields, the progress bar, and the SpiralGraph's stored
 * points and rendered pixels. cleanup deletes any phase-plate window still shown after each run,
 * so a failed row cannot hand its window to the next one.
 */
#include "../windows/ui_phaseplatewindow.h"

#include "amplitudeplatewindow.h"
#include "diffractionmodel.h"
#include "phaseplatewindow.h"
#include "spiralgraph.h"
#include "titlewindow.h"
#include "units.h"
#include "wavelengthcolor.h"

#include <QtTest>

#include <memory>

// Registers std::optional<int> as a metatype, so barValue_data can use it as a column type and
// barValue can QFETCH it.
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Finds a descendant of window by object name and type, searching recursively. A missing or
// mistyped child ends the whole run with qFatal instead of returning null, so callers use the
// result without checking it.
template<typename T>
T* child(QWidget* window, const char* name)
{
    T* object = window->findChild<T*>(QLatin1String(name));
    if (!object)
        qFatal("no %s", name);
    return object;
}

// Only visible top-level PhasePlateWindows are collected. A window already hidden by a button
// click but not yet deleted is skipped.
QList<PhasePlateWindow*> openPhasePlateWindows()
{
    QList<PhasePlateWindow*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<PhasePlateWindow*>(widget); window && window->isVisible())
            windows.append(window);
    return windows;
}

// Counts visible top-level windows of any class. bothButtonsLeaveToTitle expects 2 while the title
// and plate windows are both shown, and 1 after leaving.
int visibleTopLevelWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        count += widget->isVisible() && widget->isWindow();
    return count;
}

// Red must exceed green by more than 40, with green and blue equal. For example, (200,30,30)
// matches, while (200,30,40) and a grey such as (128,128,128) do not.
bool isMarkRed(QRgb pixel)
{
    return qRed(pixel) > qGreen(pixel) + 40 && qGreen(pixel) == qBlue(pixel);
}

// The height of the red mark's line in the vector diagram, -1 without one:
// a line at integer y covers the rows on both sides of it equally.
int markLine(SpiralGraph* spiral)
{
    // Renders the widget into an image, so the test reads pixels as painted rather than the
    // widget's stored data.
    const QImage image = spiral->grab().toImage();
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Scans every row of one column, seven pixels left of the centre, and records the first
        // and last red rows.
        if (isMarkRed(image.pixel(spiral->width() / 2 - 7, y))) {
            if (first < 0)
                first = y;
            last = y;
        }
    }
    // Takes the midpoint, rounded up. Rows 9 and 10 give (9+10+1)/2 = 10, and a single row 10
    // gives (10+10+1)/2 = 10. A line drawn at y=10 that colours rows 9 and 10 is therefore
    // reported as 10.
    return first < 0 ? -1 : (first + last + 1) / 2;
}

// The window as a test drives it: its model, and its title window beneath.
struct OpenWindow
{
    DiffractionModel model;
    TitleWindow title;
    // Declared last, so it is destroyed first, while the model and title window whose addresses it
    // was given still exist.
    std::unique_ptr<PhasePlateWindow> window;

    // before runs ahead of the window's construction, so the window starts from the prepared model
    // state. The default empty function skips this step.
    explicit OpenWindow(const std::function<void(DiffractionModel&)>& before = {})
    {
        if (before)
            before(model);
        window.reset(new PhasePlateWindow(&model, &title));
        window->resize(1280, 800);
        window->show();
        // Waits until the window is exposed, so the later clicks, geometry reads and grabs act on
        // a mapped window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    QProgressBar* bar() { return child<QProgressBar>(window.get(), "progressBar_intensity"); }
    SpiralGraph* spiral() { return child<SpiralGraph>(window.get(), "widget_spiralGraph"); }
    // Changes the plate with a real mouse click rather than setChecked, so the window reacts to
    // the same signal a user would send.
    void choose(const char* radio) { QTest::mouseClick(child<QRadioButton>(window.get(), radio), Qt::LeftButton); }
};

} // namespace

class TestPhasePlateWindow : public QObject
{
    Q_OBJECT

private slots:
    void formObjectsInOrder();
    void formLayouts();
    void formLooks();
    void formTexts();
    void barValue_data();
    void barValue();
    void opensOnSixZonesWithHalfWavePlate();
    void plateIntensities_data();
    void plateIntensities();
    void halfWaveDrawnToTheLensScale();
    void barStyleInLightColour();
    void barKeepsItsCell();
    void bothButtonsLeaveToTitle_data();
    void bothButtonsLeaveToTitle();
    void paintsAtAnySize();
    void cleanup();
};

// QtTest calls this after each test function and after each data row, whether the row passed or
// failed.
void TestPhasePlateWindow::cleanup()
{
    // A failed row must not leave its window to the next.
    qDeleteAll(openPhasePlateWindows());
}

// Builds only the form, with no PhasePlateWindow logic, so every value checked here is the form's
// own default.
void TestPhasePlateWindow::formObjectsInOrder()
{
    QMainWindow window;
    Ui::PhasePlateWindow ui;
    ui.setupUi(&window);
    QCOMPARE(window.objectName(), QString("PhasePlateWindow"));
    QCOMPARE(window.size(), QSize(1024, 768));
    QCOMPARE(window.centralWidget(), ui.centralwidget);

    const QStringList expected = {
        "centralwidget:QWidget", "gridLayout:QGridLayout", "frame_3:QFrame",
        "gridLayout_2:QGridLayout", "frame:QFrame", "verticalLayout:QVBoxLayout", "frame_5:QFrame",
        "horizontalLayout:QHBoxLayout", "widget_schemeGraph:SchemeGraph", "frame_4:QFrame",
        "horizontalLayout_2:QHBoxLayout", "widget_zonesGraph:ZonesGraph", "frame_7:QFrame",
        "verticalLayout_3:QVBoxLayout", "label_3:FontScalableLabel",
        "progressBar_intensity:QProgressBar", "label_2:FontScalableLabel", "frame_8:QFrame",
        "horizontalLayout_3:QHBoxLayout", "frame_9:QFrame", "verticalLayout_4:QVBoxLayout",
        "radioButton_simplePlate:QRadioButton", "radioButton_stagingPlate:QRadioButton",
        "radioButton_lensPlate:QRadioButton", "radioButton_flatLensPlate:QRadioButton",
        "frame_10:QFrame", "verticalLayout_5:QVBoxLayout", "label_4:FontScalableLabel",
        "label_5:FontScalableLabel", "label_6:FontScalableLabel", "label_7:FontScalableLabel",
        "frame_2:QFrame", "verticalLayout_2:QVBoxLayout", "label_8:FontScalableLabel",
        "widget_spiralGraph:SpiralGraph", "widget:QWidget", "horizontalLayout_4:QHBoxLayout",
        "pushButton_Back:FontScalablePushButton", "label:FontScalableLabel",
        "pushButton_Next:FontScalablePushButton",
    };
    QStringList names;
    for (const QString& entry : expected)
        names.append(entry.section(':', 0, 0));
    // Depth first in creation order: the order in which the form builds them.
    QStringList found;
    for (QObject* object : window.findChildren<QObject*>())
        if (names.contains(object->objectName()))
            found.append(object->objectName() + ':' + object->metaObject()->className());
    QCOMPARE(found, expected);
    // Spacers are layout items, not QObjects, so findChildren cannot see them. They are checked by
    // their index in the layout instead: index 2 of verticalLayout_3, and indexes 1 and 3 of
    // horizontalLayout_4.
    QCOMPARE(ui.verticalLayout_3->itemAt(2)->spacerItem(), ui.verticalSpacer);
    QCOMPARE(ui.horizontalLayout_4->itemAt(1)->spacerItem(), ui.horizontalSpacer);
    QCOMPARE(ui.horizontalLayout_4->itemAt(3)->spacerItem(), ui.horizontalSpacer_2);

    // The form starts the bar at 24 within 0..100. The running window overwrites this value, as
    // plateIntensities shows.
    QCOMPARE(ui.progressBar_intensity->value(), 24);
    QCOMPARE(ui.progressBar_intensity->minimum(), 0);
    QCOMPARE(ui.progressBar_intensity->maximum(), 100);
    QVERIFY(ui.radioButton_simplePlate->isChecked());
    QVERIFY(!ui.radioButton_stagingPlate->isChecked());
    QVERIFY(!ui.radioButton_lensPlate->isChecked());
    QVERIFY(!ui.radioButton_flatLensPlate->isChecked());
    // One parent frame: checking another button unchecks the first.
    ui.radioButton_lensPlate->setChecked(true);
    QVERIFY(!ui.radioButton_simplePlate->isChecked());
}

void TestPhasePlateWindow::formLayouts()
{
    QMainWindow window;
    Ui::PhasePlateWindow ui;
    ui.setupUi(&window);

    QCOMPARE(ui.gridLayout_2->horizontalSpacing(), 6);
    QCOMPARE(ui.gridLayout_2->verticalSpacing(), 10);
    QCOMPARE(ui.gridLayout_2->columnStretch(0), 2);
    QCOMPARE(ui.gridLayout_2->columnStretch(1), 1);
    int row, column, rowSpan, columnSpan;
    // getItemPosition fills in the row, column and spans of the item at the given index. ui.widget
    // must span both columns of row 0.
    ui.gridLayout_2->getItemPosition(ui.gridLayout_2->indexOf(ui.widget), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({0, 0, 1, 2}));
    // frame_2 occupies only row 1, column 1, the column whose stretch is 1 against column 0's 2.
    ui.gridLayout_2->getItemPosition(ui.gridLayout_2->indexOf(ui.frame_2), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({1, 1, 1, 1}));
    ui.gridLayout->getItemPosition(ui.gridLayout->indexOf(ui.frame_3), &row, &column, &rowSpan, &columnSpan);
    QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({0, 0, 1, 2}));

    const QMargins none(0, 0, 0, 0);
    // All eight layouts must have zero margins. The failure message names the layout that does
    // not.
    for (QLayout* layout : {static_cast<QLayout*>(ui.gridLayout_2), static_cast<QLayout*>(ui.verticalLayout),
                            static_cast<QLayout*>(ui.horizontalLayout), static_cast<QLayout*>(ui.horizontalLayout_2),
                            static_cast<QLayout*>(ui.verticalLayout_4), static_cast<QLayout*>(ui.verticalLayout_5),
                            static_cast<QLayout*>(ui.verticalLayout_2), static_cast<QLayout*>(ui.horizontalLayout_4)})
        QVERIFY2(layout->contentsMargins() == none, qPrintable(layout->objectName()));
    for (QLayout* layout : {static_cast<QLayout*>(ui.horizontalLayout), static_cast<QLayout*>(ui.horizontalLayout_2),
                            static_cast<QLayout*>(ui.verticalLayout_2), static_cast<QLayout*>(ui.horizontalLayout_4)})
        QVERIFY2(layout->spacing() == 0, qPrintable(layout->objectName()));
    QCOMPARE(ui.horizontalLayout_3->spacing(), 6);
    // Only the left, right and bottom margins are compared. The top margin is left unchecked.
    const QMargins bar = ui.horizontalLayout_3->contentsMargins();
    QCOMPARE(QVector<int>({bar.left(), bar.right(), bar.bottom()}), QVector<int>({0, 0, 6}));

    QCOMPARE(ui.horizontalLayout_2->stretch(0), 0);
    QCOMPARE(ui.horizontalLayout_2->stretch(1), 3);
    QCOMPARE(ui.horizontalLayout_2->itemAt(1)->alignment(), Qt::AlignTop);
    QCOMPARE(ui.horizontalLayout_4->itemAt(0)->alignment(), Qt::AlignLeft);
    // In the bottom row, item 0 (Back) aligns left and item 2 (the title label) is centred. Items
    // 1 and 3 are the spacers checked earlier.
    QCOMPARE(ui.horizontalLayout_4->itemAt(2)->alignment(), Qt::AlignCenter);

    // The vertical spacer grows only vertically, and both horizontal spacers grow only
    // horizontally, pushing the buttons to the sides.
    QCOMPARE(ui.verticalSpacer->sizeHint(), QSize(20, 20));
    QCOMPARE(ui.verticalSpacer->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(ui.verticalSpacer->sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    for (QSpacerItem* spacer : {ui.horizontalSpacer, ui.horizontalSpacer_2}) {
        QCOMPARE(spacer->sizeHint(), QSize(40, 20));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }
}

void TestPhasePlateWindow::formLooks()
{
    QMainWindow window;
    Ui::PhasePlateWindow ui;
    ui.setupUi(&window);

    using P = QSizePolicy;
    const QList<std::tuple<QWidget*, P::Policy, P::Policy, int>> policies = {
        {ui.widget_schemeGraph, P::MinimumExpanding, P::Expanding, 0},
        {ui.frame_4, P::Preferred, P::Minimum, 0},
        {ui.widget_zonesGraph, P::Preferred, P::Preferred, 2},
        {ui.progressBar_intensity, P::Preferred, P::Fixed, 0},
        {ui.label_2, P::Preferred, P::Fixed, 0},
        {ui.frame_9, P::Fixed, P::Preferred, 0},
        {ui.radioButton_simplePlate, P::Fixed, P::Fixed, 0},
        {ui.radioButton_stagingPlate, P::Fixed, P::Fixed, 0},
        {ui.radioButton_lensPlate, P::Fixed, P::Fixed, 0},
        {ui.radioButton_flatLensPlate, P::Fixed, P::Fixed, 0},
        {ui.frame_2, P::Preferred, P::Preferred, 0},
        {ui.label_8, P::Preferred, P::Fixed, 0},
        {ui.widget_spiralGraph, P::MinimumExpanding, P::Preferred, 0},
        {ui.widget, P::Preferred, P::Fixed, 0},
        {ui.pushButton_Back, P::Preferred, P::Expanding, 0},
        {ui.pushButton_Next, P::Preferred, P::Expanding, 0},
    };
    // Each widget's two policies must match its row. Horizontal stretch is 2 only for
    // widget_zonesGraph, and vertical stretch is 0 for every widget listed.
    for (const auto& [widget, horizontal, vertical, stretch] : policies) {
        const P policy = widget->sizePolicy();
        QVERIFY2(policy.horizontalPolicy() == horizontal && policy.verticalPolicy() == vertical
                     && policy.horizontalStretch() == stretch && policy.verticalStretch() == 0,
                 qPrintable(widget->objectName()));
    }

    for (QFrame* frame : {ui.frame_5, ui.frame_2})
        QVERIFY(frame->frameShape() == QFrame::StyledPanel && frame->frameShadow() == QFrame::Raised);
    // These frames draw no border. Only frame_5 and frame_2 use a styled panel.
    for (QFrame* frame : {ui.frame_3, ui.frame, ui.frame_4, ui.frame_7, ui.frame_8, ui.frame_9, ui.frame_10})
        QVERIFY2(frame->frameShape() == QFrame::NoFrame && frame->frameShadow() == QFrame::Raised,
                 qPrintable(frame->objectName()));

    struct Look { QWidget* widget; int points; bool bold; bool underline; };
    const QList<Look> fonts = {
        {ui.label_3, 16, true, false}, {ui.label_2, 16, true, false},
        {ui.radioButton_simplePlate, 16, false, false}, {ui.radioButton_flatLensPlate, 16, false, false},
        {ui.label_4, 16, false, false}, {ui.label_7, 16, false, false}, {ui.label_8, 16, false, false},
        {ui.pushButton_Back, 14, true, false}, {ui.pushButton_Next, 14, true, false},
        {ui.label, 22, true, true},
    };
    // All the listed widgets use Arial. They differ in point size, boldness, and underline, which
    // only the title label has.
    for (const Look& look : fonts) {
        const QFont font = look.widget->font();
        QVERIFY2(font.family() == "Arial" && font.pointSize() == look.points && font.bold() == look.bold
                     && font.underline() == look.underline,
                 qPrintable(look.widget->objectName()));
    }

    // 16777215 is Qt's widget size maximum, so only the label's height is limited, to 50.
    // barKeepsItsCell relies on that limit.
    QCOMPARE(ui.label->maximumSize(), QSize(16777215, 50));
    QCOMPARE(ui.pushButton_Back->minimumSize(), QSize(0, 0));
    QCOMPARE(ui.label->alignment(), Qt::AlignCenter);
    QCOMPARE(ui.label_8->alignment(), Qt::AlignCenter);
    QCOMPARE(ui.label_8->styleSheet(), QString("padding-bottom:6;\n"));
    const QString buttonSheet =
        "background-color:white;\npadding-top:5%;\npadding-bottom:5%;\npadding-left:5%;\npadding-right:5%";
    QCOMPARE(ui.pushButton_Back->styleSheet(), buttonSheet);
    QCOMPARE(ui.pushButton_Next->styleSheet(), buttonSheet);
    // Back is the default button without being autoDefault, and neither button is flat.
    QVERIFY(!ui.pushButton_Back->autoDefault() && ui.pushButton_Back->isDefault() && !ui.pushButton_Back->isFlat());
    QVERIFY(!ui.pushButton_Next->isFlat());
}

void TestPhasePlateWindow::formTexts()
{
    QMainWindow window;
    Ui::PhasePlateWindow ui;
    ui.setupUi(&window);

    QCOMPARE(window.windowTitle(), QString("MainWindow"));
    QCOMPARE(ui.label_3->text(), QString("Интенсивность в точке наблюдения"));
    QCOMPARE(ui.label_2->text(), QString("Тип фазовой пластинки:"));
    // The radio buttons carry no text. Their captions are the separate labels label_4 to label_7.
    for (QRadioButton* radio : {ui.radioButton_simplePlate, ui.radioButton_stagingPlate, ui.radioButton_lensPlate,
                                ui.radioButton_flatLensPlate})
        QVERIFY(radio->text().isEmpty());
    QCOMPARE(ui.label_4->text(), QString("Полуволновая"));
    QCOMPARE(ui.label_5->text(), QString("Ступенчатая"));
    QCOMPARE(ui.label_6->text(), QString("Плоско-выпуклая линза"));
    QCOMPARE(ui.label_7->text(), QString("Плоская линза Френеля"));
    QCOMPARE(ui.label_8->text(), QString("Амплитуда на оси"));
    QCOMPARE(ui.pushButton_Back->text(), QString("Выход"));
    QCOMPARE(ui.label->text(), QString("Фазовая пластинка"));
    QCOMPARE(ui.pushButton_Next->text(), QString("В начало"));
}

void TestPhasePlateWindow::barValue_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<std::optional<int>>("value");

    // Values inside 0..100 are truncated toward zero, not rounded, and values slightly outside the
    // range map to the nearer end. 150, -5, huge values, NaN and both infinities give no value at
    // all.
    QTest::newRow("truncated, not rounded") << 99.9 << std::optional<int>(99);
    QTest::newRow("full") << 100.0 << std::optional<int>(100);
    QTest::newRow("just over full") << 100.7 << std::optional<int>(100);
    QTest::newRow("zero") << 0.0 << std::optional<int>(0);
    QTest::newRow("small negative truncates to 0") << -0.5 << std::optional<int>(0);
    QTest::newRow("over") << 150.0 << std::optional<int>();
    QTest::newRow("under") << -5.0 << std::optional<int>();
    QTest::newRow("huge") << 1e300 << std::optional<int>();
    QTest::newRow("NaN") << qQNaN() << std::optional<int>();
    QTest::newRow("infinity") << qInf() << std::optional<int>();
    QTest::newRow("minus infinity") << -qInf() << std::optional<int>();
}

void TestPhasePlateWindow::barValue()
{
    QFETCH(double, percent);
    QFETCH(std::optional<int>, value);
    // QCOMPARE on optionals also fails when one side is empty and the other is not.
    QCOMPARE(intensityBarValue(percent), value);
}

void TestPhasePlateWindow::opensOnSixZonesWithHalfWavePlate()
{
    // As another demonstration may leave it.
    const double waveLength = 600 * nmToCm;
    const double holeRadius = 0.25;
    // Puts the model in a state unlike the window's own start: amplitude-plate mode, the flat-lens
    // plate and an arbitrary distance.
    OpenWindow open([&](DiffractionModel& model) {
        model.setWaveLength(waveLength);
        model.setHoleRadius(holeRadius);
        model.setDistance(1234);
        model.m_amplitudePlateMode = true;
        model.m_plateType = FlatLensPlate;
    });
    DiffractionModel& model = open.model;

    // Wavelength and hole radius survive the window's construction. The distance, modes and plate
    // type do not.
    QCOMPARE(model.waveLength(), waveLength);
    QCOMPARE(model.holeRadius(), holeRadius);
    // The distance is reset to distanceForZone(5), at which zoneCount(-1) reports 6 zones.
    QCOMPARE(model.distance(), model.distanceForZone(5));
    QCOMPARE(model.zoneCount(-1), 6);
    QVERIFY(model.m_phasePlateMode);
    QVERIFY(!model.m_amplitudePlateMode);
    QCOMPARE(model.m_plateType, int(SimplePlate));
    QVERIFY(child<QRadioButton>(open.window.get(), "radioButton_simplePlate")->isChecked());

    // The diagram holds the half-wave plate's points, not the lens's.
    QVector<double> xs, ys;
    // Recomputes the points from the model's current state. Equality shows the graph was given the
    // selected plate's points and a pointer to this same model.
    model.computeSpiral(xs, ys);
    QCOMPARE(open.spiral()->m_xs, xs);
    QCOMPARE(open.spiral()->m_ys, ys);
    QCOMPARE(open.spiral()->m_model, &model);
}

void TestPhasePlateWindow::plateIntensities_data()
{
    QTest::addColumn<QByteArray>("radio");
    QTest::addColumn<int>("plate");
    QTest::addColumn<bool>("afterAmplitudePlate");
    QTest::addColumn<int>("bar");
    // Both lens plates fill the bar to 100, while the stepped and half-wave plates show 40.
    QTest::newRow("lens") << QByteArray("radioButton_lensPlate") << int(LensPlate) << false << 100;
    QTest::newRow("flat Fresnel lens") << QByteArray("radioButton_flatLensPlate") << int(FlatLensPlate) << false
                                       << 100;
    // 40.32 % of the lens.
    QTest::newRow("stepped") << QByteArray("radioButton_stagingPlate") << int(StagingPlate) << false << 40;
    QTest::newRow("half-wave") << QByteArray("radioButton_simplePlate") << int(SimplePlate) << false << 40;
    // Its 4.25 mm hole gives 40.51 %, which rounding would show as 41.
    QTest::newRow("stepped after the amplitude plate")
        << QByteArray("radioButton_stagingPlate") << int(StagingPlate) << true << 40;
    QTest::newRow("half-wave after the amplitude plate")
        << QByteArray("radioButton_simplePlate") << int(SimplePlate) << true << 40;
}

void TestPhasePlateWindow::plateIntensities()
{
    QFETCH(QByteArray, radio);
    QFETCH(int, plate);
    QFETCH(bool, afterAmplitudePlate);
    QFETCH(int, bar);

    // When set, an AmplitudePlateWindow is built on the model and destroyed at the end of the if,
    // before the phase-plate window exists. The model keeps whatever that window left in it.
    OpenWindow open([afterAmplitudePlate](DiffractionModel& model) {
        if (afterAmplitudePlate)
            AmplitudePlateWindow amplitudePlate(&model, nullptr);
    });
    // From the lens, so that each row changes the plate.
    open.choose("radioButton_lensPlate");
    open.choose(radio.constData());
    QCOMPARE(open.model.m_plateType, plate);
    QVERIFY(child<QRadioButton>(open.window.get(), radio.constData())->isChecked());
    // The bar holds the truncated percentage, which is why the 40.51 case named in the data still
    // shows 40.
    QCOMPARE(open.bar()->value(), bar);
    // The lens was looked at for the ratio only.
    QVector<double> xs, ys;
    open.model.computeSpiral(xs, ys);
    // Only the y values are compared. They match the selected plate's points, not those of the
    // lens used for the ratio.
    QCOMPARE(open.spiral()->m_ys, ys);
}

void TestPhasePlateWindow::halfWaveDrawnToTheLensScale()
{
    OpenWindow open;
    open.choose("radioButton_lensPlate");
    // The lens's last y value is the amplitude its resultant reaches. It sets the scale the
    // half-wave plate is later drawn to.
    const double lensAmplitude = open.spiral()->m_ys.last();
    open.choose("radioButton_simplePlate");
    // Below 100 confirms the plate really changed from the lens.
    QVERIFY(open.bar()->value() < 100);

    SpiralGraph* spiral = open.spiral();
    const int h = spiral->height();
    // With the fixed lens scale, the mark sits about one percent of the height plus 20 pixels
    // below the top edge, well away from the base line.
    QCOMPARE(markLine(spiral), (h - int(0.99 * h)) + 20);

    // The resultant's middle lies where the lens's scale puts it.
    const SpiralFrame frame = spiralFrame({}, {}, lensAmplitude, spiral->width(), h, false, true);
    const QPoint tip = spiralOffset(spiral->m_xs.last(), spiral->m_ys.last(), frame.fullScale, frame.side);
    const QImage image = spiral->grab().toImage();
    const QColor light = waveLengthToColor(waveLengthInNm(open.model.waveLength()));
    // Halving the tip offset from the base point gives the resultant's midpoint. That pixel must
    // be painted in the light colour for the model's wavelength.
    QCOMPARE(QColor(image.pixel(frame.centreX + tip.x() / 2, frame.baseY - tip.y() / 2)), light);
    // The resultant must end more than 20 pixels short of the frame's side.
    QVERIFY(tip.y() < frame.side - 20);
}

void TestPhasePlateWindow::barStyleInLightColour()
{
    OpenWindow open([](DiffractionModel& model) { model.setWaveLength(600 * nmToCm); });
    const QColor c = waveLengthToColor(600);
    // The chunk takes the colour of the 600 nm light, followed by the bar's fixed frame style.
    const QString sheet = QString("QProgressBar::chunk {background-color:rgb(%1,%2,%3);}").arg(c.red()).arg(c.green()).arg(c.blue())
        + "QProgressBar {border: 2px solid grey;border-radius: 2px;text-align: center;background: #eeeeee;}";
    QCOMPARE(open.bar()->styleSheet(), sheet);
    open.choose("radioButton_stagingPlate");
    // Switching plates changes the bar's value but not its style sheet.
    QCOMPARE(open.bar()->styleSheet(), sheet);
}

void TestPhasePlateWindow::barKeepsItsCell()
{
    OpenWindow open;
    // Lets the pending layout settle, so the measured cell is the laid-out one.
    QApplication::processEvents();
    const QRect cell = open.bar()->geometry();
    for (const char* radio : {"radioButton_lensPlate", "radioButton_stagingPlate", "radioButton_lensPlate",
                              "radioButton_flatLensPlate", "radioButton_simplePlate"}) {
        open.choose(radio);
        QApplication::processEvents();
        // Each plate change, including a return to the lens, must leave the bar's geometry exactly
        // as it was.
        QCOMPARE(open.bar()->geometry(), cell);
    }
    // The bar must be taller than six pixels.
    QVERIFY(cell.height() > 6);
    // The bar and the plate choice stay at the top of their cell.
    auto* frame7 = child<QFrame>(open.window.get(), "frame_7");
    QCOMPARE(frame7->y(), 0);
    // frame_7 keeps its preferred height, so the vertical spacer below it absorbs the extra space.
    QCOMPARE(frame7->height(), frame7->sizeHint().height());
    // The title label respects the 50-pixel height limit set by the form.
    QVERIFY(child<QLabel>(open.window.get(), "label")->height() <= 50);
}

void TestPhasePlateWindow::bothButtonsLeaveToTitle_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("Выход") << QByteArray("pushButton_Back");
    QTest::newRow("В начало") << QByteArray("pushButton_Next");
}

void TestPhasePlateWindow::bothButtonsLeaveToTitle()
{
    QFETCH(QByteArray, button);

    TitleWindow title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    // Opens the window through the title window's slot, called by name, the same path the
    // application uses.
    QMetaObject::invokeMethod(&title, "openPhasePlateWindow");
    QCOMPARE(openPhasePlateWindows().size(), 1);
    QPointer<PhasePlateWindow> window = openPhasePlateWindows().first();
    // The window opens full screen, with no parent, and is deleted when it closes. The title
    // window stays shown beside it.
    QVERIFY(window->isFullScreen());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(window->parent(), nullptr);
    QCOMPARE(visibleTopLevelWindows(), 2);

    SpiralGraph* spiral = child<SpiralGraph>(window, "widget_spiralGraph");
    const int h = spiral->height();
    // While the window is open, the mark line sits at the lens-scale position, as in
    // halfWaveDrawnToTheLensScale.
    QCOMPARE(markLine(spiral), (h - int(0.99 * h)) + 20);

    QTest::mouseClick(child<QPushButton>(window, button.constData()), Qt::LeftButton);
    // The click hides the window at once. The window object still exists, so spiral can still be
    // grabbed below.
    QVERIFY(!window->isVisible());
    // Back to automatic scaling: the mark drops to the base line, half of
    // it below the bottom edge.
    QVERIFY(markLine(spiral) > h - 3);

    // Deletion on close happens later, so the check polls until the QPointer becomes null.
    QTRY_VERIFY(window.isNull());
    QCOMPARE(visibleTopLevelWindows(), 1);
    QVERIFY(title.isVisible());
    // Nothing remains for cleanup to delete.
    QVERIFY(openPhasePlateWindows().isEmpty());
}

void TestPhasePlateWindow::paintsAtAnySize()
{
    OpenWindow open;
    // Includes a very small size and a very wide, short one, to check the window still paints at
    // extreme aspect ratios.
    for (const QSize& size : {QSize(1920, 1080), QSize(640, 480), QSize(200, 150), QSize(3000, 400)}) {
        open.window->resize(size);
        for (const char* radio : {"radioButton_stagingPlate", "radioButton_flatLensPlate"}) {
            open.choose(radio);
            // Each plate is rendered at each size. A null grab means the window could not be
            // rendered.
            QVERIFY(!open.window->grab().isNull());
        }
    }
}

// QTEST_MAIN creates the QApplication that the widgets need. The moc include is required because
// the Q_OBJECT test class is declared in this source file.
QTEST_MAIN(TestPhasePlateWindow)
#include "tst_phaseplatewindow.moc"
