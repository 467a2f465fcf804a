#include "spiralgraph.h"

#include <QPainter>

SpiralGraph::SpiralGraph(QWidget* parent) : QWidget(parent) {}

void SpiralGraph::setModel(DiffractionModel* model)
{
    m_model = model;
}

void SpiralGraph::setReferenceAmplitude(double amplitude)
{
    m_referenceAmplitude = amplitude;
}

void SpiralGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(250, 250, 250));
}
