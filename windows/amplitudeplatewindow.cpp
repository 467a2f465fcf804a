/*
 * Shows an amplitude zone plate over a hole in a shared DiffractionModel. Each update copies the
 * wavelength and the checked zone boxes into the model, then redraws the zones, spiral and scheme
 * widgets and the intensity bar. The constructor resets the model to amplitude-plate mode, sets
 * the hole and the distance, and measures Io once with only the central zone open, which fixes the
 * bar's full scale. Back closes the window; Next closes it and asks the title window to open the
 * phase plate window.
 */
#include "amplitudeplatewindow.h"
#include "diffractionmodel.h"
#include "intensitybar.h"
#include "titlewindow.h"
#include "ui_amplitudeplatewindow.h"
#include "units.h"
#include "wavelengthcolor.h"

#include <algorithm>
#include <cmath>

namespace {

// The hole holds exactly seven zones at the opening wavelength.
constexpr double holeRadius = 0.5 * 0.85;
// The constructor places the screen at the distance distanceForZone gives for zone index 6; with
// zero-based indices, that is the seventh zone.
constexpr int lastWholeZone = 6;
// A partial zone reaching less than this (cm) into the hole is rounding.
constexpr double minimumZoneRest = 0.0001;
// Io is a quarter of the first zone's intensity; the bar is full at 90 Io.
constexpr double firstZoneInIo = 4;
constexpr double fullScaleInIo = 90;

} // namespace

AmplitudePlateWindow::AmplitudePlateWindow(DiffractionModel* model, TitleWindow* titleWindow)
    : QMainWindow(nullptr), m_titleWindow(titleWindow), m_model(model), ui(new Ui::AmplitudePlateWindow)
{
    ui->setupUi(this);

    // The model comes from outside, so it is reset and put into amplitude-plate mode before
    // anything reads it.
    m_model->resetToDefaults();
    m_model->m_amplitudePlateMode = true;
    m_model->m_phasePlateMode = false;

    // The arrays let every loop treat check box and label i as zone i.
    m_zoneCheckBoxes[0] = ui->checkBox_Zone0;
    m_zoneCheckBoxes[1] = ui->checkBox_Zone1;
    m_zoneCheckBoxes[2] = ui->checkBox_Zone2;
    m_zoneCheckBoxes[3] = ui->checkBox_Zone3;
    m_zoneCheckBoxes[4] = ui->checkBox_Zone4;
    m_zoneCheckBoxes[5] = ui->checkBox_Zone5;
    m_zoneCheckBoxes[6] = ui->checkBox_Zone6;
    m_zoneCheckBoxes[7] = ui->checkBox_Zone7;
    m_zoneCheckBoxes[8] = ui->checkBox_Zone8;
    m_zoneLabels[0] = ui->label_zone0;
    m_zoneLabels[1] = ui->label_zone1;
    m_zoneLabels[2] = ui->label_zone2;
    m_zoneLabels[3] = ui->label_zone3;
    m_zoneLabels[4] = ui->label_zone4;
    m_zoneLabels[5] = ui->label_zone5;
    m_zoneLabels[6] = ui->label_zone6;
    m_zoneLabels[7] = ui->label_zone7;
    m_zoneLabels[8] = ui->label_zone8;

    connect(ui->pushButton_Back, SIGNAL(clicked()), this, SLOT(button_Back_Pressed()));
    connect(ui->pushButton_Next, SIGNAL(clicked()), this, SLOT(button_Next_Pressed()));
    connect(ui->pushButton_closeAll, SIGNAL(clicked()), this, SLOT(button_CloseAll_Pressed()));
    connect(ui->pushButton_openAll, SIGNAL(clicked()), this, SLOT(button_OpenAll_Pressed()));
    connect(ui->pushButton_OpenOdd, SIGNAL(clicked()), this, SLOT(button_OpenOdd_Pressed()));
    // Only clicked() triggers an update, so setChecked in checkZones does not; checkZones updates
    // once itself.
    for (QCheckBox* checkBox : m_zoneCheckBoxes)
        connect(checkBox, SIGNAL(clicked()), this, SLOT(_update()));
    // valueChanged only mirrors the slider and the spin box into each other; the model and the
    // graphs update on editingFinished or sliderReleased.
    connect(ui->slider_WaveLength, SIGNAL(valueChanged(int)), this, SLOT(slider_WaveLength_Changed(int)));
    connect(ui->spin_WaveLength, SIGNAL(valueChanged(double)), this, SLOT(spin_WaveLength_Changed(double)));
    connect(ui->spin_WaveLength, SIGNAL(editingFinished()), this, SLOT(_update()));
    connect(ui->slider_WaveLength, SIGNAL(sliderReleased()), this, SLOT(_update()));

    // The pair mirrors itself while the ranges are set; both end at 495.
    ui->slider_WaveLength->setRange(int(cmToNm * minWaveLength), int(maxWaveLength * cmToNm));
    ui->slider_WaveLength->setValue(int(defaultWaveLength * cmToNm));
    ui->spin_WaveLength->setRange(cmToNm * minWaveLength, maxWaveLength * cmToNm);
    ui->spin_WaveLength->setValue(defaultWaveLength * cmToNm);

    ui->widget_spiralGraph->setModel(m_model);

    m_model->setHoleRadius(holeRadius);
    m_model->setDistance(m_model->distanceForZone(lastWholeZone));

    // This first update runs while m_fullScale is still zero, so it fills the model but leaves the
    // bar's value unset.
    _update();

    ui->widget_schemeGraph->m_model = m_model;
    ui->widget_schemeGraph->m_zonesGraph = ui->widget_Zones;
    ui->widget_schemeGraph->m_mode = 2;

    // With only zone 0 open, the on-axis intensity is that of the first zone, four Io; a
    // first-zone intensity of 8, for example, gives Io 2 and a full scale of 180.
    for (int i = 1; i <= zoneControls; ++i)
        m_model->setZoneOpen(i, false);
    m_model->setZoneOpen(0, true);
    m_intensityIo = m_model->intensity() / firstZoneInIo;
    m_fullScale = fullScaleInIo * m_intensityIo;
    // The last update below sets each zone from its check box again anyway.
    for (int i = 1; i <= zoneControls; ++i)
        m_model->setZoneOpen(i, true);

    ui->progressBar->setTextVisible(false);

    _update();
}

// Rescales a widget's font to its current font height times 0.9 of the factor, then lets the
// widget resize itself.
AmplitudePlateWindow::~AmplitudePlateWindow()
{
    delete ui;
}

void AmplitudePlateWindow::_update()
{
    // The model is brought up to date before any widget reads or draws it.
    applyZoneControls();
    ui->widget_Zones->setModel(m_model);
    m_model->computeSpiral(ui->widget_spiralGraph->m_xs, ui->widget_spiralGraph->m_ys);
    ui->widget_spiralGraph->repaint();
    ui->widget_schemeGraph->repaint();
    updateIntensityBar();
}

void AmplitudePlateWindow::applyZoneControls()
{
    m_model->setWaveLength(ui->spin_WaveLength->value() * nmToCm);

    // Whole zones in the hole, plus one partial zone if the hole reaches at least 0.0001 cm past
    // the last one; with 7 whole zones and a rest of 0.00005, boxes 0 to 6 stay enabled, while a
    // rest of 0.01 enables box 7 too.
    const int wholeZones = m_model->zoneCount(-1);
    const double rest = m_model->holeRadius() - m_model->zoneRadius(wholeZones - 1);
    const int zonesInHole = rest >= minimumZoneRest ? wholeZones + 1 : wholeZones;

    for (int i = 0; i < zoneControls; ++i) {
        const bool inHole = i < zonesInHole;
        const bool open = m_zoneCheckBoxes[i]->isChecked();
        m_zoneCheckBoxes[i]->setEnabled(inHole);
        m_zoneLabels[i]->setEnabled(inHole);
        QFont font = m_zoneLabels[i]->font();
        font.setUnderline(open);
        m_zoneLabels[i]->setFont(font);
        // Also for zones outside the hole: they open with their box later.
        m_model->setZoneOpen(i, open);
    }
}

void AmplitudePlateWindow::updateIntensityBar()
{
    // The bar's colour follows the wavelength and is set even on the constructor's first update.
    const QColor colour = waveLengthToColor(waveLengthInNm(m_model->waveLength()));
    ui->progressBar->setStyleSheet(intensityBarStyleSheet(colour));

    // The constructor's first update runs before Io is known.
    if (m_fullScale == 0)
        return;
    // The intensity is shown as a share of the full scale; 45 Io on a 90 Io scale gives 50, and
    // anything above 90 Io shows as 100.
    const double intensity = m_model->intensity();
    // Clamped as a double, so no value can overflow the int.
    const double percent = std::min(std::abs(std::round(intensity / m_fullScale * 100.0)), 100.0);
    ui->progressBar->setValue(int(percent));
    // The label gives the intensity in Io to four significant digits.
    const QString inIo = QString::number(intensity / m_intensityIo, 'g', 4);
    ui->label_intensity->setText("Интенсивность на оси: " + inIo + " Io");
}

void AmplitudePlateWindow::checkZones(bool oddZones, bool evenZones)
{
    // Index 0 is the first, odd zone, so even indices take oddZones.
    for (int i = 0; i < zoneControls; ++i)
        m_zoneCheckBoxes[i]->setChecked(i % 2 == 0 ? oddZones : evenZones);
    _update();
}

void AmplitudePlateWindow::button_Back_Pressed()
{
    close();
}

void AmplitudePlateWindow::button_Next_Pressed()
{
    // The closed window is deleted only back in the event loop.
    close();
    m_titleWindow->openPhasePlateWindow();
}

void AmplitudePlateWindow::button_OpenAll_Pressed()
{
    checkZones(true, true);
}

void AmplitudePlateWindow::button_CloseAll_Pressed()
{
    checkZones(false, false);
}

void AmplitudePlateWindow::button_OpenOdd_Pressed()
{
    checkZones(true, false);
}

void AmplitudePlateWindow::slider_WaveLength_Changed(int value)
{
    // Only the echo of the spin box's own change: writing the whole number
    // back would take away the fraction being typed or pasted.
    if (int(ui->spin_WaveLength->value()) == value)
        return;
    ui->spin_WaveLength->setValue(value);
}

void AmplitudePlateWindow::spin_WaveLength_Changed(double value)
{
    // int() truncates, so 532.7 moves the slider to 532; the slider's echo then finds int(532.7)
    // equal to 532 and stops.
    ui->slider_WaveLength->setValue(int(value));
}
