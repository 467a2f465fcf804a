/*
 * Tests the amplitude-plate window in two ways: against a table of its generated form, and by
 * driving it as a user would. formTree_data lists every form item, and formTree checks each one on
 * a fresh, unshown window through the shared helpers, while form checks what no single item
 * carries: stretches, margins, the focus order and the four panes. The behaviour tests use a
 * Fixture that owns a model, a title window and the shown window. Through it they move the
 * wavelength controls, zone boxes and group buttons, then compare the zone boxes, the intensity
 * label, the bar and the model. navigation opens and leaves the window through the title window
 * itself.
 */
#include "amplitudeplatewindow.h"
#include "diffractionmodel.h"
#include "formcheck.h"
#include "spinboxfield.h"
#include "titlewindow.h"
#include "typing.h"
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

// The form holds nine zone rows, checkBox_Zone0..8 with label_zone0..8; every loop over the zones
// runs to this count.
constexpr int zoneControls = 9;

// The exact string the window sets on the bar, compared character for character, so a change in
// spacing or order on either side breaks the comparison.
QString barStyleSheet(const QColor& colour)
{
    return QString("QProgressBar::chunk {background-color:rgb(%1,%2,%3);}"
                   "QProgressBar {border: 2px solid grey;border-radius: 2px;text-align: center;"
                   "background: #eeeeee;}")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

// arial sets the size and the bold weight, and then the family is replaced. Italic and underline
// are set only when asked for, so the font's resolve mask holds exactly the properties the form
// sets; formFont("Courier New", 17, Bold) sets family, size, bold and weight 75.
QFont formFont(const char* family, int pointSize, int properties = 0, bool italic = false, bool underline = false)
{
    QFont font = arial(pointSize, properties);
    font.setFamily(QString::fromUtf8(family));
    if (italic)
        font.setItalic(true);
    if (underline)
        font.setUnderline(true);
    return font;
}

// A layout installed on a widget: the empty layout name tells verifyFormItem to find it by its own
// name and check only its class and parent widget.
FormItem installed(const char* name, const char* className, const char* parent)
{
    FormItem item = formItem(name, className, "", 0, 0);
    item.parent = QString::fromUtf8(parent);
    return item;
}

// A widget or layout in a cell of a named layout, with the widget that owns it and its size
// policies; a column of -1 means an index in a box layout.
FormItem placed(const char* name, const char* className, const char* layout, int row, int column,
                const char* parent, QSizePolicy::Policy horizontal = QSizePolicy::Preferred,
                QSizePolicy::Policy vertical = QSizePolicy::Preferred)
{
    FormItem item = formItem(name, className, layout, row, column);
    item.parent = QString::fromUtf8(parent);
    item.horizontal = horizontal;
    item.vertical = vertical;
    return item;
}

// The default empty style sheet matches a widget whose form sets none.
FormItem withText(FormItem item, const QFont& font, const char* text,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                  const QString& styleSheet = QString())
{
    item = textItem(item, font, text, alignment);
    item.styleSheet = styleSheet;
    return item;
}

// The two expanding spacers of the header row sit at indices 1 and 3 of horizontalLayout_4, on
// each side of the heading at index 2.
FormItem horizontalGap(int index)
{
    FormItem item = formItem("", "QSpacerItem", "horizontalLayout_4", index, -1);
    item.horizontal = QSizePolicy::Expanding;
    item.vertical = QSizePolicy::Minimum;
    item.minimumSize = QSize(40, 20);
    return item;
}

// The bar's figure as the model gives it: the intensity with the odd zones
// open at nm, in per cent of 90 Io, Io being a quarter of the first zone's
// intensity at the opening wavelength.
double oddZonesPercent(double nm)
{
    // A separate model repeats the window's setup: amplitude mode, hole radius 0.425 and the
    // distance at which zone 6 is computed.
    DiffractionModel model;
    model.m_amplitudePlateMode = true;
    model.setHoleRadius(0.425);
    model.setDistance(model.distanceForZone(6));
    // Only index 0 stays open, so io is a quarter of the first zone's intensity alone. That is why
    // the first zone alone reads 4 Io in firstZoneAloneIsFourIo.
    for (int i = 1; i < zoneControls; ++i)
        model.setZoneOpen(i, false);
    const double io = 0.25 * model.intensity();
    // The wavelength changes only after io is taken, so Io keeps the opening wavelength's value.
    model.setWaveLength(nm * nmToCm);
    // Indices 0, 2, 4, 6 and 8 are zones 1, 3, 5, 7 and 9, the odd ones in the labels' numbering.
    for (int i = 0; i < zoneControls; ++i)
        model.setZoneOpen(i, i % 2 == 0);
    // 90 Io is the bar's full scale: at 410 nm, 74.14 Io gives 74.14 / 90 × 100 = 82.38.
    return model.intensity() / (90 * io) * 100;
}

// The window with its model and title window, shown at its form's size.
struct Fixture
{
    // The model and title are declared before window, so they exist when it is built, and window
    // is destroyed before them. qFatal stops the whole run instead of failing one test.
    Fixture() : window(new AmplitudePlateWindow(&model, &title))
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qFatal("window not exposed");
    }

    // A missing child ends the run with its name rather than crashing on a null pointer further
    // on.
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
    // The click goes to (5, 5) inside the box, near its corner, rather than to its centre.
    void clickZone(int i) const { QTest::mouseClick(zoneBox(i), Qt::LeftButton, {}, QPoint(5, 5)); }

    // Typed into the spin box and confirmed with Return, as a user would.
    void enterWaveLength(double nm) const
    {
        // The selection is replaced by the typed value, written with two decimals (577.99), and
        // Return confirms it the way a user would.
        spin()->selectAll();
        QTest::keyClicks(spin(), QString::number(nm, 'f', 2));
        QTest::keyClick(spin(), Qt::Key_Return);
    }

    // The enabled zones, which must be the first ones with their labels.
    int enabledZones() const
    {
        // Counts the leading enabled boxes, then requires every box and its label to agree with
        // that prefix. A gap, or a label out of step with its box, gives -1 and fails any
        // comparison.
        int n = 0;
        while (n < zoneControls && zoneBox(n)->isEnabled())
            ++n;
        for (int i = 0; i < zoneControls; ++i)
            if (zoneBox(i)->isEnabled() != (i < n) || zoneLabel(i)->isEnabled() != (i < n))
                return -1;
        return n;
    }

    // Declaration order matters: members are built in this order and destroyed in reverse, so the
    // window never outlives the model or the title window it was given.
    DiffractionModel model;
    TitleWindow title;
    std::unique_ptr<AmplitudePlateWindow> window;
};

} // namespace

// Each private slot is one test; a slot ending in _data fills the table for the slot of the same
// name.
class TestAmplitudePlateWindow : public QObject
{
    Q_OBJECT

private slots:
    void formTree_data();
    void formTree();
    void form();
    void opening();
    void firstZoneAloneIsFourIo();
    void enabledZonesFollowWaveLength_data();
    void enabledZonesFollowWaveLength();
    void groupButtonsSetEveryBox();
    void waveLengthControlsOnlyMirror();
    void typedWaveLength_data();
    void typedWaveLength();
    void barValueIsRounded_data();
    void barValueIsRounded();
    void barIsHeldAndKeepsItsGeometry();
    void spinBoxArrowsStayVisible();
    void navigation();
};

// One row per form item, grouped by pane: frame_4 in the middle, frame_2 with the spiral, frame_3
// for the header, and frame with the zone list. addFormRow names each row after its item, or after
// its position for a spacer.
void TestAmplitudePlateWindow::formTree_data()
{
    using P = QSizePolicy;
    QTest::addColumn<FormItem>("item");
    addFormRow(installed("gridLayout", "QGridLayout", "centralwidget"));

    addFormRow(installed("verticalLayout_5", "QVBoxLayout", "frame_4"));
    addFormRow(placed("widget_3", "QWidget", "verticalLayout_5", 0, -1, "frame_4"));
    addFormRow(installed("verticalLayout_3", "QVBoxLayout", "widget_3"));
    // The bar stretches across and keeps a fixed height, with a minimum width of 30.
    FormItem bar = placed("progressBar", "QProgressBar", "verticalLayout_3", 0, -1, "widget_3", P::Expanding, P::Fixed);
    bar.minimumSize = QSize(30, 0);
    bar.font = arial(16);
    // The window colours it at once.
    bar.styleSheet = barStyleSheet(waveLengthToColor(495));
    addFormRow(bar);
    // The window's first updates have replaced the form's text.
    addFormRow(withText(placed("label_intensity", "FontScalableLabel", "verticalLayout_3", 1, -1, "widget_3", P::Preferred,
                               P::Fixed),
                        formFont("Courier New", 17, Bold), "Интенсивность на оси: 3.797 Io"));
    addFormRow(placed("widget_4", "QWidget", "verticalLayout_5", 1, -1, "frame_4", P::Expanding));
    addFormRow(installed("gridLayout_6", "QGridLayout", "widget_4"));
    addFormRow(formItem("verticalLayout_4", "QVBoxLayout", "gridLayout_6", 1, 0));
    addFormRow(withText(placed("label_WaveLength", "FontScalableLabel", "verticalLayout_4", 0, -1, "widget_4", P::Expanding),
                        formFont("Arial", 16, NotBold, true), "Длина волны:", Qt::AlignLeft | Qt::AlignTop));
    addFormRow(formItem("horizontalLayout_12", "QHBoxLayout", "verticalLayout_4", 1, -1));
    FormItem slider =
        placed("slider_WaveLength", "QSlider", "horizontalLayout_12", 0, -1, "widget_4", P::Expanding, P::Fixed);
    // Only the point size is set, so the slider's font resolve mask holds just that property.
    slider.font.setPointSize(15);
    addFormRow(slider);
    FormItem spin = placed("spin_WaveLength", "FontScalableSpinBox", "horizontalLayout_12", 1, -1, "widget_4");
    spin.font = formFont("Trebuchet MS", 15);
    spin.styleSheet = "background-color: white;";
    addFormRow(spin);
    addFormRow(withText(placed("label_3", "FontScalableLabel", "gridLayout_6", 0, 0, "widget_4"),
                        formFont("Courier New", 14, Bold, true),
                        "<html><head/><body><p>Io - Интенсивность в отсутствии отверстия</p></body></html>",
                        Qt::AlignLeft | Qt::AlignVCenter, "padding-left:0;\n"));
    addFormRow(placed("widget_5", "QWidget", "verticalLayout_5", 2, -1, "frame_4"));
    addFormRow(installed("horizontalLayout_13", "QHBoxLayout", "widget_5"));
    FormItem scheme = placed("widget_schemeGraph", "SchemeGraph", "horizontalLayout_13", 0, -1, "widget_5");
    scheme.styleSheet = "background-color:#ffffff;";
    addFormRow(scheme);
    addFormRow(placed("widget_Zones", "ZonesGraph", "horizontalLayout_13", 1, -1, "widget_5"));

    addFormRow(installed("gridLayout_4", "QGridLayout", "frame_2"));
    addFormRow(placed("widget_spiralGraph", "SpiralGraph", "gridLayout_4", 1, 0, "frame_2"));
    addFormRow(withText(placed("label_2", "FontScalableLabel", "gridLayout_4", 0, 0, "frame_2", P::Preferred, P::Fixed),
                        arial(16), "Амплитуда на оси", Qt::AlignCenter, "padding-bottom:6;"));

    addFormRow(installed("gridLayout_2", "QGridLayout", "frame_3"));
    addFormRow(placed("widget", "QWidget", "gridLayout_2", 0, 0, "frame_3", P::Preferred, P::Fixed));
    addFormRow(installed("horizontalLayout_4", "QHBoxLayout", "widget"));
    const QString navigationSheet =
        "background-color:white;\npadding-top:5%;\npadding-bottom:5%;\npadding-left:5%;\npadding-right:5%";
    // The exit button is the form's default button and sits at the left of its cell.
    FormItem back = withText(placed("pushButton_Back", "FontScalablePushButton", "horizontalLayout_4", 0, -1, "widget",
                                    P::Preferred, P::Expanding),
                             arial(14, Bold), "Выход", {}, navigationSheet);
    back.cellAlignment = Qt::AlignLeft;
    back.isDefault = true;
    addFormRow(back);
    addFormRow(horizontalGap(1));
    FormItem heading = withText(placed("label", "FontScalableLabel", "horizontalLayout_4", 2, -1, "widget"),
                                formFont("Arial", 22, Bold, false, true), "Амплитудная пластинка", Qt::AlignCenter);
    heading.cellAlignment = Qt::AlignCenter;
    addFormRow(heading);
    addFormRow(horizontalGap(3));
    addFormRow(withText(placed("pushButton_Next", "FontScalablePushButton", "horizontalLayout_4", 4, -1, "widget",
                               P::Preferred, P::Expanding),
                        arial(14, Bold), "Вперед", {}, navigationSheet));

    addFormRow(installed("gridLayout_3", "QGridLayout", "frame"));
    addFormRow(formItem("verticalLayout", "QVBoxLayout", "gridLayout_3", 0, 0));
    FormItem zonesHeading = withText(placed("label_8", "FontScalableLabel", "verticalLayout", 0, -1, "frame"),
                                     arial(16, Bold), "Зоны Френеля:");
    zonesHeading.cellAlignment = Qt::AlignLeft;
    addFormRow(zonesHeading);
    // The zone rows skip horizontalLayout_4, which holds the header row.
    const char* const rows[zoneControls] = {"horizontalLayout",   "horizontalLayout_2", "horizontalLayout_3",
                                            "horizontalLayout_5", "horizontalLayout_6", "horizontalLayout_7",
                                            "horizontalLayout_8", "horizontalLayout_9", "horizontalLayout_10"};
    for (int k = 0; k < zoneControls; ++k) {
        addFormRow(formItem(rows[k], "QHBoxLayout", "verticalLayout", k + 1, -1));
        // Boxes and labels are named from 0, but the label text counts from 1: label_zone0 reads
        // "зона 1".
        const QByteArray box = "checkBox_Zone" + QByteArray::number(k);
        addFormRow(placed(box.constData(), "QCheckBox", rows[k], 0, -1, "frame", P::Fixed, P::Fixed));
        const QByteArray label = "label_zone" + QByteArray::number(k);
        const QByteArray text = "зона " + QByteArray::number(k + 1);
        // Underlined by the window: every zone starts open.
        addFormRow(withText(placed(label.constData(), "FontScalableLabel", rows[k], 1, -1, "frame"),
                            formFont("Trebuchet MS", 16, 0, false, true), text.constData()));
    }
    // A vertical spacer separates the zone list in row 0 of gridLayout_3 from the group buttons in
    // row 2.
    addFormRow(spacer("gridLayout_3", 1, 0, QSize(20, 72), P::Expanding));
    addFormRow(placed("widget_2", "QWidget", "gridLayout_3", 2, 0, "frame", P::Fixed));
    addFormRow(installed("verticalLayout_2", "QVBoxLayout", "widget_2"));
    addFormRow(placed("line", "QFrame", "verticalLayout_2", 0, -1, "widget_2", P::Minimum, P::Fixed));
    const QString groupSheet = "padding-top:8%;\npadding-bottom:8%;\npadding-left:8%;\npadding-right:8%;\n";
    // The third button's name says OpenOdd, and its text is the one the table holds here.
    const char* const groups[][2] = {
        {"pushButton_closeAll", "Закрыть все"},
        {"pushButton_openAll", "Открыть все"},
        {"pushButton_OpenOdd", "Закрыть чётные"},
    };
    for (int index = 0; index < 3; ++index) {
        FormItem button = withText(placed(groups[index][0], "FontScalablePushButton", "verticalLayout_2", index + 1, -1,
                                          "widget_2", P::Preferred, P::Fixed),
                                   arial(14), groups[index][1], {}, index == 2 ? groupSheet + "\n" : groupSheet);
        button.minimumSize = QSize(100, 0);
        addFormRow(button);
    }
}

// Each row builds a fresh, unshown window, as verifyFormItem needs for the form's point sizes.
void TestAmplitudePlateWindow::formTree()
{
    QFETCH(FormItem, item);
    DiffractionModel model;
    TitleWindow title;
    AmplitudePlateWindow window(&model, &title);
    verifyFormItem(window.centralWidget(), item);
}

// Checks the form-wide settings that the per-item table does not hold.
void TestAmplitudePlateWindow::form()
{
    DiffractionModel model;
    TitleWindow title;
    AmplitudePlateWindow window(&model, &title);
    QCOMPARE(window.size(), QSize(1024, 768));
    QCOMPARE(window.windowTitle(), QString("MainWindow"));

    // The keyboard focus runs in the form's order of creation.
    QStringList focusChain;
    // Walks the focus chain from the window back round to itself. It keeps only widgets that take
    // tab focus and whose names do not start with qt_.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().startsWith("qt_"))
            focusChain << w->objectName();
    QStringList expected = {"slider_WaveLength", "spin_WaveLength",  "pushButton_Back",   "pushButton_Next",
                            "pushButton_closeAll", "pushButton_openAll", "pushButton_OpenOdd"};
    for (int i = 0; i < zoneControls; ++i)
        expected << QString("checkBox_Zone%1").arg(i);
    QCOMPARE(focusChain, expected);

    QCOMPARE(window.findChild<QDoubleSpinBox*>("spin_WaveLength")->suffix(), QString(" нм"));

    // The zone column takes no stretch, and the middle and right panes share the rest 3 : 2.
    auto* grid = window.findChild<QGridLayout*>("gridLayout");
    QCOMPARE(grid->columnStretch(0), 0);
    QCOMPARE(grid->columnStretch(1), 3);
    QCOMPARE(grid->columnStretch(2), 2);
    // The graph row gets 16 parts of the middle pane's height against one each for the bar and the
    // controls.
    auto* middle = window.findChild<QBoxLayout*>("verticalLayout_5");
    QCOMPARE(middle->stretch(0), 1);
    QCOMPARE(middle->stretch(1), 1);
    QCOMPARE(middle->stretch(2), 16);
    auto* graphs = window.findChild<QBoxLayout*>("horizontalLayout_13");
    QCOMPARE(graphs->stretch(0), 2);
    QCOMPARE(graphs->stretch(1), 6);
    // Only these three zone rows are checked for the left margin of 10.
    for (const char* row : {"horizontalLayout", "horizontalLayout_5", "horizontalLayout_10"})
        QCOMPARE(window.findChild<QBoxLayout*>(row)->contentsMargins().left(), 10);

    QCOMPARE(window.findChild<QLabel*>("label")->maximumHeight(), 50);
    for (int i = 0; i < zoneControls; ++i)
        QVERIFY(window.findChild<QCheckBox*>(QString("checkBox_Zone%1").arg(i))->text().isEmpty());

    // The four panes: name, frame shape, size policy, minimum width.
    const struct
    {
        const char* name;
        int row, column, columnSpan;
        Qt::Alignment alignment;
        QFrame::Shape shape;
        QSizePolicy::Policy vertical;
        int minimumWidth;
    } panes[] = {
        {"frame_3", 0, 0, 3, {}, QFrame::StyledPanel, QSizePolicy::Fixed, 0},
        {"frame", 1, 0, 1, Qt::AlignLeft, QFrame::NoFrame, QSizePolicy::Preferred, 0},
        {"frame_4", 1, 1, 1, {}, QFrame::StyledPanel, QSizePolicy::Preferred, 200},
        {"frame_2", 1, 2, 1, {}, QFrame::StyledPanel, QSizePolicy::Preferred, 0},
    };
    for (const auto& pane : panes) {
        QFrame* frame = window.findChild<QFrame*>(pane.name);
        QLayoutItem* cell = grid->itemAtPosition(pane.row, pane.column);
        QVERIFY(cell && cell->widget() == frame);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(frame), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(columnSpan, pane.columnSpan);
        QCOMPARE(cell->alignment(), pane.alignment);
        QCOMPARE(frame->frameShape(), pane.shape);
        QCOMPARE(frame->frameShadow(), QFrame::Raised);
        QCOMPARE(frame->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
        QCOMPARE(frame->sizePolicy().verticalPolicy(), pane.vertical);
        QCOMPARE(frame->minimumSize(), QSize(pane.minimumWidth, 0));
        QVERIFY(frame->styleSheet().isEmpty());
    }
    // Margins around the bar and the intensity label, in the order left, top, right, bottom.
    QCOMPARE(contentsMargins(window.findChild<QLayout*>("verticalLayout_3")), QVector<int>({6, 6, 6, 10}));
}

// The state straight after the window is built and shown, before any input.
void TestAmplitudePlateWindow::opening()
{
    Fixture f;
    // The slider and spin box cover 410 to 650 nm, the minWaveLength and maxWaveLength of the
    // units header, and start at the default 495.
    QCOMPARE(f.slider()->minimum(), 410);
    QCOMPARE(f.slider()->maximum(), 650);
    QCOMPARE(f.slider()->value(), 495);
    QCOMPARE(f.spin()->minimum(), 410.0);
    QCOMPARE(f.spin()->maximum(), 650.0);
    QCOMPARE(f.spin()->text(), QString("495.00 нм"));
    // At 495 nm seven zones are enabled, matching the "495 seven whole zones" row of
    // enabledZonesFollowWaveLength.
    QCOMPARE(f.enabledZones(), 7);
    for (int i = 0; i < zoneControls; ++i) {
        QVERIFY(f.zoneBox(i)->isChecked());
        QVERIFY(f.zoneBox(i)->text().isEmpty());
        QVERIFY(f.zoneLabel(i)->font().underline());
    }
    QVERIFY(!f.bar()->isTextVisible());
    QCOMPARE(f.bar()->styleSheet(), barStyleSheet(waveLengthToColor(495)));

    // The window itself puts the model it was given into amplitude-plate mode and moves the
    // observer to zone 6's distance.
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

// Each adjacent pair of rows brackets a step in the enabled count: 432 to 433 goes from 9 to 8,
// 494 to 495 from 8 to 7, and 577 to 578 from 7 to 6.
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

// After Return, the spin box, the slider (the whole number), the model and the zone boxes all
// follow the typed value.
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
    QCOMPARE(f.bar()->styleSheet(), barStyleSheet(waveLengthToColor(unsigned(nm))));
}

// The model holds more than seven zone flags, so index 7 can be checked below.
void TestAmplitudePlateWindow::groupButtonsSetEveryBox()
{
    Fixture f;
    QVERIFY(f.model.zoneFlags().size() > 7);

    f.click("pushButton_OpenOdd");
    for (int i = 0; i < zoneControls; ++i) {
        const bool odd = i % 2 == 0;
        QCOMPARE(f.zoneBox(i)->isChecked(), odd);
        QCOMPARE(f.zoneLabel(i)->font().underline(), odd);
        // A zone index beyond the model's flags must read closed, whatever its box shows.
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

// Moving the slider updates only the spin box: the model, the enabled zones and the label keep the
// 495 nm state.
void TestAmplitudePlateWindow::waveLengthControlsOnlyMirror()
{
    Fixture f;
    const QString before = f.intensityText();

    f.slider()->setFocus();
    QTest::keyClick(f.slider(), Qt::Key_PageDown);
    for (int i = 0; i < 52; ++i)
        QTest::keyClick(f.slider(), Qt::Key_Left);
    // 495 − 52 = 443 and 433 is ten less, so the PageDown press moves the slider by ten.
    QCOMPARE(f.slider()->value(), 433);
    QCOMPARE(f.spin()->value(), 433.0);
    QCOMPARE(f.model.waveLength(), defaultWaveLength);
    QCOMPARE(f.enabledZones(), 7);
    QCOMPARE(f.intensityText(), before);

    // The next update, here a click on a zone box, brings the rest along.
    f.clickZone(1);
    // At 433 nm the model now holds eight zones, matching the "433" row of the enabled-zone table.
    QCOMPARE(f.model.waveLength(), 433 * nmToCm);
    QCOMPARE(f.enabledZones(), 8);
    QVERIFY(f.intensityText() != before);

    // The slider takes the spin box's value truncated; the model takes the
    // spin box's own, which at 577.99 nm leaves six zones where 577 has seven.
    f.enterWaveLength(577.99);
    QCOMPARE(f.slider()->value(), 577);
    QCOMPARE(f.model.waveLength(), 577.99 * nmToCm);
    QCOMPARE(f.enabledZones(), 6);

    // The box's own steps keep its fraction, as in any spin box; the
    // slider's set its whole number.
    f.spin()->setValue(520.5);
    f.spin()->setFocus();
    QTest::keyClick(f.spin(), Qt::Key_Up);
    // With a single step of 1, Up adds 1 and PageUp adds 10, and the fraction .5 is kept, so 520.5
    // becomes 521.5 and then 531.5. The slider shows 531.
    QCOMPARE(f.spin()->value(), 521.5);
    QTest::keyClick(f.spin(), Qt::Key_PageUp);
    QCOMPARE(f.spin()->value(), 531.5);
    QCOMPARE(f.slider()->value(), 531);
    f.slider()->setFocus();
    QTest::keyClick(f.slider(), Qt::Key_Right);
    // The slider's step sets a whole 532, so the spin box loses its fraction and shows 532.00.
    QCOMPARE(f.slider()->value(), 532);
    QCOMPARE(f.spin()->text(), QStringLiteral("532.00 нм"));
}

// Each case gives a starting value, a cursor position, the keys to press, and the expected
// wavelength and slider value. typingVariants turns it into several rows, each with its own locale
// and keys.
void TestAmplitudePlateWindow::typedWaveLength_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("cursor"); // -1: typed over the selected text
    QTest::addColumn<QString>("keys");
    QTest::addColumn<double>("nm");
    QTest::addColumn<int>("slider");
    struct Case {
        const char* name;
        double start;
        int cursor;
        const char* keys;
        double nm;
        int slider;
    };
    // A change of the whole number moves the slider, whose echo must leave
    // the fraction in the box.
    const Case cases[] = {
        {"520.5", 495, -1, "520.5", 520.5, 520},
        {"432.99", 495, -1, "432.99", 432.99, 432},
        {"the last hundredth of 495.00 edited", 495, 6, "\b7", 495.07, 495},
        {"577.99 pasted over 520.50", 520.5, -1, "\x16" "577.99" "\x16", 577.99, 577},
        {"the whole part of 520.50 re-typed", 520.5, 2, "\b3", 530.5, 530},
        {"digits typed in front of .99", 520.5, -1, ".99\x01" "577", 577.99, 577},
    };
    // Each row is named after its case and its variant's label.
    for (const Case& c : cases)
        for (const TypingVariant& variant : typingVariants(QString::fromLatin1(c.keys)))
            QTest::addRow("%s, %s", c.name, variant.label.constData())
                << variant.locale << c.start << c.cursor << variant.keys << c.nm << c.slider;
}

// The decimals typed are the wavelength the model takes at Enter.
void TestAmplitudePlateWindow::typedWaveLength()
{
    QFETCH(QString, locale);
    QFETCH(double, start);
    QFETCH(int, cursor);
    QFETCH(QString, keys);
    QFETCH(double, nm);
    QFETCH(int, slider);
    // The locale object is made before the fixture, so the window is built and typed into under
    // that default locale.
    const DefaultLocale defaultLocale(locale);
    Fixture f;
    f.spin()->setValue(start);
    placeCursor(f.spin(), cursor);
    // The trailing newline confirms the entry like Return in enterWaveLength.
    pressKeys(f.spin(), keys + '\n');
    QCOMPARE(f.spin()->value(), nm);
    // The text always shows two decimals and the suffix, whatever locale the row uses.
    QCOMPARE(f.spin()->text(), QString::number(nm, 'f', 2) + QStringLiteral(" нм"));
    QCOMPARE(f.slider()->value(), slider);
    QCOMPARE(f.model.waveLength(), nm * nmToCm);
}

// At 495 nm the model's 66.63 % must show as 67, and at 600 nm 37.86 % as 38.
void TestAmplitudePlateWindow::barValueIsRounded_data()
{
    QTest::addColumn<double>("nm");
    QTest::addColumn<int>("value");
    QTest::newRow("495 nm, 66.63 %") << 495.0 << 67;
    QTest::newRow("600 nm, 37.86 %") << 600.0 << 38;
}

void TestAmplitudePlateWindow::barValueIsRounded()
{
    QFETCH(double, nm);
    QFETCH(int, value);
    // The row's value is the model's figure rounded, where truncating it
    // would show one less.
    const double percent = oddZonesPercent(nm);
    // Guards the premise: the figure must lie under half a unit from the expected value and
    // truncate to one less. For 66.63, |66.63 − 67| = 0.37 and int gives 66, so only rounding can
    // pass the comparison below.
    QVERIFY2(qAbs(percent - value) < 0.5 && int(percent) == value - 1, qPrintable(QString::number(percent)));

    Fixture f;
    f.enterWaveLength(nm);
    // The wavelength is set first and the odd zones opened after, the same order oddZonesPercent
    // follows.
    f.click("pushButton_OpenOdd");
    QCOMPARE(f.bar()->value(), value);
}

void TestAmplitudePlateWindow::barIsHeldAndKeepsItsGeometry()
{
    Fixture f;
    // The bar's geometry is taken at a large size, once pending events have laid the window out.
    f.window->resize(1920, 1080);
    QCoreApplication::processEvents();
    const QRect geometry = f.bar()->geometry();

    // The brightest the controls allow: the odd zones at 410 nm, 74.14 Io.
    f.enterWaveLength(410);
    f.click("pushButton_OpenOdd");
    QCOMPARE(f.intensityText(), QString("Интенсивность на оси: 74.14 Io"));
    // 74.14 / 90 × 100 = 82.38, so the bar shows 82. The midpoint of the bar then lies inside the
    // coloured chunk, whose colour is checked next.
    QCOMPARE(f.bar()->value(), 82);
    const QImage image = f.bar()->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), waveLengthToColor(410));

    // Forty clicks run through zones 0 to 8 repeatedly; after each one the bar's value must stay
    // between 0 and 100 and its geometry must not change.
    for (int i = 0; i < 40; ++i) {
        f.clickZone(i % 9);
        QCoreApplication::processEvents();
        QVERIFY(f.bar()->value() >= 0 && f.bar()->value() <= 100);
        QCOMPARE(f.bar()->geometry(), geometry);
    }
}

// At any screen size the scaled font leaves the arrows visible.
void TestAmplitudePlateWindow::spinBoxArrowsStayVisible()
{
    // spinBoxFieldFaults shows the window full screen and reports any spin box whose text field is
    // not the style's edit field.
    DiffractionModel model;
    TitleWindow title;
    AmplitudePlateWindow window(&model, &title);
    const QStringList faults = spinBoxFieldFaults(&window);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestAmplitudePlateWindow::navigation()
{
    TitleWindow title;
    title.show();
    QTest::mouseClick(title.findChild<QPushButton*>("pushButton_AmplitudePlate"), Qt::LeftButton);
    // A QPointer turns null once the window is deleted, which lets QTRY_VERIFY wait for the
    // deferred deletion.
    QPointer<AmplitudePlateWindow> window;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* plate = qobject_cast<AmplitudePlateWindow*>(w))
            window = plate;
    QVERIFY(window);
    QVERIFY(window->isVisible());
    // The title window's button opens the window full screen, with no parent, and deleted when it
    // is closed.
    QVERIFY(window->windowState() & Qt::WindowFullScreen);
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!window->parent());
    // Opening resets the title window's model into amplitude-plate mode.
    QVERIFY(title.model().m_amplitudePlateMode);
    QCOMPARE(title.model().holeRadius(), 0.425);

    // Exit hides the window, deletes it and leaves the title window visible.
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
    // The next button also closes this window and deletes it.
    QTRY_VERIFY(!window);
    // Whatever "Вперед" opened through the title window goes with it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &title && w->isWindow() && w->isVisible() && w->testAttribute(Qt::WA_DeleteOnClose))
            w->close();
    // Runs the pending deletions now, so windows closed here are gone before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The class is defined in this source file with Q_OBJECT, so its moc output has to be included
// here.
QTEST_MAIN(TestAmplitudePlateWindow)
#include "tst_amplitudeplatewindow.moc"
