// Mouse input goes through the window system's path, as a user's would, so
// that moves with the button held reach the grabbing widget.
#define QTEST_QPA_MOUSE_HANDLING

#include "diffractionmodel.h"
#include "fontscalablelabel.h"
#include "fontscalablepushbutton.h"
#include "intensitygraphwindow.h"
#include "introwindow.h"
#include "schemegraph.h"
#include "titlewindow.h"
#include "units.h"
#include "windowsupport.h"

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QPointer>
#include <QStatusBar>
#include <QtTest>

#include <functional>

// Lets QSizePolicy be stored in a QVariant, which formTree_data does through policy().
Q_DECLARE_METATYPE(QSizePolicy)

class TestIntroWindow : public QObject
{
    Q_OBJECT

private slots:
    void opening_data();
    void opening();
    void observerDrag();
    void formTree_data();
    void formTree();
    void formWindowAndLayouts();
    void backClosesAndDeletes();
    void nextClosesFirst();
};

// Runs a function on every event of one type that reaches an object.
class EventWatcher : public QObject
{
public:
    // The filter is installed on construction and removed when the watcher is destroyed, so
    // watchers live on the stack for one test.
    EventWatcher(QObject* watched, QEvent::Type type, std::function<void()> onEvent)
        : m_type(type), m_onEvent(std::move(onEvent))
    {
        watched->installEventFilter(this);
    }

protected:
    // Returning false passes every event on, so watching does not change what the watched object
    // does.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            m_onEvent();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_onEvent;
};

// The caller must name an existing QLabel under window; unlike child, there is no check.
static QString labelText(const QWidget& window, const char* name)
{
    return window.findChild<QLabel*>(name)->text();
}

// Aborts the whole run with qFatal when no matching descendant exists, so callers use the pointer
// without checking it.
template <class T> static T* child(const QWidget& window, const char* name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no %s", name);
    return found;
}

// Finds the window that openIntroWindow opened by scanning the top-level widgets; null if there is
// none.
static IntroWindow* openedIntroWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto window = qobject_cast<IntroWindow*>(widget))
            return window;
    return nullptr;
}

void TestIntroWindow::opening_data()
{
    QTest::addColumn<double>("waveLengthNm");
    QTest::addColumn<bool>("earlierPlateModes");
    QTest::addColumn<QString>("waveLengthText");

    // The text shows the wavelength in nanometres with two decimals.
    QTest::newRow("after start-up") << 495.0 << false << "495.00";
    // An earlier demonstration left its wavelength and its plate modes on.
    QTest::newRow("after a plate demonstration") << 600.0 << true << "600.00";
}

void TestIntroWindow::opening()
{
    QFETCH(double, waveLengthNm);
    QFETCH(bool, earlierPlateModes);
    QFETCH(QString, waveLengthText);

    // The model starts in a state unlike the window's, so every reset made by the constructor
    // shows.
    DiffractionModel model;
    model.setWaveLength(waveLengthNm * nmToCm);
    model.setDistance(1234.0);
    model.setHoleRadius(0.2);
    model.m_amplitudePlateMode = earlierPlateModes;
    model.m_phasePlateMode = earlierPlateModes;
    model.setZoneOpen(0, false);
    // Kept so the test can confirm that the window leaves the wavelength alone.
    const double waveLength = model.waveLength();

    IntroWindow window(&model, nullptr);

    QCOMPARE(model.distance(), 4000.0);
    QCOMPARE(model.holeRadius(), 0.37);
    QCOMPARE(model.waveLength(), waveLength);
    QVERIFY(!model.m_amplitudePlateMode);
    QVERIFY(!model.m_phasePlateMode);
    QVERIFY(!model.isZoneOpen(0)); // the window leaves the zone flags alone

    // The labels show metres and millimetres with two decimals: 4000 cm is 40.00 m and 0.37 cm is
    // 3.70 mm.
    QCOMPARE(labelText(window, "distance_label"), QString("40.00"));
    QCOMPARE(labelText(window, "radius_label"), QString("3.70"));
    QCOMPARE(labelText(window, "waveLength_label"), waveLengthText);

    auto scheme = child<SchemeGraph>(window, "widget_schemeGraph");
    QCOMPARE(scheme->m_model, &model);
    // The scheme graph gets the same model and mode 0.
    QCOMPARE(scheme->m_mode, 0);
}

// The distance range that the eye's travel maps onto (cm).
static constexpr double travel = SchemeGraph::maxDistance - SchemeGraph::minDistance;

// The middle of the eye for the model's distance, in the scheme graph's
// pixels, and the side of the eye.
static QPointF eyeCentre(const SchemeGraph& scheme, double distance, double* side)
{
    // The hole sits at 4% of the width and the eye is a square with side 10% of the height; its
    // left edge moves linearly over w - holeX - side as the distance runs through travel. With w =
    // 1000, h = 500 and the minimum distance, left is 40 and the centre is at (65, 250).
    const double w = scheme.width(), h = scheme.height();
    const double holeX = 0.04 * w;
    *side = 0.1 * h;
    const double left = (distance - SchemeGraph::minDistance) / travel * (w - holeX - *side) + holeX;
    return QPointF(left + *side / 2, h / 2);
}

void TestIntroWindow::observerDrag()
{
    DiffractionModel model;
    IntroWindow window(&model, nullptr);
    // A large shown window gives an eye big enough to hit and room for the drag.
    window.resize(1600, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto scheme = child<SchemeGraph>(window, "widget_schemeGraph");
    auto distanceLabel = child<QLabel>(window, "distance_label");
    const double w = scheme->width();
    double side = 0;
    const QPointF eye = eyeCentre(*scheme, model.distance(), &side);
    const double eyeLeft = eye.x() - side / 2;

    // fresnelChanged is emitted once per accepted drag step and once on release.
    QSignalSpy emitted(scheme, SIGNAL(fresnelChanged()));
    // Each refresh hands the model to the zones graph, which repaints at once.
    int refreshes = 0;
    // The zones graph's paint events count the refreshes.
    EventWatcher zonesPaints(child<QWidget>(window, "widget_zonesGraph"), QEvent::Paint,
                             [&] { ++refreshes; });

    // A click away from the eye starts no drag.
    QTest::mouseClick(scheme, Qt::LeftButton, {}, QPoint(int(eyeLeft - 2 * side), int(eye.y())));
    QCOMPARE(emitted.count(), 0);
    QCOMPARE(refreshes, 0);
    QCOMPARE(model.distance(), 4000.0);

    // Drag: the eye keeps its offset to the pointer; each accepted step
    // sets the distance that its new place stands for and refreshes once.
    const QPoint pressed = eye.toPoint();
    // The press alone sets nothing and emits nothing.
    QTest::mousePress(scheme, Qt::LeftButton, {}, pressed);
    QCOMPARE(emitted.count(), 0);
    int accepted = 0;
    int shift = 0; // pointer's displacement of the last accepted step
    // The cumulative shifts are 30, 60, -40 and -35, so the drag is checked in both directions and
    // for a small step.
    for (int step : {30, 30, -100, 5}) {
        shift += step;
        QTest::mouseMove(scheme, pressed + QPoint(shift, 0));
        ++accepted;
        // The eye's left edge moves by the pointer's shift, keeping the offset it had at the
        // press.
        const double x = eyeLeft + shift;
        // Inverts eyeCentre's mapping, taking the eye's left edge back to a distance in
        // centimetres.
        const double expected =
            (x - 0.04 * w) / (w - 0.04 * w - side) * travel + SchemeGraph::minDistance;
        // A relative tolerance of 1e-9 allows for the different order of arithmetic in the widget.
        QVERIFY(qAbs(model.distance() - expected) < 1e-9 * expected);
        QCOMPARE(emitted.count(), accepted);
        QCOMPARE(refreshes, accepted);
        // The label shows the distance in metres with two decimals.
        QCOMPARE(distanceLabel->text(), QString::number(model.distance() * cmToM, 'f', 2));
    }
    // The drag must really have moved the distance away from the starting 40.00.
    QVERIFY(distanceLabel->text() != "40.00");

    // A jump that would put the eye within 40 px of the right edge is
    // ignored entirely; the eye stays where the last accepted step left it.
    const double before = model.distance();
    const QString shown = distanceLabel->text();
    // w - 1 is the rightmost pixel column, well within 40 px of the right edge.
    QTest::mouseMove(scheme, QPoint(int(w) - 1, pressed.y()));
    QCOMPARE(emitted.count(), accepted);
    QCOMPARE(refreshes, accepted);
    QCOMPARE(model.distance(), before);
    QCOMPARE(distanceLabel->text(), shown);

    // The release ends the drag with one more refresh.
    QTest::mouseRelease(scheme, Qt::LeftButton, {}, QPoint(int(w) - 1, pressed.y()));
    // The release counts as one more emission and refresh even though the distance did not change.
    QCOMPARE(emitted.count(), accepted + 1);
    QCOMPARE(refreshes, accepted + 1);
    QCOMPARE(distanceLabel->text(), shown);

    // Pressing the eye where it now stands and letting go refreshes once and
    // leaves the distance.
    QTest::mouseClick(scheme, Qt::LeftButton, {}, eyeCentre(*scheme, before, &side).toPoint());
    QCOMPARE(emitted.count(), accepted + 2);
    QCOMPARE(refreshes, accepted + 2);
    QCOMPARE(model.distance(), before);
}

// A paired flag lets a row state explicitly that the font is not bold or not italic; leaving out
// both flags of a pair leaves that property unresolved, which formTree compares through resolve().
enum FontFlag { Bold = 1, NotBold = 2, Italic = 4, NotItalic = 8, Underline = 16 };

// The font a form widget ends up with: its own properties over the
// central widget's antialiasing strategy.
static QFont formFont(const QString& family = QString(), int pointSize = 0, int flags = 0)
{
    QFont font;
    // Starts with only the style strategy set, matching the central widget's font, whose resolve
    // mask formWindowAndLayouts checks.
    font.setStyleStrategy(QFont::PreferAntialias);
    if (!family.isEmpty())
        font.setFamily(family);
    if (pointSize > 0)
        font.setPointSize(pointSize);
    // Bold is set only when one of its flags is given: Italic | NotBold gives an italic font
    // explicitly marked not bold.
    if (flags & (Bold | NotBold))
        font.setBold(flags & Bold);
    if (flags & (Italic | NotItalic))
        font.setItalic(flags & Italic);
    // Underline has no opposite flag, so the rows can only mark it as set.
    if (flags & Underline)
        font.setUnderline(true);
    return font;
}

static QVariant policy(QSizePolicy::Policy horizontal, QSizePolicy::Policy vertical)
{
    return QVariant::fromValue(QSizePolicy(horizontal, vertical));
}

void TestIntroWindow::formTree_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    // The layout name and the place are looked up only when the layout name is not empty.
    QTest::addColumn<QString>("layoutName"); // the layout that holds it
    QTest::addColumn<QPoint>("place");        // (index, 0) in a box, (row, column) in the grid
    QTest::addColumn<int>("alignment");       // in that layout
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QVariant>("sizePolicy"); // unchecked when invalid
    QTest::addColumn<QString>("text");

    // An invalid QVariant skips the policy check, an empty layout name skips the layout checks,
    // and nowhere is only used with that empty name.
    const QVariant anyPolicy;
    const QString noLayout;
    const QPoint nowhere(-1, -1);
    const QFont inherited = formFont();
    const QFont button = formFont("Arial", 14, Bold);
    const QFont value = formFont("Arial", 16);
    const QVariant fixed = policy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QVariant rowFrame = policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The unit labels share the row frames' policy: preferred width and fixed height.
    const QVariant unit = rowFrame;

    QTest::newRow("centralwidget") << "QWidget" << "IntroWindow" << noLayout << nowhere << 0
                                   << inherited << anyPolicy << "";
    QTest::newRow("verticalLayout") << "QVBoxLayout" << "centralwidget" << noLayout << nowhere << 0
                                    << inherited << anyPolicy << "";
    QTest::newRow("widget") << "QWidget" << "centralwidget" << "verticalLayout" << QPoint(0, 0) << 0
                            << inherited << policy(QSizePolicy::Preferred, QSizePolicy::Fixed) << "";
    QTest::newRow("horizontalLayout_4") << "QHBoxLayout" << "widget" << noLayout << nowhere << 0
                                        << inherited << anyPolicy << "";
    // Back, the title and Next sit at indices 0, 2 and 4 of the top bar; indices 1 and 3 hold the
    // spacers that formWindowAndLayouts checks.
    QTest::newRow("pushButton_Back")
        << "FontScalablePushButton" << "widget" << "horizontalLayout_4" << QPoint(0, 0)
        << int(Qt::AlignLeft) << button << policy(QSizePolicy::Preferred, QSizePolicy::Expanding)
        << "Выход";
    QTest::newRow("label") << "FontScalableLabel" << "widget" << "horizontalLayout_4" << QPoint(2, 0)
                           << int(Qt::AlignCenter) << formFont("Arial", 22, Bold | Underline)
                           << anyPolicy << "Построение зон Френеля";
    QTest::newRow("pushButton_Next")
        << "FontScalablePushButton" << "widget" << "horizontalLayout_4" << QPoint(4, 0) << 0 << button
        << policy(QSizePolicy::Preferred, QSizePolicy::Expanding) << "Вперед";
    QTest::newRow("frame") << "QFrame" << "centralwidget" << "verticalLayout" << QPoint(1, 0) << 0
                           << inherited << anyPolicy << "";
    QTest::newRow("gridLayout") << "QGridLayout" << "frame" << noLayout << nowhere << 0 << inherited
                                << anyPolicy << "";
    // The zones graph sits in row 2 of the grid's first column, below the instruction column.
    QTest::newRow("widget_zonesGraph") << "ZonesGraph" << "frame" << "gridLayout" << QPoint(2, 0) << 0
                                       << inherited << anyPolicy << "";
    QTest::newRow("widget_intensityPlot") << "IntensityPlot" << "frame" << "gridLayout" << QPoint(0, 1)
                                          << 0 << inherited << anyPolicy << "";
    // verticalLayout_2 is nested in the grid, so its parent object is the grid layout itself.
    QTest::newRow("verticalLayout_2") << "QVBoxLayout" << "gridLayout" << "gridLayout" << QPoint(0, 0)
                                      << 0 << inherited << anyPolicy << "";
    QTest::newRow("label_2")
        << "FontScalableLabel" << "frame" << "verticalLayout_2" << QPoint(0, 0) << 0
        << formFont("Arial", 16, Italic | NotBold) << anyPolicy
        << "Перемещайте  наблюдателя (глаз) курсором для изменения расстояния до отверстия";

    // One labelled value row: its frame and layout, then the caption, value and unit labels with
    // their texts.
    struct Row {
        const char* frame;
        const char* layout;
        const char* caption;
        const char* captionText;
        const char* value;
        const char* valueText;
        const char* unit;
        const char* unitText;
    };
    const Row rows[] = {
        {"frame_6", "horizontalLayout_7", "label_12", "Расстояние до отверстия:", "distance_label",
         "40.00", "label_13", "м"},
        {"frame_3", "horizontalLayout_3", "label_5", "Радиус отверстия:", "radius_label", "3.70",
         "label_6", "мм"},
        {"frame_2", "horizontalLayout_2", "label_3", "Длина волны:", "waveLength_label", "495.00",
         "label_4", "нм"},
    };
    // The row frames follow label_2 in verticalLayout_2, so they take indices 1, 2 and 3.
    int index = 1;
    for (const Row& row : rows) {
        QTest::newRow(row.frame) << "QFrame" << "frame" << "verticalLayout_2" << QPoint(index++, 0)
                                 << 0 << inherited << rowFrame << "";
        QTest::newRow(row.layout) << "QHBoxLayout" << row.frame << noLayout << nowhere << 0
                                  << inherited << anyPolicy << "";
        // Captions and values have a fixed policy and the value font; the unit labels differ only
        // in policy.
        QTest::newRow(row.caption) << "FontScalableLabel" << row.frame << row.layout << QPoint(0, 0)
                                   << 0 << value << fixed << row.captionText;
        QTest::newRow(row.value) << "FontScalableLabel" << row.frame << row.layout << QPoint(1, 0)
                                 << 0 << value << fixed << row.valueText;
        QTest::newRow(row.unit) << "FontScalableLabel" << row.frame << row.layout << QPoint(2, 0)
                                << 0 << value << unit << row.unitText;
    }

    // The scheme graph sits in row 2 of the second column, under the plot.
    QTest::newRow("widget_schemeGraph") << "SchemeGraph" << "frame" << "gridLayout" << QPoint(2, 1)
                                        << 0 << inherited << anyPolicy << "";
}

void TestIntroWindow::formTree()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, layoutName);
    QFETCH(QPoint, place);
    QFETCH(int, alignment);
    QFETCH(QFont, font);
    QFETCH(QVariant, sizePolicy);
    QFETCH(QString, text);

    DiffractionModel model;
    IntroWindow window(&model, nullptr); // never shown: the fonts are still the designed ones
    // The row tag is the object name to look for.
    const QString name = QTest::currentDataTag();

    // findChild searches recursively, so nested widgets and layouts are found as well.
    QObject* object = window.findChild<QObject*>(name);
    QVERIFY(object);
    QCOMPARE(QString(object->metaObject()->className()), className);
    // For a layout the parent is the widget or layout that holds it, as the rows list.
    QCOMPARE(object->parent()->objectName(), parentName);

    auto widget = qobject_cast<QWidget*>(object);
    if (widget) {
        const QFont actual = widget->font();
        QCOMPARE(actual.family(), font.family());
        QCOMPARE(actual.pointSize(), font.pointSize());
        QCOMPARE(actual.weight(), font.weight());
        QCOMPARE(actual.italic(), font.italic());
        QCOMPARE(actual.underline(), font.underline());
        QCOMPARE(actual.styleStrategy(), font.styleStrategy());
        // Nothing set beyond the listed properties.
        QCOMPARE(actual.resolve(), font.resolve());
        // The policy is checked only when the row gives a valid one.
        if (sizePolicy.isValid())
            QCOMPARE(widget->sizePolicy(), sizePolicy.value<QSizePolicy>());
        // Widgets without a text property give an invalid QVariant, which is compared as empty
        // text.
        const QVariant shown = widget->property("text");
        QCOMPARE(shown.isValid() ? shown.toString() : QString(), text);
    }

    // Objects with no holding layout, such as top-level layouts, stop here.
    if (layoutName.isEmpty())
        return;
    auto layout = window.findChild<QLayout*>(layoutName);
    QVERIFY(layout);
    // A nested layout is its own layout item, so it is found through the QLayoutItem overload of
    // indexOf.
    const int index = widget ? layout->indexOf(widget) : layout->indexOf(qobject_cast<QLayout*>(object));
    QVERIFY(index >= 0);
    // Grids report row and column; box layouts only the index, compared with place.x().
    if (auto grid = qobject_cast<QGridLayout*>(layout)) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QPoint(row, column), place);
        QCOMPARE(rowSpan, 1);
        QCOMPARE(columnSpan, 1);
    } else {
        QCOMPARE(index, place.x());
    }
    // Alignment 0 means the layout item sets none.
    QCOMPARE(int(layout->itemAt(index)->alignment()), alignment);
}

// Skips unnamed children and Qt's internal qt_ objects, keeping the creation order that children()
// gives.
static QStringList namedChildren(const QObject* parent)
{
    QStringList names;
    for (const QObject* object : parent->children())
        if (!object->objectName().isEmpty() && !object->objectName().startsWith("qt_"))
            names << object->objectName();
    return names;
}

void TestIntroWindow::formWindowAndLayouts()
{
    DiffractionModel model;
    IntroWindow window(&model, nullptr);

    QCOMPARE(window.objectName(), QString("IntroWindow"));
    QCOMPARE(window.windowTitle(), QString("MainWindow"));
    QCOMPARE(window.windowModality(), Qt::ApplicationModal);
    QCOMPARE(window.size(), QSize(800, 600));
    QVERIFY(!window.autoFillBackground());
    QVERIFY(!window.menuWidget());
    QVERIFY(!window.findChild<QStatusBar*>());
    QCOMPARE(window.centralWidget()->objectName(), QString("centralwidget"));
    // Only the style strategy is resolved in the central widget's font; formFont mirrors that.
    QCOMPARE(window.centralWidget()->font().resolve(), uint(QFont::StyleStrategyResolved));

    // Creation order among siblings.
    QCOMPARE(namedChildren(window.centralWidget()),
             QStringList({"verticalLayout", "widget", "frame"}));
    QCOMPARE(namedChildren(child<QWidget>(window, "widget")),
             QStringList({"horizontalLayout_4", "pushButton_Back", "label", "pushButton_Next"}));
    QCOMPARE(namedChildren(child<QWidget>(window, "frame")),
             QStringList({"gridLayout", "widget_zonesGraph", "widget_intensityPlot", "label_2",
                          "frame_6", "frame_3", "frame_2", "widget_schemeGraph"}));
    QCOMPARE(namedChildren(child<QWidget>(window, "frame_6")),
             QStringList({"horizontalLayout_7", "label_12", "distance_label", "label_13"}));

    const QString styleSheet = "background-color:white;\npadding-top:5%;\npadding-bottom:5%;\n"
                               "padding-left:5%;\npadding-right:5%";
    auto back = child<QPushButton>(window, "pushButton_Back");
    auto next = child<QPushButton>(window, "pushButton_Next");
    QCOMPARE(back->styleSheet(), styleSheet);
    QCOMPARE(next->styleSheet(), styleSheet);
    QCOMPARE(back->minimumSize(), QSize(0, 0));
    QVERIFY(!back->autoDefault());
    // Back is the default button, while autoDefault is off.
    QVERIFY(back->isDefault());
    QVERIFY(!back->isFlat());
    QVERIFY(!next->isDefault());
    QVERIFY(!next->isFlat());

    auto title = child<QLabel>(window, "label");
    // 16777215 is Qt's QWIDGETSIZE_MAX, so the title's width is unbounded while its height is
    // capped at 50.
    QCOMPARE(title->maximumSize(), QSize(16777215, 50));
    QCOMPARE(title->alignment(), Qt::AlignCenter);
    auto instruction = child<QLabel>(window, "label_2");
    QCOMPARE(instruction->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QVERIFY(instruction->wordWrap());

    auto topBar = child<QHBoxLayout>(window, "horizontalLayout_4");
    QCOMPARE(topBar->spacing(), 0);
    QCOMPARE(topBar->contentsMargins(), QMargins(0, 0, 0, 0));
    // Five items: Back, spacer, title, spacer, Next.
    QCOMPARE(topBar->count(), 5);
    for (int index : {1, 3}) {
        QSpacerItem* spacer = topBar->itemAt(index)->spacerItem();
        QVERIFY(spacer);
        QCOMPARE(spacer->sizeHint(), QSize(40, 20));
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
    }

    auto frame = child<QFrame>(window, "frame");
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Raised);
    for (const char* name : {"frame_6", "frame_3", "frame_2"}) {
        auto rowFrame = child<QFrame>(window, name);
        QCOMPARE(rowFrame->frameShape(), QFrame::NoFrame);
        QCOMPARE(rowFrame->frameShadow(), QFrame::Raised);
    }

    auto grid = child<QGridLayout>(window, "gridLayout");
    // Four items: the zones graph, the plot, the instruction column and the scheme graph; rows 0
    // and 2 are used and row 1 stays empty.
    QCOMPARE(grid->count(), 4);
    QCOMPARE(grid->horizontalSpacing(), 8);
    QCOMPARE(grid->verticalSpacing(), 8);
    QCOMPARE(grid->contentsMargins(), QMargins(7, 8, 0, 0));
    QCOMPARE(grid->columnStretch(0), 1);
    QCOMPARE(grid->columnStretch(1), 2);
    QVERIFY(!grid->itemAtPosition(1, 0));
    QVERIFY(!grid->itemAtPosition(1, 1));

    auto left = child<QVBoxLayout>(window, "verticalLayout_2");
    QCOMPARE(left->spacing(), 0);
    QCOMPARE(left->sizeConstraint(), QLayout::SetDefaultConstraint);

    // On a wide screen the plot and the side view get twice the width of the
    // instruction column and the zones picture.
    window.resize(1920, 1080);
    // Showing the window at 1920x1080 makes the layout apply the 1 : 2 column stretch.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int leftWidth = child<QWidget>(window, "widget_zonesGraph")->width();
    const int rightWidth = child<QWidget>(window, "widget_schemeGraph")->width();
    // Two pixels of slack for rounding, for example 600 and 1200 out of 1800 px of columns.
    QVERIFY2(qAbs(2 * leftWidth - rightWidth) <= 2,
             qPrintable(QString("%1 : %2").arg(leftWidth).arg(rightWidth)));
    // The plot shares the right column with the scheme graph, so it has the same width.
    QCOMPARE(child<QWidget>(window, "widget_intensityPlot")->width(), rightWidth);
}

// Opens the window as the title window's button does.
static QPointer<IntroWindow> openFromTitle(TitleWindow& title)
{
    // The title window is shown first, so the intro opens over an exposed window.
    title.show();
    if (!QTest::qWaitForWindowExposed(&title))
        return nullptr;
    title.openIntroWindow();
    IntroWindow* intro = openedIntroWindow();
    // Returns null instead of failing, so the caller's QVERIFY reports the problem.
    if (!intro || !QTest::qWaitForWindowExposed(intro))
        return nullptr;
    return intro;
}

void TestIntroWindow::backClosesAndDeletes()
{
    TitleWindow title;
    QPointer<IntroWindow> intro = openFromTitle(title);
    QVERIFY(intro);
    QVERIFY(intro->isFullScreen());
    // The intro opens full screen as a top-level window.
    QVERIFY(!intro->parentWidget());

    QTest::mouseClick(child<QPushButton>(*intro, "pushButton_Back"), Qt::LeftButton);
    // QTRY_VERIFY keeps processing events until the QPointer turns null, which also allows a
    // deferred deletion.
    QTRY_VERIFY(intro.isNull());
    QVERIFY(title.isVisible());

    // Each opening builds a new window.
    QPointer<IntroWindow> again = openFromTitle(title);
    QVERIFY(again);
    again->close();
    QTRY_VERIFY(again.isNull());
}

void TestIntroWindow::nextClosesFirst()
{
    TitleWindow title;
    QPointer<IntroWindow> intro = openFromTitle(title);
    QVERIFY(intro);

    // Nothing but the title window and this one may be open when it closes:
    // the next demonstration comes only afterwards.
    QSet<QWidget*> openAtClose;
    // Records the visible windows at the moment the intro receives its close event.
    EventWatcher watcher(intro, QEvent::Close, [&] { openAtClose = visibleWindows(); });

    // The raw address is kept because the QPointer becomes null once the window is deleted.
    QWidget* const introAddress = intro;
    QTest::mouseClick(child<QPushButton>(*intro, "pushButton_Next"), Qt::LeftButton);
    // At close only the title and the intro are visible, so the next window appears only after
    // this one closes.
    QCOMPARE(openAtClose, QSet<QWidget*>({&title, introAddress}));
    QTRY_VERIFY(intro.isNull());
    QVERIFY(title.isVisible());

    // Exactly one window besides the title must be visible after the click.
    const QList<QWidget*> opened = (visibleWindows() - QSet<QWidget*>({&title})).values();
    QCOMPARE(opened.size(), 1);
    QVERIFY(qobject_cast<IntensityGraphWindow*>(opened.first()));
    QPointer<QWidget> next = opened.first();
    // Closing it must also delete it, which the QPointer then shows.
    next->close();
    QTRY_VERIFY(next.isNull());
}

QTEST_MAIN(TestIntroWindow)
#include "tst_introwindow.moc"
