// Drives every window with a long, seeded stream of random but possible
// input and checks after each event that nothing went wrong: no Qt warning
// beyond the ones the drawing cannot avoid, and a model whose values are
// finite, within the ranges the windows keep them in, and whose zone flags
// cover its zone count.
//
// HALOVEX_FUZZ_SEED=<n> replays a run; the seed is printed at the start.

#include "diffractionmodel.h"
#include "ranges.h"
#include "titlewindow.h"
#include "units.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

constexpr int eventsPerWindow = 2000;
const QSize windowSizes[] = {
    {1, 1}, {40, 30}, {3000, 2000}, {1024, 768}, {1920, 1080}, {640, 480},
};
// Painting a whole window is the slow part; doing it every so often still
// paints each state the input reaches in between.
constexpr int grabEvery = 40;
// The on-axis intensity window redraws 50 ms after a change; let its timer run now and then.
constexpr int waitEvery = 250;

// Buttons that leave the window under test; the sequence is tested elsewhere.
bool isNavigation(const QWidget* widget)
{
    const QString name = widget->objectName();
    return name == QLatin1String("pushButton_Back") || name == QLatin1String("pushButton_Next")
        || name == QLatin1String("pushButton_Menu");
}

QStringList unexpectedMessages;

bool isAllowed(const QString& message)
{
    // A font-scaling widget squeezed to a sliver computes a pixel size of 0,
    // which QFont refuses with this warning and keeps its size.
    if (message.startsWith(QLatin1String("QFont::setPixelSize: Pixel size <= 0")))
        return true;
    // The offscreen platform says so whenever a window's size limits change.
    return message == QLatin1String("This plugin does not support propagateSizeHints()");
}

void recordMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    if (!isAllowed(message))
        unexpectedMessages.append(message);
}

} // namespace

class TestInputFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void survivesRandomInput_data();
    void survivesRandomInput();

private:
    QWidget* openedWindow(const QSet<QWidget*>& before) const;
    void sendRandomEvent(QWidget* window);
    void checkState(int step, const char* what);

    // The distances the window under test keeps the model within.
    double m_lowestDistance = minDistance;
    double m_highestDistance = maxDistance;
    quint32 m_seed = 0;
    QRandomGenerator m_random;
    QtMessageHandler m_previousHandler = nullptr;
    TitleWindow* m_title = nullptr;
    QString m_lastEvent;
};

void TestInputFuzz::initTestCase()
{
    bool ok = false;
    m_seed = qEnvironmentVariableIntValue("HALOVEX_FUZZ_SEED", &ok);
    if (!ok)
        m_seed = QRandomGenerator::global()->generate();
    qInfo("HALOVEX_FUZZ_SEED=%u", m_seed);
    m_random.seed(m_seed);
    m_previousHandler = qInstallMessageHandler(recordMessage);
    m_title = new TitleWindow;
    m_title->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(m_title));
}

void TestInputFuzz::cleanupTestCase()
{
    delete m_title;
    qInstallMessageHandler(m_previousHandler);
}

void TestInputFuzz::survivesRandomInput_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<double>("lowestDistance");
    QTest::addColumn<double>("highestDistance");
    const double unbounded = std::numeric_limits<double>::infinity();
    // The observer can be dragged past the 80 m mark when the eye is
    // larger than the drag's margin; the phase plate takes the six-zone
    // distance of whatever radius and wavelength it finds.
    QTest::newRow("zone construction") << "pushButton_Intro" << minDistance << unbounded;
    QTest::newRow("on-axis intensity") << "pushButton_IntensityGraph" << minDistance << maxDistance;
    QTest::newRow("amplitude plate") << "pushButton_AmplitudePlate" << minDistance << maxDistance;
    QTest::newRow("phase plate") << "pushButton_PhasePlate" << 0.0 << unbounded;
    QTest::newRow("authors") << "pushButton_Authors" << minDistance << maxDistance;
}

QWidget* TestInputFuzz::openedWindow(const QSet<QWidget*>& before) const
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isWindow() && !before.contains(widget))
            return widget;
    return nullptr;
}

void TestInputFuzz::checkState(int step, const char* what)
{
    const DiffractionModel& model = m_title->model();
    const QString where = QStringLiteral("seed %1, event %2 (%3): ").arg(m_seed).arg(step).arg(QLatin1String(what));
    if (!unexpectedMessages.isEmpty())
        QFAIL(qPrintable(where + m_lastEvent + QStringLiteral(": ") + unexpectedMessages.join(QStringLiteral(" | "))));
    const double values[] = {model.waveLength(), model.distance(), model.holeRadius(), model.intensity()};
    for (double v : values)
        if (!std::isfinite(v))
            QFAIL(qPrintable(where + m_lastEvent + QStringLiteral(": a model value is not finite")));
    if (model.zoneFlags().size() < model.zoneCount(-1) + 1)
        QFAIL(qPrintable(where + m_lastEvent + QStringLiteral(": zone flags do not cover the zone count")));
    const struct {
        const char* name;
        double value, lowest, highest;
    } ranges[] = {
        {"distance (cm)", model.distance(), m_lowestDistance, m_highestDistance},
        {"hole radius (cm)", model.holeRadius(), minHoleRadius, maxHoleRadius},
        {"wavelength (nm)", model.waveLength() * cmToNm, minWaveLength * cmToNm, maxWaveLength * cmToNm},
    };
    for (const auto& range : ranges)
        if (!(range.value >= range.lowest && range.value <= range.highest))
            QFAIL(qPrintable(where + m_lastEvent
                             + QStringLiteral(": the %1 is %2, outside %3 to %4")
                                   .arg(QLatin1String(range.name))
                                   .arg(range.value, 0, 'g', 17)
                                   .arg(range.lowest)
                                   .arg(range.highest)));
}

void TestInputFuzz::sendRandomEvent(QWidget* window)
{
    QList<QWidget*> targets;
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible() && !isNavigation(child))
            targets.append(child);
    targets.append(window);
    QWidget* target = targets.at(m_random.bounded(targets.size()));
    const int w = qMax(1, target->width());
    const int h = qMax(1, target->height());
    const QPoint point(m_random.bounded(w), m_random.bounded(h));
    const QString name = target->objectName().isEmpty() ? QLatin1String(target->metaObject()->className())
                                                        : target->objectName();

    switch (m_random.bounded(8)) {
    case 0:
    case 1: { // a drag: press, a few moves with the button held, release
        m_lastEvent = QStringLiteral("drag on %1").arg(name);
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, point);
        QPoint at = point;
        const int moves = 1 + m_random.bounded(6);
        for (int i = 0; i < moves && target; ++i) {
            at += QPoint(m_random.bounded(-300, 300), m_random.bounded(-60, 60));
            QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(target, &move);
        }
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
        break;
    }
    case 2: { // a click, also on buttons, check boxes and radio buttons
        if (auto button = qobject_cast<QAbstractButton*>(target)) {
            m_lastEvent = QStringLiteral("click on %1").arg(name);
            button->click();
        } else {
            m_lastEvent = QStringLiteral("mouse click on %1").arg(name);
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
        }
        break;
    }
    case 3:
    case 4: { // keys into sliders and spin boxes
        QList<QWidget*> inputs;
        for (QWidget* widget : targets)
            if (qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QAbstractSpinBox*>(widget))
                inputs.append(widget);
        if (inputs.isEmpty())
            return;
        QWidget* input = inputs.at(m_random.bounded(inputs.size()));
        static const Qt::Key keys[] = {
            Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
            Qt::Key_Home, Qt::Key_End, Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_9,
            Qt::Key_Period, Qt::Key_Comma, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
        };
        const Qt::Key key = keys[m_random.bounded(int(std::size(keys)))];
        m_lastEvent = QStringLiteral("key %1 into %2").arg(int(key), 0, 16).arg(input->objectName());
        input->setFocus();
        QTest::keyClick(input, key);
        break;
    }
    case 5: { // the wheel
        m_lastEvent = QStringLiteral("wheel on %1").arg(name);
        const int delta = m_random.bounded(2) ? 120 : -120;
        QWheelEvent wheel(point, target->mapToGlobal(point), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        break;
    }
    case 6: { // a resize of the whole window, from a sliver to beyond the screen
        if (m_random.bounded(4) != 0)
            return;
        const QSize size = windowSizes[m_random.bounded(int(std::size(windowSizes)))];
        m_lastEvent = QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
        window->showNormal();
        window->resize(size);
        break;
    }
    default: { // pointer moves without a button
        m_lastEvent = QStringLiteral("hover on %1").arg(name);
        QMouseEvent move(QEvent::MouseMove, point, target->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        break;
    }
    }
}

void TestInputFuzz::survivesRandomInput()
{
    QFETCH(QString, button);
    QFETCH(double, lowestDistance);
    QFETCH(double, highestDistance);
    m_lowestDistance = lowestDistance;
    m_highestDistance = highestDistance;
    auto opener = m_title->findChild<QAbstractButton*>(button);
    QVERIFY(opener);

    QSet<QWidget*> before;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            before.insert(widget);
    opener->click();
    QPointer<QWidget> window = openedWindow(before);
    QVERIFY2(window, "the button opened no window");
    QVERIFY(QTest::qWaitForWindowExposed(window));
    checkState(0, "opening");

    // The first fault is the one to read; what would follow only repeats it.
    for (int step = 1; step <= eventsPerWindow && !QTest::currentTestFailed(); ++step) {
        sendRandomEvent(window);
        QCoreApplication::processEvents();
        QVERIFY2(window, "the window went away under random input");
        if (step % grabEvery == 0)
            window->grab();
        if (step % waitEvery == 0)
            QTest::qWait(60);
        checkState(step, "after");
    }

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTRY_VERIFY(!window);
}

QTEST_MAIN(TestInputFuzz)
#include "tst_inputfuzz.moc"
