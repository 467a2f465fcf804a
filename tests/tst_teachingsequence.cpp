// The lecture's road through the program: from the title screen through the
// four demonstrations by their "Вперед" buttons and back with "В начало".
// At each step exactly one demonstration is open and the shared model holds
// what that demonstration sets when it opens.

#include "amplitudeplatewindow.h"
#include "diffractionmodel.h"
#include "intensitygraphwindow.h"
#include "introwindow.h"
#include "phaseplatewindow.h"
#include "titlewindow.h"
#include "units.h"
#include "windowsupport.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QtTest>

class TestTeachingSequence : public QObject
{
    Q_OBJECT

private slots:
    void wholeSequence();

private:
    // Presses the button and returns the one window it left open besides the title window.
    QWidget* press(QWidget* window, const char* button);

    TitleWindow* m_title = nullptr;
};

QWidget* TestTeachingSequence::press(QWidget* window, const char* button)
{
    auto pushButton = window->findChild<QAbstractButton*>(QLatin1String(button));
    if (!pushButton)
        return nullptr;
    pushButton->click();
    // A window that closed itself is deleted once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QSet<QWidget*> open = visibleWindows();
    open.remove(m_title);
    return open.size() == 1 ? *open.begin() : nullptr;
}

void TestTeachingSequence::wholeSequence()
{
    TitleWindow title;
    m_title = &title;
    title.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    const DiffractionModel& model = title.model();

    QWidget* intro = press(&title, "pushButton_Intro");
    QVERIFY(qobject_cast<IntroWindow*>(intro));
    QVERIFY(!model.m_amplitudePlateMode && !model.m_phasePlateMode);
    QCOMPARE(model.distance(), 4000.0);
    QCOMPARE(model.holeRadius(), 0.37);
    QCOMPARE(model.waveLength(), defaultWaveLength);

    QWidget* intensity = press(intro, "pushButton_Next");
    QVERIFY(qobject_cast<IntensityGraphWindow*>(intensity));
    QVERIFY(!model.m_amplitudePlateMode && !model.m_phasePlateMode);
    QCOMPARE(model.distance(), 1800.0);
    QCOMPARE(model.holeRadius(), 0.37);
    QCOMPARE(model.waveLength(), defaultWaveLength);

    // Leave the on-axis window at another wavelength: the amplitude plate resets it.
    intensity->findChild<QDoubleSpinBox*>(QStringLiteral("spin_WaveLength"))->setValue(600.0);
    QCOMPARE(model.waveLength(), nmToCm * 600);
    QWidget* amplitude = press(intensity, "pushButton_Next");
    QVERIFY(qobject_cast<AmplitudePlateWindow*>(amplitude));
    QVERIFY(model.m_amplitudePlateMode && !model.m_phasePlateMode);
    QCOMPARE(model.waveLength(), defaultWaveLength);
    QCOMPARE(model.holeRadius(), 0.425);
    QCOMPARE(model.zoneCount(-1), 7);

    // The phase plate keeps the wavelength and hole and sets six zones.
    QWidget* phase = press(amplitude, "pushButton_Next");
    QVERIFY(qobject_cast<PhasePlateWindow*>(phase));
    QVERIFY(!model.m_amplitudePlateMode && model.m_phasePlateMode);
    QCOMPARE(model.m_plateType, int(SimplePlate));
    QCOMPARE(model.waveLength(), defaultWaveLength);
    QCOMPARE(model.holeRadius(), 0.425);
    QCOMPARE(model.zoneCount(-1), 6);

    // "В начало" closes it and opens nothing: only the title screen is left.
    QCOMPARE(press(phase, "pushButton_Next"), nullptr);
    QCOMPARE(visibleWindows(), QSet<QWidget*>{&title});
    m_title = nullptr;
}

QTEST_MAIN(TestTeachingSequence)
#include "tst_teachingsequence.moc"
