/*
 * Drives the on-axis intensity demonstration: three slider and spin box pairs feed the shared
 * model, and refresh redraws the intensity graph, the vector diagram and the zones from it. The
 * distance and hole-radius sliders count thousandths of their spin box's unit, and the wavelength
 * slider counts whole units. The model is written from the distance spin box and from the
 * wavelength and hole-radius sliders. Changing the quantity on the graph's axis redraws through a
 * timer; other changes wait for a slider's release or the end of an edit. Five buttons move the
 * observer to where the hole holds one to five zones.
 */
#include "intensitygraphwindow.h"
#include "ui_intensitygraphwindow.h"

#include "diffractionmodel.h"
#include "ranges.h"
#include "spinboxmirror.h"
#include "titlewindow.h"
#include "units.h"

#include <QTimer>

namespace {

// The reset values, in centimetres.
constexpr double defaultDistance = 1800;
constexpr double defaultHoleRadius = 0.37;

// Each timer is deleted at its first timeout, so this is the delay before a throttled redraw, and
// during a drag redraws come at most this often.
constexpr int updateInterval = 50; // ms

} // namespace

// Starts in distance mode with no pending redraw; with m_sliderScale at 1000, a spin value of
// 18.00 is slider position 18000.
IntensityGraphWindow::IntensityGraphWindow(DiffractionModel* model, TitleWindow* titleWindow)
    : QMainWindow(),
      m_titleWindow(titleWindow),
      m_model(model),
      m_distanceMode(true),
      m_updateTimer(nullptr),
      m_sliderScale(1000.0),
      ui(new Ui::IntensityGraphWindow)
{
    ui->setupUi(this);

    connect(ui->pushButton_Back, SIGNAL(clicked()), this, SLOT(button_Back_Pressed()));
    connect(ui->pushButton_Next, SIGNAL(clicked()), this, SLOT(button_Next_Pressed()));
    connect(ui->radioButton_xDependance, SIGNAL(clicked()), this, SLOT(radio_xDependence()));
    connect(ui->radioButton_holeDependance, SIGNAL(clicked()), this, SLOT(radio_holeDependence()));
    connect(ui->slider_xDistance, SIGNAL(valueChanged(int)), this, SLOT(slider_xDistance_Changed(int)));
    connect(ui->slider_HoleRadius, SIGNAL(valueChanged(int)), this, SLOT(slider_HoleRadius_Changed(int)));
    connect(ui->slider_WaveLength, SIGNAL(valueChanged(int)), this, SLOT(slider_WaveLength_Changed(int)));
    connect(ui->spin_xDistance, SIGNAL(valueChanged(double)), this, SLOT(spin_xDistance_Changed(double)));
    connect(ui->spin_HoleRadius, SIGNAL(valueChanged(double)), this, SLOT(spin_HoleRadius_Changed(double)));
    connect(ui->spin_WaveLength, SIGNAL(valueChanged(double)), this, SLOT(spin_WaveLength_Changed(double)));
    // Finishing an edit or releasing a slider redraws at once and drops any pending timer,
    // whichever quantity changed.
    connect(ui->spin_xDistance, SIGNAL(editingFinished()), this, SLOT(update_Needed()));
    connect(ui->spin_HoleRadius, SIGNAL(editingFinished()), this, SLOT(update_Needed()));
    connect(ui->spin_WaveLength, SIGNAL(editingFinished()), this, SLOT(update_Needed()));
    connect(ui->slider_HoleRadius, SIGNAL(sliderReleased()), this, SLOT(update_Needed()));
    connect(ui->slider_xDistance, SIGNAL(sliderReleased()), this, SLOT(update_Needed()));
    connect(ui->slider_WaveLength, SIGNAL(sliderReleased()), this, SLOT(update_Needed()));
    connect(ui->pushButton_params1, SIGNAL(clicked()), this, SLOT(parametersSet1()));
    connect(ui->pushButton_params2, SIGNAL(clicked()), this, SLOT(parametersSet2()));
    connect(ui->pushButton_params3, SIGNAL(clicked()), this, SLOT(parametersSet3()));
    connect(ui->pushButton_params4, SIGNAL(clicked()), this, SLOT(parametersSet4()));
    connect(ui->pushButton_params5, SIGNAL(clicked()), this, SLOT(parametersSet5()));
    connect(ui->pushButton_paramsDefault, SIGNAL(clicked()), this, SLOT(parametersSetDefault()));

    // Whatever an earlier demonstration left in the model starts afresh here.
    m_model->resetToDefaults();
    // Neither plate takes part in this demonstration, whatever an earlier window chose.
    m_model->m_amplitudePlateMode = false;
    m_model->m_phasePlateMode = false;

    ui->spin_WaveLength->enableIntegerDisplay();
    // The spiral widget gets the model here; refresh fills its point arrays.
    ui->widget_spiralGraph->setModel(m_model);

    // The connections are live: the ranges pass through the slots, and the
    // model ends at its defaults again with one redraw pending.
    initRanges();
    refresh();
}

IntensityGraphWindow::~IntensityGraphWindow()
{
    delete ui;
}

void IntensityGraphWindow::initRanges()
{
    // The slider covers the spin box's range in thousandths of its unit: 3.7 in the spin box is
    // 3700 on the slider. Setting the slider runs slider_HoleRadius_Changed, which writes the
    // radius into the model and the spin box.
    ui->slider_HoleRadius->setRange(int(m_sliderScale * minHoleRadius * cmToMm),
                                    int(m_sliderScale * maxHoleRadius * cmToMm));
    ui->slider_HoleRadius->setValue(int(m_sliderScale * defaultHoleRadius * cmToMm));
    ui->spin_HoleRadius->setValue(defaultHoleRadius * cmToMm);
    ui->spin_HoleRadius->setRange(minHoleRadius * cmToMm, maxHoleRadius * cmToMm);

    // Slider and spin box share one unit here, so their ranges match one to one; setting the
    // slider writes the default wavelength into the model.
    ui->slider_WaveLength->setRange(int(minWaveLength * cmToNm), int(maxWaveLength * cmToNm));
    ui->slider_WaveLength->setValue(int(defaultWaveLength * cmToNm));
    ui->spin_WaveLength->setRange(minWaveLength * cmToNm, maxWaveLength * cmToNm);
    ui->spin_WaveLength->setValue(defaultWaveLength * cmToNm);

    ui->slider_xDistance->setRange(int(m_sliderScale * minDistance * cmToM),
                                   int(m_sliderScale * maxDistance * cmToM));
    ui->slider_xDistance->setValue(int(m_sliderScale * defaultDistance * cmToM));
    ui->spin_xDistance->setRange(minDistance * cmToM, maxDistance * cmToM);
    ui->spin_xDistance->setValue(defaultDistance * cmToM);
}

void IntensityGraphWindow::refresh()
{
    // The mode is passed before plotting so the plot uses the current axis quantity.
    ui->widget_Graph->setDistanceMode(m_distanceMode);
    ui->widget_Graph->updatePlot(m_model);

    // computeSpiral fills the widget's own coordinate arrays; repaint draws them at once rather
    // than at the next paint event.
    m_model->computeSpiral(ui->widget_spiralGraph->m_xs, ui->widget_spiralGraph->m_ys);
    ui->widget_spiralGraph->repaint();

    ui->widget_Zones->setModel(m_model);

    // The buttons are checked again because a new radius or wavelength moves the zone distances.
    enableZoneCountButtons();
}

bool IntensityGraphWindow::zoneCountReachable(int zones) const
{
    // n zones fill the hole at the distance of zone index n - 1, so three zones ask for
    // distanceForZone(2); the range test includes both ends.
    const double distance = m_model->distanceForZone(zones - 1);
    return distance >= minDistance && distance <= maxDistance;
}

void IntensityGraphWindow::enableZoneCountButtons()
{
    QPushButton* const zoneButtons[] = {ui->pushButton_params1, ui->pushButton_params2,
                                        ui->pushButton_params3, ui->pushButton_params4,
                                        ui->pushButton_params5};
    // Button k stands for k zones: pushButton_params3 is enabled only while distanceForZone(2)
    // lies in range.
    for (int zones = 1; zones <= 5; ++zones)
        zoneButtons[zones - 1]->setEnabled(zoneCountReachable(zones));
}

void IntensityGraphWindow::setParameters(double distance, double holeRadius, double waveLength)
{
    // The spin boxes go first: their slots, through the sliders, write rounded values into the
    // model, which the exact values below then replace. In the other order the rounded values
    // would win.
    ui->spin_HoleRadius->setValue(holeRadius * cmToMm);
    ui->spin_WaveLength->setValue(waveLength * cmToNm);
    ui->spin_xDistance->setValue(distance * cmToM);

    // The spin boxes round to hundredths; the model takes the exact values.
    m_model->setDistance(distance);
    m_model->setWaveLength(waveLength);
    m_model->setHoleRadius(holeRadius);
    refresh();
}

void IntensityGraphWindow::startUpdateTimer()
{
    // At most one timer runs: a change during the interval joins the redraw already pending
    // instead of postponing it.
    if (m_updateTimer)
        return;
    m_updateTimer = new QTimer(this);
    connect(m_updateTimer, SIGNAL(timeout()), this, SLOT(update_Needed()));
    m_updateTimer->start(updateInterval);
}

void IntensityGraphWindow::button_Back_Pressed()
{
    // The title window sets WA_DeleteOnClose, so this close also deletes the window.
    close();
}

void IntensityGraphWindow::button_Next_Pressed()
{
    // The closed window is deleted only back in the event loop.
    close();
    m_titleWindow->openAmplitudePlateWindow();
}

void IntensityGraphWindow::slider_xDistance_Changed(int value)
{
    // Only the spin box is written here; its own slot sets the model's distance, so the model
    // moves in the spin box's rounded steps, not the slider's thousandths.
    mirrorIntoSpinBox(ui->spin_xDistance, value / m_sliderScale);
}

void IntensityGraphWindow::slider_WaveLength_Changed(int value)
{
    mirrorIntoSpinBox(ui->spin_WaveLength, value);
    // The model takes the slider's whole-number wavelength, converted with nmToCm.
    m_model->setWaveLength(nmToCm * value);
    // The buttons follow at once, not at the next redraw: pressed before
    // it, they would put the observer outside the distance range.
    enableZoneCountButtons();
}

void IntensityGraphWindow::slider_HoleRadius_Changed(int value)
{
    // The spin box may snap the slider to its hundredths and re-enter here;
    // the model then ends with the position the user chose.
    const double radius = value / m_sliderScale;
    mirrorIntoSpinBox(ui->spin_HoleRadius, radius);
    m_model->setHoleRadius(mmToCm * radius);
    enableZoneCountButtons();
    // A radius drag redraws through the timer only while the radius is on the graph's axis.
    if (!m_distanceMode)
        startUpdateTimer();
}

void IntensityGraphWindow::update_Needed()
{
    // Redraws first and then drops the timer, so the next change starts a fresh interval instead
    // of meeting a stale tick.
    refresh();
    if (m_updateTimer) {
        m_updateTimer->stop();
        delete m_updateTimer;
        m_updateTimer = nullptr;
    }
}

void IntensityGraphWindow::spin_xDistance_Changed(double value)
{
    // The distance reaches the model here, not in the slider slot, converted from the spin box's
    // unit with mToCm.
    m_model->setDistance(mToCm * value);
    // Only in distance mode does a distance change redraw before the slider is released or the
    // edit ends.
    if (m_distanceMode)
        startUpdateTimer();
    // Sends the value back to the slider: 18.05 gives 18050, and the mirror in the slider slot
    // then finds the same rounded value and writes nothing.
    ui->slider_xDistance->setValue(int(m_sliderScale * value));
}

void IntensityGraphWindow::spin_WaveLength_Changed(double value)
{
    // int() drops any fraction, and edits reach the model's wavelength only through the slider
    // slot, so the model gets whole values.
    ui->slider_WaveLength->setValue(int(value));
}

void IntensityGraphWindow::spin_HoleRadius_Changed(double value)
{
    // The slider slot then sets the model's radius: 3.75 becomes slider 3750 and then the radius.
    ui->slider_HoleRadius->setValue(int(m_sliderScale * value));
}

void IntensityGraphWindow::emphasizeCaption(QLabel* emphasized, QLabel* plain)
{
    // Works on copies of each label's font, so only the underline and the weight change.
    QFont font = emphasized->font();
    font.setUnderline(true);
    font.setWeight(QFont::Bold);
    emphasized->setFont(font);

    font = plain->font();
    font.setUnderline(false);
    font.setWeight(QFont::Normal);
    plain->setFont(font);
}

void IntensityGraphWindow::radio_xDependence()
{
    // Redraws only when the mode really changes; the captions are restyled on every click.
    if (!m_distanceMode) {
        m_distanceMode = true;
        refresh();
    }
    emphasizeCaption(ui->label_xMode, ui->label_hMode);
}

void IntensityGraphWindow::radio_holeDependence()
{
    if (m_distanceMode) {
        m_distanceMode = false;
        refresh();
    }
    emphasizeCaption(ui->label_hMode, ui->label_xMode);
}

void IntensityGraphWindow::setZoneCount(int zones)
{
    // The controls could not show such a distance, and the graphs would
    // leave their axes.
    if (!zoneCountReachable(zones))
        return;
    // Keeps the radius and wavelength and moves only the observer; passing all three through
    // setParameters brings the spin boxes and sliders along.
    setParameters(m_model->distanceForZone(zones - 1), m_model->holeRadius(), m_model->waveLength());
}

void IntensityGraphWindow::parametersSet1()
{
    setZoneCount(1);
}

void IntensityGraphWindow::parametersSet2()
{
    setZoneCount(2);
}

void IntensityGraphWindow::parametersSet3()
{
    setZoneCount(3);
}

void IntensityGraphWindow::parametersSet4()
{
    setZoneCount(4);
}

void IntensityGraphWindow::parametersSet5()
{
    setZoneCount(5);
}

void IntensityGraphWindow::parametersSetDefault()
{
    // defaultWaveLength is not among this file's reset values; it comes from an included header.
    setParameters(defaultDistance, defaultHoleRadius, defaultWaveLength);
}
