/*
 * Tests the intensity graph window with QtTest, first as a bare generated form and then as a live
 * window over a DiffractionModel opened with a TitleWindow. BareForm builds only the Ui on a
 * hidden QMainWindow, which lets the tests check layout, texts, fonts and designer ranges before
 * the window changes them. Fixture owns a model, a title window and a heap window that deletes
 * itself on close, and finds controls by object name. Tests drive sliders, spin boxes, radio
 * buttons and zone buttons, then check the other control, the model in centimetres, and how often
 * the zones graph repaints as counted by PaintCounter. A direct-child QTimer of the window stands
 * for a pending throttled redraw, so show() waits it out before any test counts paints.
 */
#include "diffractionmodel.h"
#include "intensitygraphwindow.h"
#include "intensityplot.h"
#include "spinboxfield.h"
#include "titlewindow.h"
#include "units.h"
#include "typing.h"
#include "windowsupport.h"
#include "zonesgraph.h"
#include "../windows/ui_intensitygraphwindow.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QtTest>

namespace {

// Counts the paints of one widget: each refresh repaints the zones picture once.
class PaintCounter : public QObject
{
public:
    // The counter filters the widget's events before the widget sees them; each test declares it
    // after the fixture, so it is destroyed first and Qt drops it from the widget's filter list.
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    // Paint events seen since construction; tests compare it with 0, 1 or 2.
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A widget that is not yet exposed gets no Paint events, which is why tests create the
        // counter only after Fixture::show.
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false passes the event on, so counting never suppresses the real painting.
        return false;
    }
};

// The form alone, on a window that sets nothing and is never shown, so the
// font-scaling widgets keep their designed fonts.
struct BareForm {
    // Created but never shown, so no resize reaches the form's widgets.
    QMainWindow host;
    Ui::IntensityGraphWindow ui;
    // setupUi builds every child widget and layout of the generated form onto host; no
    // IntensityGraphWindow code runs, so the ranges and fonts seen here are the form's own.
    BareForm() { ui.setupUi(&host); }
    // Searches all descendants of host and returns null for an unknown name, which callers catch
    // with QVERIFY.
    QWidget* find(const QString& name) { return host.findChild<QWidget*>(name); }
};

// A window as the title window opens it, with handles on its controls.
struct Fixture {
    // Declared before window, so the model exists when the window's constructor takes its address,
    // and it outlives the delete in the destructor body.
    DiffractionModel model;
    TitleWindow title;
    IntensityGraphWindow* window;

    // The window is not shown here, so the redraw that construction queues stays pending until
    // show().
    Fixture() : window(new IntensityGraphWindow(&model, &title))
    {
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Deletes through the QPointer, which is already null if a closed window was removed by
    // DeferredDelete; deleting null does nothing, so a window is never deleted twice.
    ~Fixture() { delete pointer; }

    // qFatal aborts the whole run on a missing name, so a renamed control fails at once and not
    // later on a null pointer.
    template<class T> T* get(const char* name) const
    {
        T* const object = window->findChild<T*>(QLatin1String(name));
        if (!object)
            qFatal("no %s", name);
        return object;
    }
    QSlider* slider(const char* name) const { return get<QSlider>(name); }
    QDoubleSpinBox* spin(const char* name) const { return get<QDoubleSpinBox>(name); }
    QPushButton* button(int zones) const
    {
        // For example, zones 3 gives "pushButton_params3".
        return get<QPushButton>(qPrintable(QStringLiteral("pushButton_params%1").arg(zones)));
    }
    QTimer* pendingTimer() const
    {
        // Only direct children count, so timers inside nested widgets are ignored; the tests treat
        // such a timer as the window's pending redraw and expect one at most.
        const QList<QTimer*> timers = window->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        return timers.isEmpty() ? nullptr : timers.first();
    }
    int timerCount() const
    {
        // 0 means no redraw is pending; openingState and axisQuantityThrottled expect exactly 1
        // while one waits.
        return window->findChildren<QTimer*>(QString(), Qt::FindDirectChildrenOnly).size();
    }
    // Shown, settled, and with the opening redraws behind it.
    void show()
    {
        // A fixed size makes layouts and scaled fonts come out the same on every run.
        window->resize(1024, 768);
        window->show();
        // Before exposure no Paint events arrive, so the counts that follow would mean nothing.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // 120 ms outlasts the 50 ms redraw interval that openingState checks, so the redraw queued
        // by construction fires here.
        QTest::qWait(120);
        QVERIFY(!pendingTimer());
        // Paint whatever is still pending now, so that the paints a test
        // counts are the ones its own input caused.
        window->repaint();
    }
    // Typed over the selected number and confirmed with Enter.
    void type(QDoubleSpinBox* spin, const QString& text)
    {
        // With all text selected, the typed keys replace the current text instead of being
        // inserted into it.
        spin->selectAll();
        QTest::keyClicks(spin, text);
        // Enter finishes the edit, the moment the window redraws for a quantity that is not on the
        // plot's axis (see otherQuantityWaitsForEditingFinished).
        QTest::keyClick(spin, Qt::Key_Enter);
    }
    void setAxis(bool distance)
    {
        // true clicks the distance-axis radio and false the hole-radius one; click() sends a full
        // press and release, even on a button that is already checked.
        get<QRadioButton>(distance ? "radioButton_xDependance" : "radioButton_holeDependance")->click();
    }

    // Members are built in declaration order, so window is already set here; the pointer turns
    // null once the window is deleted.
    QPointer<IntensityGraphWindow> pointer{window};
};

// The centre of a horizontal slider's handle.
QPoint handleCentre(QSlider* slider)
{
    // QSlider's initStyleOption is protected, so the option is filled here field by field, the way
    // the slider fills it, and the style computes the same handle rectangle it paints.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.subControls = QStyle::SC_All;
    // The rectangle is in slider coordinates, the form QTest mouse calls expect when the slider is
    // their target.
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .center();
}

QString fontText(const QFont& font)
{
    // Bold, underlined 22 pt Arial gives "Arial 22 w75 underline"; weights use Qt's 0–99 scale, on
    // which 50 is normal and 75 bold.
    return QStringLiteral("%1 %2 w%3%4%5")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(font.weight())
        .arg(font.italic() ? " italic" : "")
        .arg(font.underline() ? " underline" : "");
}

} // namespace

// QtTest runs the private slots in declaration order; for a test with a _data slot, that slot
// fills the rows first and the test then runs once per row.
class TestIntensityGraphWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void formTree();
    void formTexts_data();
    void formTexts();
    void formFonts_data();
    void formFonts();
    void formLeavesRangesToTheWindow();

    void openingState();
    void openingResetsTheModel();
    void titleWindowOpensIt();
    void navigationCloses_data();
    void navigationCloses();

    void zoneButtonGivesItsZoneCount_data();
    void zoneButtonGivesItsZoneCount();
    void zoneButtonsFollowEveryChange_data();
    void zoneButtonsFollowEveryChange();
    void resetRestoresDefaults();

    void distanceMirroring();
    void radiusMirroring();
    void typedValues_data();
    void typedValues();
    void waveLengthMirroring();

    void axisQuantityThrottled_data();
    void axisQuantityThrottled();
    void otherQuantityWaitsForEditingFinished_data();
    void otherQuantityWaitsForEditingFinished();
    void otherSliderRedrawsOnRelease();

    void checkedRadioChangesNothing_data();
    void checkedRadioChangesNothing();
    void axisSwitchSwapsCaptions();
    void spinBoxArrowsStayVisible();
};

void TestIntensityGraphWindow::initTestCase()
{
    // Fusion gives the same slider handle rectangles and spin box arrows on every platform, so the
    // pixel-based checks do not depend on the host style.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void TestIntensityGraphWindow::formTree()
{
    // A bare form shows the designed geometry before IntensityGraphWindow changes anything.
    BareForm form;
    QMainWindow& host = form.host;
    const Ui::IntensityGraphWindow& ui = form.ui;

    QCOMPARE(host.objectName(), QStringLiteral("IntensityGraphWindow"));
    QCOMPARE(host.size(), QSize(1024, 768));
    QCOMPARE(host.styleSheet(), QStringLiteral("background-color: rgb(230, 230, 230);"));
    QCOMPARE(host.centralWidget(), ui.centralwidget);

    // Creation order is the focus order.
    const QStringList focusOrder = {
        "pushButton_Back", "pushButton_Next", "radioButton_xDependance", "radioButton_holeDependance",
        "slider_xDistance", "spin_xDistance", "slider_HoleRadius", "spin_HoleRadius",
        "slider_WaveLength", "spin_WaveLength", "pushButton_params1", "pushButton_params2",
        "pushButton_params3", "pushButton_params4", "pushButton_params5", "pushButton_paramsDefault"};
    QStringList chain;
    // Follows nextInFocusChain from Back, keeping widgets that take Tab focus and skipping Qt's
    // internal children, whose names start with "qt_" (such as a spin box's line edit), until as
    // many names as expected are collected.
    for (QWidget* w = ui.pushButton_Back; chain.size() < focusOrder.size(); w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith(QLatin1String("qt_")))
            chain << w->objectName();
    QCOMPARE(chain, focusOrder);

    // The raise order leaves the siblings in this stacking order.
    auto widgetChildren = [](QWidget* parent) {
        // children() lists the children in creation order, and raise() moves a widget to its end,
        // so this order reflects both creation and raising.
        QStringList names;
        for (QObject* child : parent->children())
            if (child->isWidgetType())
                names << child->objectName();
        return names;
    };
    QCOMPARE(widgetChildren(ui.centralwidget),
             QStringList({"frame", "frame_3", "frame_2", "frame_4", "frame_5"}));
    QCOMPARE(widgetChildren(ui.frame_4),
             QStringList({"label_2", "frame_6", "frame_7", "pushButton_paramsDefault"}));

    // Placement: cells and alignments that shape the window.
    QCOMPARE(ui.gridLayout->itemAtPosition(0, 2)->widget(), ui.frame_3);
    QCOMPARE(ui.gridLayout->itemAtPosition(1, 1)->widget(), ui.frame_5);
    QCOMPARE(ui.gridLayout->itemAtPosition(1, 0)->alignment(), Qt::AlignHCenter);
    QCOMPARE(ui.gridLayout->itemAtPosition(2, 0)->widget(), ui.frame);
    QCOMPARE(ui.gridLayout->itemAtPosition(2, 1)->widget(), ui.frame_4);
    QCOMPARE(ui.gridLayout->itemAtPosition(2, 1)->alignment(), Qt::AlignBottom);
    QCOMPARE(ui.gridLayout->itemAtPosition(2, 2)->widget(), ui.frame_2);
    QCOMPARE(ui.gridLayout_6->itemAtPosition(0, 0)->widget(), ui.label_2);
    QCOMPARE(ui.gridLayout_6->itemAtPosition(1, 0)->widget(), ui.frame_7);
    QCOMPARE(ui.gridLayout_6->itemAtPosition(1, 0)->alignment(), Qt::AlignBottom);
    QCOMPARE(ui.gridLayout_6->itemAtPosition(2, 0)->widget(), ui.frame_6);
    QCOMPARE(ui.gridLayout_6->itemAtPosition(3, 0)->widget(), ui.pushButton_paramsDefault);
    QCOMPARE(ui.horizontalLayout_4->itemAt(0)->alignment(), Qt::AlignLeft);
    QCOMPARE(ui.horizontalLayout_4->itemAt(2)->alignment(), Qt::AlignCenter);
    QCOMPARE(ui.horizontalLayout_5->count(), 6);
    // The sixth item must be a spacer, and its hint fixes how far the row's controls are pushed.
    QCOMPARE(ui.horizontalLayout_5->itemAt(5)->spacerItem()->sizeHint(), QSize(200, 20));
    QCOMPARE(ui.gridLayout_3->horizontalSpacing(), 0);
    QCOMPARE(ui.gridLayout_3->verticalSpacing(), 6);
    QCOMPARE(ui.verticalLayout->contentsMargins(), QMargins(6, 0, 6, 6));
    QCOMPARE(ui.horizontalLayout->spacing(), 15);

    // Sizes and policies that the layout depends on.
    QCOMPARE(ui.frame_4->sizePolicy().horizontalPolicy(), QSizePolicy::Ignored);
    // frame_4 ignores its size hint both ways, so the grid cell, not its contents, sets its size.
    QCOMPARE(ui.frame_4->sizePolicy().verticalPolicy(), QSizePolicy::Ignored);
    QCOMPARE(ui.frame_6->minimumSize(), QSize(0, 200));
    QCOMPARE(ui.frame_6->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    // 16777215 is QWIDGETSIZE_MAX, so only the label's height is capped, at 50.
    QCOMPARE(ui.label->maximumSize(), QSize(16777215, 50));
    QCOMPARE(ui.label_4->maximumSize(), QSize(500, 36));
    QCOMPARE(ui.label_holeRadius->sizePolicy().horizontalStretch(), 1);
    QCOMPARE(ui.widget_Graph->maximumSize(), QSize(16777215, 16000000));
    QCOMPARE(ui.pushButton_paramsDefault->minimumSize(), QSize(100, 0));
    QCOMPARE(ui.pushButton_params3->minimumSize(), QSize(30, 0));
    QCOMPARE(ui.spin_xDistance->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(ui.widget_2->sizePolicy().horizontalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(ui.spin_HoleRadius->styleSheet(), QStringLiteral("background-color: white;"));
    // The \n separators belong to the stored stylesheet text and must match it exactly.
    QCOMPARE(ui.pushButton_Next->styleSheet(),
             QStringLiteral("background-color:white;\npadding-top:5%;\npadding-bottom:5%;\n"
                            "padding-left:5%;\npadding-right:5%"));
    QVERIFY(ui.pushButton_Back->isDefault());
    QVERIFY(!ui.pushButton_Back->autoDefault());
    QVERIFY(ui.radioButton_xDependance->isChecked());
    QVERIFY(!ui.radioButton_holeDependance->isChecked());
    QVERIFY(ui.label_2->wordWrap());
    QCOMPARE(ui.line->frameShape(), QFrame::HLine);
    QCOMPARE(ui.slider_WaveLength->orientation(), Qt::Horizontal);
}

void TestIntensityGraphWindow::formTexts_data()
{
    // Each row pairs an object name with the expected text, or with the suffix for a spin box; the
    // radio buttons carry no text, and their captions are the separate label_xMode and label_hMode
    // rows.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("back") << "pushButton_Back" << "Выход";
    QTest::newRow("heading") << "label" << "Интенсивность на оси";
    QTest::newRow("next") << "pushButton_Next" << "Вперед";
    QTest::newRow("x radio") << "radioButton_xDependance" << "";
    QTest::newRow("x caption") << "label_xMode" << " Расстояние до отверстия";
    QTest::newRow("h radio") << "radioButton_holeDependance" << "";
    QTest::newRow("h caption") << "label_hMode" << " Радиус отверстия";
    QTest::newRow("distance") << "label_4" << "Расстояние до отверстия:";
    QTest::newRow("distance suffix") << "spin_xDistance" << " м";
    QTest::newRow("radius") << "label_holeRadius" << "Радиус отверстия:";
    QTest::newRow("radius suffix") << "spin_HoleRadius" << " мм";
    QTest::newRow("wavelength") << "label_WaveLength" << "Длина волны:";
    QTest::newRow("wavelength suffix") << "spin_WaveLength" << " нм";
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("zones %d", n) << QStringLiteral("pushButton_params%1").arg(n) << QString::number(n);
    QTest::newRow("instruction") << "label_2" << "Установить число зон в отверстии:";
    // The spaces around the reset caption are part of the expected text.
    QTest::newRow("reset") << "pushButton_paramsDefault" << "   Сбросить   ";
}

void TestIntensityGraphWindow::formTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    BareForm form;
    // Every row also checks the form's window title.
    QCOMPARE(form.host.windowTitle(), QStringLiteral("MainWindow"));
    QWidget* const widget = form.find(name);
    QVERIFY(widget);
    // Spin boxes show their unit through the suffix property and other widgets through text;
    // property() reads either one by name.
    const char* const property = qobject_cast<QDoubleSpinBox*>(widget) ? "suffix" : "text";
    QCOMPARE(widget->property(property).toString(), text);
}

void TestIntensityGraphWindow::formFonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("font");
    // Widgets whose form sets no family inherit the application font, so their expected family is
    // read at run time.
    const QString app = QApplication::font().family();
    QTest::newRow("back") << "pushButton_Back" << "Arial 14 w75";
    QTest::newRow("next") << "pushButton_Next" << "Arial 14 w75";
    QTest::newRow("heading") << "label" << "Arial 22 w75 underline";
    QTest::newRow("x radio") << "radioButton_xDependance" << app + " 18 w50";
    QTest::newRow("h radio") << "radioButton_holeDependance" << app + " 18 w50";
    QTest::newRow("x caption") << "label_xMode" << "Arial 16 w75 underline";
    QTest::newRow("h caption") << "label_hMode" << "Arial 16 w50";
    QTest::newRow("instruction") << "label_2" << "Arial 14 w50 italic";
    QTest::newRow("reset") << "pushButton_paramsDefault" << "Arial Black 11 w50";
    QTest::newRow("zones") << "pushButton_params4" << "Arial Black 11 w50";
    QTest::newRow("distance") << "label_4" << "Arial 16 w50 italic";
    QTest::newRow("radius") << "label_holeRadius" << "Arial 16 w50 italic";
    QTest::newRow("wavelength") << "label_WaveLength" << "Arial 16 w50 italic";
    QTest::newRow("wavelength slider") << "slider_WaveLength" << app + " 15 w50";
    QTest::newRow("distance spin") << "spin_xDistance" << "Trebuchet MS 15 w50";
    QTest::newRow("wavelength spin") << "spin_WaveLength" << "Trebuchet MS 15 w50";
}

// The designed fonts, before the font-scaling widgets' first resize.
void TestIntensityGraphWindow::formFonts()
{
    QFETCH(QString, name);
    QFETCH(QString, font);
    BareForm form;
    QWidget* const widget = form.find(name);
    QVERIFY(widget);
    // Comparing one formatted string makes a mismatch readable, for example "Arial 14 w75" against
    // "Arial 14 w50".
    QCOMPARE(fontText(widget->font()), font);
}

void TestIntensityGraphWindow::formLeavesRangesToTheWindow()
{
    BareForm form;
    const Ui::IntensityGraphWindow& ui = form.ui;
    // These match Qt's defaults for a new QSlider and QDoubleSpinBox, so the form sets no ranges
    // and the window has to set every one.
    for (QSlider* slider : {ui.slider_xDistance, ui.slider_HoleRadius, ui.slider_WaveLength}) {
        QCOMPARE(slider->minimum(), 0);
        QCOMPARE(slider->maximum(), 99);
        QCOMPARE(slider->value(), 0);
        QCOMPARE(slider->singleStep(), 1);
    }
    for (QDoubleSpinBox* spin : {static_cast<QDoubleSpinBox*>(ui.spin_xDistance),
                                 static_cast<QDoubleSpinBox*>(ui.spin_HoleRadius),
                                 static_cast<QDoubleSpinBox*>(ui.spin_WaveLength)}) {
        QCOMPARE(spin->minimum(), 0.0);
        QCOMPARE(spin->maximum(), 99.99);
        QCOMPARE(spin->value(), 0.0);
        QCOMPARE(spin->decimals(), 2);
        QCOMPARE(spin->singleStep(), 1.0);
    }
}

void TestIntensityGraphWindow::openingState()
{
    // Constructed but not shown, so the queued redraw can still be seen.
    Fixture f;
    // The ranges were set through the live slots: one redraw is still due.
    QCOMPARE(f.timerCount(), 1);
    // The interval is 50 ms; Fixture::show waits 120 ms, well past it.
    QCOMPARE(f.pendingTimer()->interval(), 50);
    QVERIFY(f.pendingTimer()->isActive());

    // Distance and radius are shown to two decimals and wavelength as a whole number.
    QCOMPARE(f.spin("spin_xDistance")->text(), QStringLiteral("18.00 м"));
    QCOMPARE(f.spin("spin_HoleRadius")->text(), QStringLiteral("3.70 мм"));
    QCOMPARE(f.spin("spin_WaveLength")->text(), QStringLiteral("495 нм"));
    // Slider units are millimetres of distance, micrometres of radius and nanometres of
    // wavelength: 18.00 m is 18000, 3.70 mm is 3700 and 495 nm is 495.
    QCOMPARE(f.slider("slider_xDistance")->value(), 18000);
    QCOMPARE(f.slider("slider_HoleRadius")->value(), 3700);
    QCOMPARE(f.slider("slider_WaveLength")->value(), 495);
    // The ranges are 4–80 m, 1–5 mm and 410–650 nm, the same in both controls once the units are
    // converted.
    QCOMPARE(f.slider("slider_xDistance")->minimum(), 4000);
    QCOMPARE(f.slider("slider_xDistance")->maximum(), 80000);
    QCOMPARE(f.slider("slider_HoleRadius")->minimum(), 1000);
    QCOMPARE(f.slider("slider_HoleRadius")->maximum(), 5000);
    QCOMPARE(f.slider("slider_WaveLength")->minimum(), 410);
    QCOMPARE(f.slider("slider_WaveLength")->maximum(), 650);
    QCOMPARE(f.spin("spin_xDistance")->minimum(), 4.0);
    QCOMPARE(f.spin("spin_xDistance")->maximum(), 80.0);
    QCOMPARE(f.spin("spin_HoleRadius")->minimum(), 1.0);
    QCOMPARE(f.spin("spin_HoleRadius")->maximum(), 5.0);
    QCOMPARE(f.spin("spin_WaveLength")->minimum(), 410.0);
    QCOMPARE(f.spin("spin_WaveLength")->maximum(), 650.0);

    // The model holds centimetres: 18 m is 1800 cm and 3.7 mm is 0.37 cm, as resetRestoresDefaults
    // checks in numbers.
    QCOMPARE(f.model.distance(), mToCm * 18.0);
    QCOMPARE(f.model.holeRadius(), mmToCm * 3.7);
    QCOMPARE(f.model.waveLength(), nmToCm * 495);
    QVERIFY(f.get<QRadioButton>("radioButton_xDependance")->isChecked());
    QCOMPARE(f.get<IntensityPlot>("widget_Graph")->xAxis->label(), QStringLiteral("Расстояние, м"));
    // At 3.7 mm and 495 nm every zone count from 1 to 5 needs a distance inside 4–80 m (see the
    // zoneButtonGivesItsZoneCount rows), so all five buttons start enabled.
    for (int zones = 1; zones <= 5; ++zones)
        QVERIFY2(f.button(zones)->isEnabled(), qPrintable(QString::number(zones)));

    // The second redraw consumes the timer.
    f.show();
    QCOMPARE(f.timerCount(), 0);
}

void TestIntensityGraphWindow::openingResetsTheModel()
{
    // The model is changed before the window exists, and the constructor alone, without show, must
    // undo each change.
    DiffractionModel model;
    model.setWaveLength(nmToCm * 600);
    model.setZoneOpen(0, false);
    model.m_amplitudePlateMode = true;
    model.m_phasePlateMode = true;
    TitleWindow title;
    // A stack object, destroyed at the end of the scope before title and model, in reverse order
    // of declaration.
    IntensityGraphWindow window(&model, &title);
    QCOMPARE(model.waveLength(), nmToCm * 495);
    QVERIFY(model.isZoneOpen(0));
    QVERIFY(!model.m_amplitudePlateMode);
    QVERIFY(!model.m_phasePlateMode);
}

void TestIntensityGraphWindow::titleWindowOpensIt()
{
    TitleWindow title;
    title.show();
    title.findChild<QPushButton*>(QStringLiteral("pushButton_IntensityGraph"))->click();
    QPointer<IntensityGraphWindow> window;
    // The click's window is found by its type among the top-level widgets.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* candidate = qobject_cast<IntensityGraphWindow*>(w))
            window = candidate;
    QVERIFY(window);
    // Without a parent it is a top-level window, removed by WA_DeleteOnClose and not by the title
    // window.
    QVERIFY(!window->parent());
    QVERIFY(window->isFullScreen());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // It works on the title window's model.
    window->findChild<QDoubleSpinBox*>(QStringLiteral("spin_xDistance"))->setValue(33.0);
    QCOMPARE(title.model().distance(), mToCm * 33.0);
    window->close();
    // Posted DeferredDelete events are delivered here without an event loop, so the deleteLater
    // from WA_DeleteOnClose runs now and the QPointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

void TestIntensityGraphWindow::navigationCloses_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("back") << "pushButton_Back";
    QTest::newRow("next") << "pushButton_Next";
}

void TestIntensityGraphWindow::navigationCloses()
{
    QFETCH(QString, button);
    Fixture f;
    f.show();
    // The windows visible before the click, kept so that any window the click opens can be told
    // apart.
    const QSet<QWidget*> before = visibleWindows();
    f.get<QPushButton>(qPrintable(button))->click();
    // "Вперед" opens the next demonstration on the fixture's title window,
    // which must not outlive it.
    qDeleteAll(visibleWindows() - before);
    // Closing hides the window at once.
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.pointer); // deleted only back in the event loop
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!f.pointer);
}

void TestIntensityGraphWindow::zoneButtonGivesItsZoneCount_data()
{
    QTest::addColumn<int>("zones");
    // cm, where the hole holds that many zones at 495 nm; its radius is the
    // slider's 3700 µm, 0.1 × 3.7 cm, a little more than 0.37.
    QTest::addColumn<double>("distance");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    // Each distance is r²/(nλ) with r = 0.37 cm and λ = 495 × 10⁻⁷ cm: for n = 1, 0.1369 /
    // 0.0000495 ≈ 2765.66 cm, shown as 27.66 m; n = 2 halves it to 1382.83 cm.
    QTest::newRow("1") << 1 << 2765.6565532815662 << "27.66 м" << 27660;
    QTest::newRow("2") << 2 << 1382.8282580782832 << "13.83 м" << 13830;
    QTest::newRow("3") << 3 << 921.88548476052222 << "9.22 м" << 9220;
    QTest::newRow("4") << 4 << 691.41409191414152 << "6.91 м" << 6910;
    QTest::newRow("5") << 5 << 553.13125125631336 << "5.53 м" << 5530;
}

// The model takes the exact distance, not the spin box's hundredths; the
// radius and the wavelength stay, and the window redraws once.
void TestIntensityGraphWindow::zoneButtonGivesItsZoneCount()
{
    QFETCH(int, zones);
    QFETCH(double, distance);
    QFETCH(QString, shown);
    QFETCH(int, position);
    Fixture f;
    f.show();
    // Exact == compares the last bits; QCOMPARE compares doubles fuzzily and would let a tiny
    // difference pass.
    QVERIFY(f.model.holeRadius() == 0.1 * 3.7);
    QVERIFY(f.model.waveLength() == nmToCm * 495);
    // Created after show(), so it counts only the click's repaint.
    PaintCounter paints(f.get<ZonesGraph>("widget_Zones"));
    QTest::mouseClick(f.button(zones), Qt::LeftButton);
    // On failure the distance is printed with 17 significant digits, enough to show a difference
    // in the last bit.
    QVERIFY2(f.model.distance() == distance, qPrintable(QString::number(f.model.distance(), 'g', 17)));
    QCOMPARE(f.model.zoneCount(-1), zones);
    QVERIFY(f.model.holeRadius() == 0.1 * 3.7);
    QVERIFY(f.model.waveLength() == nmToCm * 495);
    QCOMPARE(f.spin("spin_xDistance")->text(), shown);
    // The slider follows the displayed hundredths, 27.66 m giving 27660, and not the exact
    // 27656.57 mm.
    QCOMPARE(f.slider("slider_xDistance")->value(), position);
    QCOMPARE(paints.count, 1);
}

void TestIntensityGraphWindow::zoneButtonsFollowEveryChange_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("steps"); // a key's name, or "=" and text typed over the selection
    QTest::addColumn<bool>("enter"); // typed text confirmed with Enter, which redraws
    QTest::addColumn<QStringList>("enabled"); // after each step, buttons "1" to "5"
    // Home and End take the radius to 1 mm and 5 mm. At 1 mm one zone needs 0.01/0.0000495 ≈ 202
    // cm, below the 400 cm minimum, so every button is off; at 5 mm one zone needs 5051 cm and
    // five need 1010 cm, all inside 400–8000 cm.
    QTest::newRow("radius slider to its ends")
        << "slider_HoleRadius" << QStringList{"Home", "End", "Home"} << false
        << QStringList{"00000", "11111", "00000"};
    QTest::newRow("radius spin box by pages")
        << "spin_HoleRadius" << QStringList{"PgDown", "PgUp"} << false << QStringList{"00000", "11111"};
    // Typed without Enter, so nothing redraws. At 495 nm "1" needs 1.41 mm and "2" 2 mm.
    QTest::newRow("radius typed") << "spin_HoleRadius" << QStringList{"=1", "=1.5", "=2", "=1.4"} << false
                                  << QStringList{"00000", "10000", "11000", "00000"};
    QTest::newRow("radius typed and entered")
        << "spin_HoleRadius" << QStringList{"=1.00", "=2.00", "=5.00"} << true
        << QStringList{"00000", "11000", "11111"};
    // At 2 mm: 975.6 and 487.8 cm at 410 nm, 615.4 and 307.7 cm at 650 nm.
    QTest::newRow("wavelength slider to its ends at 2 mm")
        << "slider_WaveLength" << QStringList{"End", "Home"} << false << QStringList{"10000", "11000"};
    QTest::newRow("wavelength typed at 2 mm")
        << "spin_WaveLength" << QStringList{"=620", "=495"} << false << QStringList{"10000", "11000"};
    QTest::newRow("wavelength typed and entered at 2 mm")
        << "spin_WaveLength" << QStringList{"=620", "=495"} << true << QStringList{"10000", "11000"};
}

// In distance mode nothing redraws while the radius or the wavelength
// changes; the buttons must not wait for it, and a press right after the
// change keeps the distance in range and shown as the model holds it.
void TestIntensityGraphWindow::zoneButtonsFollowEveryChange()
{
    QFETCH(QString, control);
    QFETCH(QStringList, steps);
    QFETCH(bool, enter);
    QFETCH(QStringList, enabled);
    Fixture f;
    f.show();
    // The wavelength rows assume a 2 mm radius, typed and entered first.
    if (control.contains("WaveLength"))
        f.type(f.spin("spin_HoleRadius"), QStringLiteral("2"));
    QDoubleSpinBox* const distance = f.spin("spin_xDistance");
    // Either a slider or a spin box; focus and key clicks work on both through QWidget.
    auto* const input = f.get<QWidget>(qPrintable(control));
    for (int i = 0; i < steps.size(); ++i) {
        // Focus is set on each step, since the button clicks below move focus away.
        input->setFocus();
        if (steps[i].startsWith('=')) {
            auto* const spin = qobject_cast<QDoubleSpinBox*>(input);
            // -1 means the typed text replaces the selection, as in typedValues_data's cursor
            // column.
            placeCursor(spin, -1);
            // With enter set, a trailing "\n" confirms the text.
            pressKeys(spin, steps[i].mid(1) + (enter ? "\n" : ""));
            // The value already matches the typed text, so the window has not rewritten it while
            // typing.
            QCOMPARE(spin->value(), steps[i].mid(1).toDouble());
        } else {
            // QKeySequence parses names such as "PgDown" or "Home", and its first key code is cast
            // to Qt::Key.
            QTest::keyClick(input, Qt::Key(QKeySequence(steps[i])[0]));
        }
        // Builds a mask such as "11000", one character per button from 1 to 5.
        QString state;
        for (int zones = 1; zones <= 5; ++zones)
            state += f.button(zones)->isEnabled() ? '1' : '0';
        QCOMPARE(state, enabled[i]);

        for (int zones = 1; zones <= 5; ++zones) {
            // A click on a disabled button does nothing, so the direct slot call that follows
            // shows that the slot itself keeps the distance in range.
            QTest::mouseClick(f.button(zones), Qt::LeftButton);
            // The slot itself, as a click queued before the change would reach it.
            QVERIFY(QMetaObject::invokeMethod(f.window, qPrintable(QStringLiteral("parametersSet%1").arg(zones))));
            // 400–8000 cm is the 4–80 m range of the distance controls.
            QVERIFY2(f.model.distance() >= 400 && f.model.distance() <= 8000,
                     qPrintable(QString::number(f.model.distance())));
            // The spin box must show the model's distance in metres to two decimals, for example
            // 553.13 cm as "5.53 м".
            QCOMPARE(distance->text(), QString::number(f.model.distance() * cmToM, 'f', 2) + QStringLiteral(" м"));
        }
    }
}

void TestIntensityGraphWindow::resetRestoresDefaults()
{
    Fixture f;
    f.show();
    // setValue emits valueChanged just as a drag would; the units differ per control: 2345 µm, 600
    // nm, 55.55 m.
    f.slider("slider_HoleRadius")->setValue(2345);
    f.slider("slider_WaveLength")->setValue(600);
    f.spin("spin_xDistance")->setValue(55.55);
    QTest::mouseClick(f.get<QPushButton>("pushButton_paramsDefault"), Qt::LeftButton);
    QCOMPARE(f.model.distance(), 1800.0);
    QCOMPARE(f.model.holeRadius(), 0.37);
    // defaultWaveLength is shown in the spin box below as 495 nm.
    QCOMPARE(f.model.waveLength(), defaultWaveLength);
    QCOMPARE(f.spin("spin_xDistance")->text(), QStringLiteral("18.00 м"));
    QCOMPARE(f.spin("spin_HoleRadius")->text(), QStringLiteral("3.70 мм"));
    QCOMPARE(f.spin("spin_WaveLength")->text(), QStringLiteral("495 нм"));
    QCOMPARE(f.slider("slider_xDistance")->value(), 18000);
    QCOMPARE(f.slider("slider_HoleRadius")->value(), 3700);
    QCOMPARE(f.slider("slider_WaveLength")->value(), 495);
}

void TestIntensityGraphWindow::distanceMirroring()
{
    // Mirroring runs in the slots, so the window need not be shown.
    Fixture f;
    QSlider* const slider = f.slider("slider_xDistance");
    QDoubleSpinBox* const spin = f.spin("spin_xDistance");

    // Below the spin box's hundredths nothing follows the slider.
    slider->setValue(18003);
    // 18003 mm is 18.003 m, which the spin box rounds to its current 18.00, so nothing reaches the
    // model.
    QCOMPARE(spin->value(), 18.0);
    QCOMPARE(slider->value(), 18003);
    QCOMPARE(f.model.distance(), 1800.0);

    // A new hundredth sets the model and snaps the slider to it.
    slider->setValue(18006);
    // 18006 mm rounds to 18.01 m; that new value sets the model to 1801 cm and moves the slider
    // back to 18010.
    QCOMPARE(spin->text(), QStringLiteral("18.01 м"));
    QCOMPARE(slider->value(), 18010);
    QCOMPARE(f.model.distance(), mToCm * 18.01);

    spin->setValue(42.37);
    // A spin change moves the slider by a factor of 1000: 42.37 m gives 42370.
    QCOMPARE(slider->value(), 42370);
    QCOMPARE(f.model.distance(), mToCm * 42.37);

    // The controls bound what the user can reach.
    slider->setValue(100000);
    // QSlider clamps 100000 to its 80000 maximum, so the spin box and the model stop at 80 m, 8000
    // cm.
    QCOMPARE(spin->value(), 80.0);
    QCOMPARE(f.model.distance(), 8000.0);
}

void TestIntensityGraphWindow::radiusMirroring()
{
    Fixture f;
    QSlider* const slider = f.slider("slider_HoleRadius");
    QDoubleSpinBox* const spin = f.spin("spin_HoleRadius");

    // Within the displayed hundredth the model follows the slider to the micrometre.
    slider->setValue(3703);
    // Unlike distance, the radius model follows the slider even inside one hundredth: 3703 µm is
    // shown as 3.70 but stored as 0.3703 cm.
    QCOMPARE(spin->value(), 3.7);
    QCOMPARE(slider->value(), 3703);
    QCOMPARE(f.model.holeRadius(), mmToCm * 3.703);

    // A new hundredth snaps the slider to the 10 µm grid; the model keeps the drag.
    slider->setValue(3706);
    QCOMPARE(spin->text(), QStringLiteral("3.71 мм"));
    QCOMPARE(slider->value(), 3710);
    // Here the model at 3.706 mm and the slider at 3710 differ by 4 µm.
    QCOMPARE(f.model.holeRadius(), mmToCm * 3.706);

    spin->setValue(4.25);
    QCOMPARE(slider->value(), 4250);
    QCOMPARE(f.model.holeRadius(), mmToCm * 4.25);
}

namespace {

void addTypedRow(const char* name, const char* spin, const char* slider, double start, int cursor,
                 const QString& keys, double value, const QString& shown, int position, double modelValue)
{
    // One row per typing variant; the variant's locale and keys stand in for the plain ones, and
    // its label is added to the row name. The order of the values must match the addColumn calls
    // in typedValues_data.
    for (const TypingVariant& variant : typingVariants(keys))
        QTest::addRow("%s, %s", name, variant.label.constData())
            << variant.locale << spin << slider << start << cursor << variant.keys << value << shown << position
            << modelValue;
}

} // namespace

void TestIntensityGraphWindow::typedValues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("cursor"); // -1: typed over the selected text
    QTest::addColumn<QString>("keys"); // \b: Backspace, \x7f: Delete
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("modelValue");
    // 1000 × 2.01 lies just below 2010 in doubles and is cut to 2009.
    const char* const r[] = {"spin_HoleRadius", "slider_HoleRadius"};
    // From 2.0, "2.01" is typed over the selection and confirmed: the box keeps 2.01, while the
    // slider gets 2009 and the model 2.009 mm.
    addTypedRow("2.01 mm", r[0], r[1], 2.0, -1, "2.01", 2.01, "2.01 мм", 2009, mmToCm * 2.009);
    addTypedRow("2.03 mm", r[0], r[1], 2.0, -1, "2.03", 2.03, "2.03 мм", 2029, mmToCm * 2.029);
    addTypedRow("4.02 mm", r[0], r[1], 4.0, -1, "4.02", 4.02, "4.02 мм", 4019, mmToCm * 4.019);
    addTypedRow("4.06 mm", r[0], r[1], 4.0, -1, "4.06", 4.06, "4.06 мм", 4059, mmToCm * 4.059);
    // Here the expected position is a full 2550, and the model takes 2.55 mm.
    addTypedRow("2.55 mm", r[0], r[1], 3.7, -1, "2.55", 2.55, "2.55 мм", 2550, mmToCm * 2.55);
    // The whole millimetres typed first move the slider, which must not
    // rewrite the text being typed.
    addTypedRow("3.05 mm over 2", r[0], r[1], 2.0, -1, "3.05", 3.05, "3.05 мм", 3050, mmToCm * 3.05);
    const char* const d[] = {"spin_xDistance", "slider_xDistance"};
    // 9.5 is shown padded to two decimals, with the slider at 9500 mm and the model at 950 cm.
    addTypedRow("9.5 m over 18", d[0], d[1], 18.0, -1, "9.5", 9.5, "9.50 м", 9500, mToCm * 9.5);
    addTypedRow("25.5 m", d[0], d[1], 18.0, -1, "25.5", 25.5, "25.50 м", 25500, mToCm * 25.5);
    addTypedRow("31.25 m", d[0], d[1], 18.0, -1, "31.25", 31.25, "31.25 м", 31250, mToCm * 31.25);
    // Edits of the shown text: "9.5|0 м" less a digit, "18.|00 м" with one replaced.
    addTypedRow("Backspace in 9.50 m", d[0], d[1], 9.5, 3, "\b", 9.0, "9.00 м", 9000, mToCm * 9.0);
    // Delete removes the first 0 after "18." and "5" takes its place: 18.50 м, slider 18500.
    addTypedRow("a digit replaced in 18.00 m", d[0], d[1], 18.0, 3, "\x7f" "5", 18.5, "18.50 м", 18500,
                mToCm * 18.5);
    // Whole nanometres: a fraction typed on top of them stays in the box alone.
    const char* const w[] = {"spin_WaveLength", "slider_WaveLength"};
    // The box keeps 600.5 as its value while the text, the slider and the model show 600 nm.
    addTypedRow("600.5 nm", w[0], w[1], 495.0, -1, "600.5", 600.5, "600 нм", 600, nmToCm * 600);
}

void TestIntensityGraphWindow::typedValues()
{
    QFETCH(QString, locale);
    QFETCH(QString, spin);
    QFETCH(QString, slider);
    QFETCH(double, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(double, value);
    QFETCH(QString, shown);
    QFETCH(int, position);
    QFETCH(double, modelValue);
    // Created before the fixture, so it is already in place while the window is built, and it is
    // destroyed after the fixture.
    const DefaultLocale defaultLocale(locale);
    Fixture f;
    f.show();
    QDoubleSpinBox* const box = f.spin(qPrintable(spin));
    // setValue runs through the live slots, so the slider and the model also start from start.
    box->setValue(start);
    placeCursor(box, cursor);
    // '\n' confirms the edit, as Enter does.
    pressKeys(box, keys + '\n');
    QCOMPARE(box->value(), value);
    QCOMPARE(box->text(), shown);
    QCOMPARE(f.slider(qPrintable(slider))->value(), position);
    // Any spin other than distance or radius reads the wavelength.
    const double model = spin == "spin_xDistance"    ? f.model.distance()
                       : spin == "spin_HoleRadius" ? f.model.holeRadius()
                                                   : f.model.waveLength();
    // QCOMPARE on doubles allows a tiny relative difference, so the model is checked within that
    // tolerance.
    QCOMPARE(model, modelValue);
}

void TestIntensityGraphWindow::waveLengthMirroring()
{
    Fixture f;
    QSlider* const slider = f.slider("slider_WaveLength");
    QDoubleSpinBox* const spin = f.spin("spin_WaveLength");

    slider->setValue(520);
    QCOMPARE(spin->text(), QStringLiteral("520 нм"));
    QCOMPARE(f.model.waveLength(), nmToCm * 520);

    // A fraction is cut to whole nanometres, in the spin box too.
    spin->setValue(600.4);
    // 600.4 is cut, not rounded, to 600, and the spin box value becomes 600.0 too.
    QCOMPARE(slider->value(), 600);
    QCOMPARE(spin->value(), 600.0);
    QCOMPARE(f.model.waveLength(), nmToCm * 600);

    // A fraction on top of the current value leaves the model alone.
    spin->setValue(600.7);
    // Cut to 600, 600.7 equals the current whole value, so neither the slider nor the model moves.
    QCOMPARE(slider->value(), 600);
    QCOMPARE(spin->text(), QStringLiteral("600 нм"));
    QCOMPARE(f.model.waveLength(), nmToCm * 600);
}

void TestIntensityGraphWindow::axisQuantityThrottled_data()
{
    QTest::addColumn<bool>("distanceAxis");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QVector<int>>("values");
    // Each row moves the quantity that is the plot's x axis in that mode.
    QTest::newRow("distance") << true << "slider_xDistance" << QVector<int>{20000, 20500, 21000, 21500};
    QTest::newRow("radius") << false << "slider_HoleRadius" << QVector<int>{2000, 2100, 2200, 2300};
}

void TestIntensityGraphWindow::axisQuantityThrottled()
{
    QFETCH(bool, distanceAxis);
    QFETCH(QString, slider);
    QFETCH(QVector<int>, values);
    Fixture f;
    f.show();
    f.setAxis(distanceAxis);
    PaintCounter paints(f.get<ZonesGraph>("widget_Zones"));

    f.slider(qPrintable(slider))->setValue(values.first());
    // The first change has started the redraw timer.
    QTimer* const timer = f.pendingTimer();
    QVERIFY(timer);
    // Later changes inside the interval reuse the same timer object instead of adding or replacing
    // one.
    for (int value : values.mid(1)) {
        f.slider(qPrintable(slider))->setValue(value);
        QCOMPARE(f.timerCount(), 1);
        QCOMPARE(f.pendingTimer(), timer);
    }
    // Nothing is painted yet, since all four changes wait on that one timer.
    QCOMPARE(paints.count, 0);
    // Polls for up to 1 s until the single redraw paints the zones graph.
    QTRY_COMPARE_WITH_TIMEOUT(paints.count, 1, 1000);
    QCOMPARE(f.timerCount(), 0);
    // Waiting past another interval confirms that the burst of changes gives exactly one paint.
    QTest::qWait(120);
    QCOMPARE(paints.count, 1);

    // The next change after the redraw starts a new timer.
    f.slider(qPrintable(slider))->setValue(values.first());
    QCOMPARE(f.timerCount(), 1);
}

void TestIntensityGraphWindow::otherQuantityWaitsForEditingFinished_data()
{
    QTest::addColumn<bool>("distanceAxis");
    QTest::addColumn<QString>("spin");
    // Each row changes a quantity that is not on the plot's axis in that mode.
    QTest::newRow("wavelength, distance axis") << true << "spin_WaveLength";
    QTest::newRow("radius, distance axis") << true << "spin_HoleRadius";
    QTest::newRow("wavelength, radius axis") << false << "spin_WaveLength";
    QTest::newRow("distance, radius axis") << false << "spin_xDistance";
}

void TestIntensityGraphWindow::otherQuantityWaitsForEditingFinished()
{
    QFETCH(bool, distanceAxis);
    QFETCH(QString, spin);
    Fixture f;
    f.show();
    f.setAxis(distanceAxis);
    PaintCounter paints(f.get<ZonesGraph>("widget_Zones"));
    const double before[] = {f.model.distance(), f.model.holeRadius(), f.model.waveLength()};

    // The Up arrow steps the spin box by one single step, and the model follows at once.
    QTest::keyClick(f.spin(qPrintable(spin)), Qt::Key_Up);
    const double after[] = {f.model.distance(), f.model.holeRadius(), f.model.waveLength()};
    // At least one of the three model values must differ, which shows the step reached the model.
    QVERIFY(!std::equal(std::begin(before), std::end(before), std::begin(after)));
    // No timer, and after 120 ms no paint: an off-axis quantity is not throttled but waits for the
    // edit to finish.
    QCOMPARE(f.timerCount(), 0);
    QTest::qWait(120);
    QCOMPARE(paints.count, 0);

    QTest::keyClick(f.spin(qPrintable(spin)), Qt::Key_Enter);
    // Counted right after the key, with no wait, so the Enter handling repaints at once, exactly
    // once.
    QCOMPARE(paints.count, 1);
}

void TestIntensityGraphWindow::otherSliderRedrawsOnRelease()
{
    Fixture f;
    f.show();
    QSlider* const slider = f.slider("slider_WaveLength");
    PaintCounter paints(f.get<ZonesGraph>("widget_Zones"));

    // Pressing on the handle centre grabs the handle instead of paging along the groove.
    const QPoint start = handleCentre(slider);
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, start);
    // QTest::mouseMove only moves the cursor; a drag needs the held button.
    const QPoint end = start + QPoint(slider->width() / 4, 0);
    // The left button is held in buttons() while button() is NoButton, as in a real drag.
    QMouseEvent move(QEvent::MouseMove, end, slider->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(slider, &move);
    QVERIFY(slider->value() > 495);
    // During the drag the model and the spin box follow each value, but the redraw waits.
    QCOMPARE(f.model.waveLength(), nmToCm * slider->value());
    QCOMPARE(f.spin("spin_WaveLength")->value(), double(slider->value()));
    QTest::qWait(120);
    QCOMPARE(paints.count, 0);

    // The release ends the drag and gives exactly one paint.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, end);
    QCOMPARE(paints.count, 1);
}

void TestIntensityGraphWindow::checkedRadioChangesNothing_data()
{
    QTest::addColumn<bool>("distanceAxis");
    QTest::newRow("distance") << true;
    QTest::newRow("radius") << false;
}

void TestIntensityGraphWindow::checkedRadioChangesNothing()
{
    QFETCH(bool, distanceAxis);
    Fixture f;
    f.show();
    // Chooses the axis first, so the setAxis below clicks a radio button that is already checked.
    f.setAxis(distanceAxis);
    PaintCounter paints(f.get<ZonesGraph>("widget_Zones"));
    const QString label = f.get<IntensityPlot>("widget_Graph")->xAxis->label();
    QLabel* const emphasized = f.get<QLabel>(distanceAxis ? "label_xMode" : "label_hMode");
    const QFont font = emphasized->font();

    // Clicking a checked auto-exclusive radio button leaves it checked; the window must not
    // repaint, relabel, restyle captions or start a timer.
    f.setAxis(distanceAxis);
    QCOMPARE(paints.count, 0);
    QCOMPARE(f.get<IntensityPlot>("widget_Graph")->xAxis->label(), label);
    QCOMPARE(emphasized->font(), font);
    QCOMPARE(f.timerCount(), 0);
}

void TestIntensityGraphWindow::axisSwitchSwapsCaptions()
{
    Fixture f;
    f.show();
    QLabel* const xCaption = f.get<QLabel>("label_xMode");
    QLabel* const hCaption = f.get<QLabel>("label_hMode");
    IntensityPlot* const plot = f.get<IntensityPlot>("widget_Graph");
    // The pixel size comes from the font scaling after show, and it must survive the caption's
    // font change.
    const int xSize = xCaption->font().pixelSize();
    PaintCounter paints(f.get<ZonesGraph>("widget_Zones"));

    // Switching to the radius axis repaints the zones graph once, relabels the axis in millimetres
    // and moves the bold underline to label_hMode.
    f.setAxis(false);
    QVERIFY(f.get<QRadioButton>("radioButton_holeDependance")->isChecked());
    QCOMPARE(paints.count, 1);
    QCOMPARE(plot->xAxis->label(), QStringLiteral("Радиус отверстия, мм"));
    QVERIFY(hCaption->font().underline());
    // 75 is bold and 50 normal on Qt's weight scale.
    QCOMPARE(hCaption->font().weight(), 75);
    QVERIFY(!xCaption->font().underline());
    QCOMPARE(xCaption->font().weight(), 50);
    QCOMPARE(xCaption->font().pixelSize(), xSize); // the scaled size stays

    f.setAxis(true);
    // Switching back gives the second paint and restores the distance captions.
    QCOMPARE(paints.count, 2);
    QCOMPARE(plot->xAxis->label(), QStringLiteral("Расстояние, м"));
    QVERIFY(xCaption->font().underline());
    QCOMPARE(xCaption->font().weight(), 75);
    QVERIFY(!hCaption->font().underline());
    QCOMPARE(hCaption->font().weight(), 50);
}

// At any screen size the scaled fonts leave the arrows visible.
void TestIntensityGraphWindow::spinBoxArrowsStayVisible()
{
    Fixture f;
    // The window is never shown here; each entry names one fault, and the entries are joined with
    // newlines for the failure message.
    const QStringList faults = spinBoxFieldFaults(f.window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Creates the application object and runs every test slot of the class.
QTEST_MAIN(TestIntensityGraphWindow)
#include "tst_intensitygraphwindow.moc"

