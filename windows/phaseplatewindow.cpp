/*
 * Puts the model in phase-plate mode and moves the observer to where the hole holds six zones. The
 * four plates' on-axis intensity and vector diagrams are then compared with the lens's. The
 * constructor computes the lens diagram once and keeps its final height as the diagram scale. Each
 * radio button sets the plate type and calls _update, which redraws the zones, the scheme and the
 * spiral. _update then switches the model to the lens for a moment to measure the reference
 * intensity. The bar shows the chosen plate as a percentage of the lens, in the light's colour.
 */
#include "phaseplatewindow.h"
#include "ui_phaseplatewindow.h"

#include "diffractionmodel.h"
#include "intensitybar.h"
#include "wavelengthcolor.h"

#include <cmath>

namespace {

// The zone index whose outer edge the distance puts on the hole's rim:
// the hole then holds six zones.
const int sixthZone = 5;

} // namespace

std::optional<int> intensityBarValue(double percent)
{
    // Converting a NaN, an infinity or a huge double to int is undefined:
    // decide on the truncated double first.
    if (!std::isfinite(percent))
        return std::nullopt;
    // 99.9 gives 99; -0.5 truncates to zero and gives 0; 100.7 gives 100; 101 gives none.
    const double truncated = std::trunc(percent);
    if (truncated < 0 || truncated > 100)
        return std::nullopt;
    return int(truncated);
}

PhasePlateWindow::PhasePlateWindow(DiffractionModel* model, TitleWindow* titleWindow)
    : QMainWindow(nullptr), m_titleWindow(titleWindow), m_model(model), ui(new Ui::PhasePlateWindow)
{
    ui->setupUi(this);

    connect(ui->pushButton_Back, SIGNAL(clicked()), this, SLOT(button_Back_Pressed()));
    // There is no later screen: Next closes the window just as Back does.
    connect(ui->pushButton_Next, SIGNAL(clicked()), this, SLOT(button_Back_Pressed()));
    connect(ui->radioButton_simplePlate, SIGNAL(clicked()), this, SLOT(button_SimplePlate_Pressed()));
    connect(ui->radioButton_stagingPlate, SIGNAL(clicked()), this, SLOT(button_StagingPlate_Pressed()));
    connect(ui->radioButton_lensPlate, SIGNAL(clicked()), this, SLOT(button_LensPlate_Pressed()));
    connect(ui->radioButton_flatLensPlate, SIGNAL(clicked()), this, SLOT(button_FlatLensPlate_Pressed()));

    m_model->m_amplitudePlateMode = false;
    m_model->m_phasePlateMode = true;
    m_model->m_plateType = SimplePlate;

    ui->widget_spiralGraph->m_model = m_model;
    ui->widget_schemeGraph->m_model = m_model;

    m_model->setDistance(m_model->distanceForZone(sixthZone));

    // Every plate's diagram is drawn to the lens's resultant, which the
    // lens brings to the top of the diagram.
    m_model->m_plateType = LensPlate;
    SpiralGraph* spiral = ui->widget_spiralGraph;
    m_model->computeSpiral(spiral->m_xs, spiral->m_ys);
    spiral->setReferenceAmplitude(spiral->m_ys.last());
    m_model->m_plateType = SimplePlate;

    _update();
}

PhasePlateWindow::~PhasePlateWindow()
{
    delete ui;
}

void PhasePlateWindow::_update()
{
    ui->widget_zonesGraph->setModel(m_model);
    ui->widget_schemeGraph->repaint();

    SpiralGraph* spiral = ui->widget_spiralGraph;
    m_model->computeSpiral(spiral->m_xs, spiral->m_ys);
    spiral->repaint();

    // The plate type is saved and restored around the lens measurement, so the display keeps the
    // chosen plate.
    const int plateType = m_model->m_plateType;
    const double intensity = m_model->intensity();
    m_model->m_plateType = LensPlate;
    const double lensIntensity = m_model->intensity();
    m_model->m_plateType = plateType;

    QProgressBar* bar = ui->progressBar_intensity;
    // A plate at a quarter of the lens's intensity shows 25; a lens intensity of zero gives no
    // finite percentage, and the bar keeps its last value.
    if (const std::optional<int> value = intensityBarValue(intensity / lensIntensity * 100))
        bar->setValue(*value);
    bar->update();

    bar->setStyleSheet(intensityBarStyleSheet(waveLengthToColor(waveLengthInNm(m_model->waveLength()))));
}

void PhasePlateWindow::button_Back_Pressed()
{
    // Clears the lens scale that the constructor set, before the window closes.
    ui->widget_spiralGraph->setReferenceAmplitude(0.0);
    close();
}

void PhasePlateWindow::selectPlate(int plateType)
{
    // The model holds the plate type; _update reads it back on every redraw.
    m_model->m_plateType = plateType;
    _update();
}

void PhasePlateWindow::button_SimplePlate_Pressed()
{
    selectPlate(SimplePlate);
}

void PhasePlateWindow::button_StagingPlate_Pressed()
{
    selectPlate(StagingPlate);
}

void PhasePlateWindow::button_LensPlate_Pressed()
{
    selectPlate(LensPlate);
}

void PhasePlateWindow::button_FlatLensPlate_Pressed()
{
    selectPlate(FlatLensPlate);
}
