#include "zonesgraph.h"
#include "diffractionmodel.h"

#include <QPainter>

ZonesGraph::ZonesGraph(QWidget* parent) : QWidget(parent) {}

void ZonesGraph::setModel(DiffractionModel* model)
{
    m_model = model;
    repaint();
}

int ZonesGraph::drawingRadius() const
{
    return qMin(width() / 2, height() / 2) - 5;
}

double ZonesGraph::holeRadiusPixels() const
{
    return m_model->holeRadius() / 0.5 * drawingRadius();
}

void ZonesGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
}
