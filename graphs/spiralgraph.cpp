/*
 * Draws the vector diagram from m_xs and m_ys, which are filled from outside. spiralFrame fixes
 * the full scale, square side and base point, and spiralOffset maps each point to a pixel offset
 * from that base. paintEvent then draws the axes, the reference mark in phase-plate mode, the
 * arrow chain and the resultant, reading the model only for its mode flags and wavelength.
 */
#include "spiralgraph.h"

#include "arrow.h"
#include "diffractionmodel.h"
#include "graphpen.h"
#include "screenscale.h"
#include "wavelengthcolor.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Keeps the diagram's extreme points clear of the widget's edges.
const int edgeMargin = 20;
// The amplitude plate window shows its zone labels under the diagram.
const int amplitudePlateLift = 50;
// The phase-plate square ignores the width: its side is 99% of the height.
const double phasePlateSideFactor = 0.99;
const int referenceMarkHalfLength = 10;

} // namespace

SpiralFrame spiralFrame(const QVector<double>& xs, const QVector<double>& ys,
                        double referenceAmplitude, int width, int height,
                        bool amplitudePlateMode, bool phasePlateMode)
{
    // Example: points (0,0) and (0.3,0.5) give E = max(0.6, 0.5) = 0.6; a non-zero reference
    // replaces it, and all-zero points fall back to 1 so spiralOffset never divides by zero.
    double fullScale = 0;
    for (int i = 0; i < xs.size() && i < ys.size(); ++i)
        fullScale = std::max({fullScale, std::fabs(2 * xs[i]), std::fabs(ys[i])});
    if (referenceAmplitude != 0)
        fullScale = referenceAmplitude;
    if (fullScale == 0)
        fullScale = 1;

    const int side = phasePlateMode ? int(phasePlateSideFactor * height) : std::min(width, height);
    const int baseY = amplitudePlateMode ? height - amplitudePlateLift : height;
    return {fullScale, side, width / 2, baseY};
}

QPoint spiralOffset(double x, double y, double fullScale, int side)
{
    // With E = 0.6 and S = 400, the point x = 0.15, y = 0.3 lands (90, 190) px from the base.
    return QPoint(int(2 * x / fullScale * (side / 2.0 - edgeMargin)),
                  int(y / fullScale * (side - edgeMargin)));
}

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
    painter.setRenderHint(QPainter::Antialiasing);

    painter.setBrush(QBrush(QColor(250, 250, 250)));
    painter.drawRect(0, 0, width(), height());

    // Without a model there is nothing to scale: the plain frame only.
    const bool amplitudePlateMode = m_model && m_model->m_amplitudePlateMode;
    const bool phasePlateMode = m_model && m_model->m_phasePlateMode;
    const SpiralFrame frame = spiralFrame(m_xs, m_ys, m_referenceAmplitude, width(), height(),
                                          amplitudePlateMode, phasePlateMode);
    const double penScale = screenScale().second;

    drawAxes(&painter, frame, phasePlateMode, penScale);
    // Axes come first so the arrows lie over them; without a model the drawing stops after them,
    // since the resultant's colour reads the model.
    if (!m_model)
        return;
    if (phasePlateMode)
        drawReferenceMark(&painter, frame, penScale);
    drawChainAndResultant(&painter, frame, penScale);
}

void SpiralGraph::drawAxes(QPainter* painter, const SpiralFrame& frame, bool phasePlateMode,
                           double penScale)
{
    painter->setPen(graphPen(QColor(158, 158, 158), 2 * penScale));
    if (!phasePlateMode)
        painter->drawLine(QLine(0, frame.baseY, width(), frame.baseY));
    painter->drawLine(QLine(frame.centreX, 0, frame.centreX, height()));
}

void SpiralGraph::drawReferenceMark(QPainter* painter, const SpiralFrame& frame, double penScale)
{
    painter->setPen(graphPen(QColor(200, 58, 58), 3 * penScale));
    // The mark stands where a vertical resultant equal to the reference would end, on
    // spiralOffset's y scale.
    const int markY = int(frame.baseY - m_referenceAmplitude / frame.fullScale
                                            * (frame.side - edgeMargin));
    painter->drawLine(QLine(frame.centreX - referenceMarkHalfLength, markY,
                            frame.centreX + referenceMarkHalfLength, markY));
}

void SpiralGraph::drawChainAndResultant(QPainter* painter, const SpiralFrame& frame,
                                        double penScale)
{
    const int cx = frame.centreX;
    const int yb = frame.baseY;

    painter->setPen(graphPen(QColor(50, 50, 50), 2 * penScale));
    // previous holds the last arrow's tip, so each arrow starts where the one before ended and the
    // resultant runs from the base to the final tip; with no points the resultant has zero length.
    QPoint previous(0, 0);
    for (int i = 0; i < m_xs.size() && i < m_ys.size(); ++i) {
        const QPoint offset = spiralOffset(m_xs[i], m_ys[i], frame.fullScale, frame.side);
        drawArrow(painter, cx + previous.x(), yb - previous.y(), cx + offset.x(), yb - offset.y(),
                  10, 5);
        previous = offset;
    }

    const QColor light = waveLengthToColor(waveLengthInNm(m_model->waveLength()));
    painter->setPen(graphPen(light, 4 * penScale));
    drawArrow(painter, cx, yb, cx + previous.x(), yb - previous.y(), 80, 20);
}
