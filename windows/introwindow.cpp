#include "introwindow.h"
#include "diffractionmodel.h"
#include "schemegraph.h"
#include "titlewindow.h"
#include "ui_introwindow.h"
#include "units.h"

IntroWindow::IntroWindow(DiffractionModel* model, TitleWindow* titleWindow)
    : QMainWindow(nullptr), m_model(model), ui(new Ui::IntroWindow), m_titleWindow(titleWindow)
{
    ui->setupUi(this);

    // Both plates out of the hole: every zone counts as open here.
    m_model->m_amplitudePlateMode = false;
    m_model->m_phasePlateMode = false;
    // Half-way out along the observer's travel.
    m_model->setDistance(SchemeGraph::maxDistance / 2);
    m_model->setHoleRadius(0.37);

    ui->widget_schemeGraph->m_model = m_model;
    ui->widget_schemeGraph->m_mode = 0;

    connect(ui->pushButton_Back, SIGNAL(clicked()), this, SLOT(button_Back_Pressed()));
    connect(ui->widget_schemeGraph, SIGNAL(fresnelChanged()), this, SLOT(fresnelChanged()));
    connect(ui->pushButton_Next, SIGNAL(clicked()), this, SLOT(button_Next_Pressed()));

    refresh();
}

IntroWindow::~IntroWindow()
{
    delete ui;
}

void IntroWindow::refresh()
{
    ui->widget_intensityPlot->updatePlot(m_model);
    // The scheme graph has already repainted itself during a drag step.
    ui->widget_schemeGraph->update();
    ui->widget_zonesGraph->setModel(m_model);

    ui->distance_label->setText(QString::number(m_model->distance() * cmToM, 'f', 2));
    ui->radius_label->setText(QString::number(m_model->holeRadius() * cmToMm, 'f', 2));
    ui->waveLength_label->setText(QString::number(m_model->waveLength() * cmToNm, 'f', 2));
}

void IntroWindow::button_Back_Pressed()
{
    close();
}

void IntroWindow::button_Next_Pressed()
{
    // A closed window is deleted only back in the event loop, so
    // m_titleWindow is still readable here.
    close();
    m_titleWindow->openIntensityGraphWindow();
}

void IntroWindow::fresnelChanged()
{
    refresh();
}
