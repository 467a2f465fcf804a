#include "intensityplot.h"

IntensityPlot::IntensityPlot(QWidget* parent) : QCustomPlot(parent)
{
    addGraph();
}

IntensityPlot::~IntensityPlot()
{
    clearItems();
}

void IntensityPlot::setDistanceMode(bool distanceOnX)
{
    m_distanceMode = distanceOnX;
}

void IntensityPlot::updatePlot(DiffractionModel*)
{
    replot(QCustomPlot::rpRefreshHint);
}
