#include "schemegraph.h"

#include <QPainter>

SchemeGraph::SchemeGraph(QWidget* parent) : QWidget(parent) {}

void SchemeGraph::mousePressEvent(QMouseEvent*) {}
void SchemeGraph::mouseReleaseEvent(QMouseEvent*) {}
void SchemeGraph::mouseMoveEvent(QMouseEvent*) {}
void SchemeGraph::resizeEvent(QResizeEvent*) {}

void SchemeGraph::paintEvent(QPaintEvent*)
{
    if (!m_model)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void SchemeGraph::drawAxis(QPainter*) {}
void SchemeGraph::drawObserver(QPainter*) {}
void SchemeGraph::drawIncidentWave(QPainter*) {}
void SchemeGraph::drawRays(QPainter*) {}
void SchemeGraph::drawPlate(QPainter*) {}
void SchemeGraph::drawScreen(QPainter*) {}

double vectorMax(QVector<double>& values)
{
    double max = values[0];
    for (double v : values)
        if (v > max)
            max = v;
    return max;
}
