/*
 * Paints a side view of the diffraction set-up; in mode 0 the eye can also be dragged to change
 * the model's distance. m_mode picks the picture: 0 shows the incident wave, screen, zone rays and
 * eye; 1 draws a phase plate's outline, then the same scheme; 2 shows an amplitude plate's closed
 * zones and the screen. resizeEvent and paintEvent turn size fractions into pixel positions.
 * drawPlate fills the outline that drawAxis and drawRays read, so it must run first.
 */
#include "schemegraph.h"
#include "arrow.h"
#include "diffractionmodel.h"
#include "graphpen.h"
#include "ranges.h"
#include "screenscale.h"
#include "units.h"
#include "wavelengthcolor.h"
#include "zonesgraph.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

// The eye keeps this far from the screen and from the right edge while dragged.
constexpr int dragMargin = 40;

// Pixels per centimetre of radius; 0 when the hole has no size to scale by.
double pixelsPerCm(double radiusPixels, double radiusCm)
{
    // Written as "not above zero" so that a zero, negative or NaN radius gives no scale; 432 px
    // over 0.37 cm gives about 1167.6, while an infinite result gives 0.
    if (!(radiusCm > 0))
        return 0;
    const double s = radiusPixels / radiusCm;
    return std::isfinite(s) ? s : 0;
}

void drawLine(QPainter* painter, const QLineF& line)
{
    painter->drawLines(&line, 1);
}

void drawLine(QPainter* painter, const QLine& line)
{
    painter->drawLines(&line, 1);
}

} // namespace

SchemeGraph::SchemeGraph(QWidget* parent) : QWidget(parent) {}

// In the plate modes there is one ray per zone, clamped to maxRayCount. In mode 0 counting stops
// at the first boundary whose mirror below the axis reaches the bottom edge, and that boundary is
// still counted.
int SchemeGraph::rayCount(const DiffractionModel& model, int mode, double axisY, double height,
                          double pixelsPerCm)
{
    if (mode != 0)
        return qBound(0, model.zoneCount(-1), maxRayCount);
    // Without a scale every boundary lies on the axis: one ray pair shows it.
    if (!(pixelsPerCm > 0))
        return 1;
    // Written as "not inside" so that a NaN radius ends the count too.
    for (int i = 0; i < maxRayCount; ++i)
        if (!(axisY + model.zoneRadius(i) * pixelsPerCm < height))
            return i + 1;
    return maxRayCount;
}

void SchemeGraph::resizeEvent(QResizeEvent*)
{
    const double w = width();
    const double h = height();
    if (m_mode == 0)
        m_holeXFraction = 0.04;
    m_holeX = m_holeXFraction * w;
    m_axisY = h / 2;
    if (m_mode == 0 && m_model) {
        const double S = m_observerSizeFraction * h;
        // The distance maps linearly onto the eye's travel: at 1920 x 1080 with S = 108, the hole
        // sits at 76.8, and 4000 cm gives 3600/7600 of 1735.2 plus 76.8, about 898.7 px.
        m_observerX = (m_model->distance() - minDistance) / (maxDistance - minDistance)
                * (w - m_holeX - S)
            + m_holeX;
    } else {
        m_observerX = m_observerXFraction * w;
    }
    m_observerY = h / 2;
}

void SchemeGraph::paintEvent(QPaintEvent*)
{
    if (!m_model)
        return;
    const double w = width();
    const double h = height();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QBrush(QColor(255, 255, 255)));
    const QRect background(0, 0, width(), height());
    painter.drawRects(&background, 1);

    // Mode 1 keeps the hole position from the last resize; modes 0 and 2 set their own.
    switch (m_mode) {
    case 0:
        m_holeXFraction = 0.04;
        m_holeX = 0.04 * w;
        m_axisY = h / 2;
        drawScheme(&painter);
        break;
    case 1:
        // The plate goes first because it refills the outline that the axis and rays start from.
        drawPlate(&painter);
        drawScheme(&painter);
        break;
    case 2: {
        m_holeXFraction = 0.5;
        // With no zones graph the opening is 80% of the half height. Otherwise it matches that
        // graph's hole: a 300 px radius at h = 1080 gives 0.556.
        if (!m_zonesGraph) {
            m_openingFraction = 0.8;
        } else if (h > 0) {
            // A zones graph too small to draw a hole reports no radius, never less.
            m_openingFraction = qMax(0.0, m_zonesGraph->holeRadiusPixels()) / (h / 2);
        }
        m_holeX = 0.5 * w;
        m_axisY = h / 2;
        drawPlate(&painter);
        drawScreen(&painter);
        break;
    }
    default:
        break;
    }
    painter.end();
}

void SchemeGraph::drawScheme(QPainter* painter)
{
    drawAxis(painter);
    drawObserver(painter);
    drawIncidentWave(painter);
    drawRays(painter);
    drawScreen(painter);
}

void SchemeGraph::mousePressEvent(QMouseEvent* event)
{
    // Without a model there is no distance to drag.
    if (m_mode != 0 || !m_model)
        return;
    const QPoint pointer = event->pos();
    const double S = m_observerSizeFraction * height();
    m_lastPointerX = pointer.x();
    // The grab box reaches S either side of the eye's left edge and centre line. The pointer's x
    // is stored even on a miss.
    if (std::fabs(pointer.x() - m_observerX) <= S && std::fabs(pointer.y() - m_observerY) <= S)
        m_dragging = true;
}

void SchemeGraph::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return;
    const double w = width();
    const double S = m_observerSizeFraction * height();
    // The eye moves by the pointer's shift since the last accepted step, so it keeps its offset
    // from the pointer.
    const double x = event->pos().x() + m_observerX - m_lastPointerX;
    // A rejected step leaves m_lastPointerX as it was, so the next move is measured from the last
    // accepted pointer.
    if (!(m_holeX + dragMargin < x && x < w - dragMargin))
        return;
    // A widget too narrow for the eye's own width leaves no travel to map.
    const double travel = w - m_holeXFraction * w - S;
    if (!(travel > 0))
        return;
    m_observerX = x;
    // This inverts resizeEvent's mapping: 898.7 px gives back 4000 cm.
    m_model->setDistance((x - m_holeXFraction * w) / travel * (maxDistance - minDistance)
                         + minDistance);
    m_lastPointerX = event->pos().x();
    repaint();
    emit fresnelChanged();
}

void SchemeGraph::mouseReleaseEvent(QMouseEvent*)
{
    // A finished drag signals once more after its last step.
    if (m_dragging)
        emit fresnelChanged();
    m_dragging = false;
}

void SchemeGraph::drawAxis(QPainter* painter)
{
    const double w = width();
    const double h = height();
    painter->setPen(graphPen(QColor(160, 160, 160), m_linePenWidth, Qt::DashLine));
    // With a plate, the axis starts one pixel right of the outline's middle point.
    QPointF start(m_holeX, m_axisY);
    // Only a mode-1 paint fills the outline; the model's flag may be set by
    // another window while this one shows a scheme without a plate.
    if (m_model->m_phasePlateMode && !m_outlineXs.isEmpty())
        start = QPointF(m_outlineXs[m_outlineXs.size() / 2] + 1, h / 2);
    drawLine(painter, QLineF(start, QPointF(w, h / 2)));
}

void SchemeGraph::drawObserver(QPainter* painter)
{
    const double S = m_observerSizeFraction * height();
    const double x0 = m_observerX;
    const double y0 = m_observerY;
    const int penWidth = 2 * m_eyePenHalfWidth;

    painter->setPen(graphPen(QColor(255, 255, 255), penWidth));
    painter->setBrush(QBrush(QColor(255, 255, 255)));
    // The white square hides the axis behind the eye.
    const QRect blank(int(x0), int(y0 - S / 2), int(S), int(S));
    painter->drawRects(&blank, 1);

    painter->setPen(graphPen(QColor(80, 80, 80), penWidth));
    drawLine(painter, QLineF(x0, y0 - S / 2, x0 + S, y0));
    drawLine(painter, QLineF(x0, y0 + S / 2, x0 + S, y0));

    painter->setBrush(QBrush(QColor(250, 250, 250)));
    // The eyeball is S/3 wide and 3S/4 tall; the pupil is half that size and takes the light's
    // colour.
    painter->drawEllipse(QRectF(x0, y0 - 3 * S / 8, S / 3, 3 * S / 4));
    painter->setBrush(QBrush(waveLengthToColor(waveLengthInNm(m_model->waveLength()))));
    painter->drawEllipse(QRectF(x0, y0 - 3 * S / 16, S / 6, 3 * S / 8));
}

void SchemeGraph::drawIncidentWave(QPainter* painter)
{
    const double h = height();
    const double R = m_openingFraction * h / 2;
    const double g = m_screenPenWidth * 0.5 + R;
    // With this spacing, m_openingArrowPairs pairs of arrows fill the opening, the first lying p/2
    // below its top edge.
    const double p = 2 * g / (2 * m_openingArrowPairs);
    const double y1 = m_axisY - g + p / 2;
    // A spacing that is not positive or not finite would never end the loop below.
    if (!(p > 0) || !std::isfinite(p) || !std::isfinite(y1))
        return;
    painter->setPen(graphPen(waveLengthToColor(waveLengthInNm(m_model->waveLength())),
                             m_linePenWidth));
    // From the first position at or above the top edge down to the bottom edge.
    for (int k = -int(y1 / p) - 1;; ++k) {
        // Example: g = 436 with 4 pairs gives p = 109 and y1 = 158.5; k starts at -2, so -59.5 is
        // skipped and arrows run 49.5, 158.5, ... 1030.5 at h = 1080.
        const double y = y1 + k * p;
        if (y >= h)
            break;
        if (y > 0)
            drawArrow(painter, 0, y, m_holeX - 10, y, 15, 10);
    }
}

void SchemeGraph::drawRays(QPainter* painter)
{
    const double h = height();
    const double S = m_observerSizeFraction * h;
    const double R = m_openingFraction * h / 2;
    const double g = m_screenPenWidth * 0.5 + R;
    const double s = pixelsPerCm(R, m_model->holeRadius());
    const int m = m_model->zoneCount(-1);

    double startX = m_holeX;
    // Behind a plate, the rays start at its thickest point.
    if (m_model->m_phasePlateMode && !m_outlineXs.isEmpty())
        startX = vectorMax(m_outlineXs);

    const int n = rayCount(*m_model, m_mode, m_axisY, h, s);
    QVector<double> y(n + 1);
    // y[k] is boundary k - 1 above the axis, and it is mirrored below as h - y[k].
    y[0] = m_axisY;
    for (int k = 1; k <= n; ++k)
        y[k] = m_axisY - m_model->zoneRadius(k - 1) * s;

    QFont font(QStringLiteral("Arial"));
    const QPair<float, float> scale = screenScale();
    font.setPixelSize(
        qMax(1, int(fontMetrics().height() * (qMin(scale.first, scale.second) * 1.3))));
    font.setWeight(75);
    painter->setFont(font);

    painter->setPen(graphPen(QColor(150, 150, 150), m_linePenWidth));
    drawLine(painter, QLineF(m_holeX, m_axisY - g, m_holeX, m_axisY + g));

    const QColor light = waveLengthToColor(waveLengthInNm(m_model->waveLength()));
    const QColor dark(50, 50, 50);
    // Outer rays are drawn first, so the inner ones lie over them.
    for (int i = n; i >= 0; --i) {
        // Rays of zones inside the hole take the light's colour; the rest are grey.
        painter->setPen(graphPen(i <= m ? light : QColor(100, 100, 100), m_linePenWidth));
        // The eye is fanned over by the rays; a lone axis ray needs no fan.
        const double fan = n > 0 ? i * S / (2 * n) : 0;
        // Ray i ends i·S/(2n) off the eye's centre, so the outermost ray reaches its edge at S/2.
        drawArrow(painter, startX + 15, y[i], m_observerX - 15, m_observerY - fan, 220, 50);
        drawArrow(painter, startX + 15, h - y[i], m_observerX - 15, m_observerY + fan, 220, 50);

        // The axis and the first two boundaries get labels x, x + λ/2 and x + 2λ/2; the axis label
        // is drawn only once.
        if (i < 3) {
            QString label = QStringLiteral("x");
            if (i > 0)
                label += QStringLiteral(" + ");
            if (i > 1)
                label += QString::number(i);
            if (i > 0)
                label += QStringLiteral("λ/2");
            painter->setPen(graphPen(dark, m_linePenWidth));
            painter->drawText(QPointF(int(startX + 15), int(y[i] - 5)), label);
            if (i != 0)
                painter->drawText(QPointF(int(startX + 15), int(h - y[i] - 5)), label);
        }

        painter->setPen(graphPen(dark, m_linePenWidth));
        drawLine(painter, QLine(int(m_holeX - 10), int(y[i]), int(m_holeX + 10), int(y[i])));
        drawLine(painter,
                 QLine(int(m_holeX - 10), int(h - y[i]), int(m_holeX + 10), int(h - y[i])));
    }
}

void SchemeGraph::drawPlate(QPainter* painter)
{
    if (!m_model)
        return;
    const double h = height();
    const double R = m_openingFraction * h / 2;
    const double r = m_model->holeRadius();
    const double s = pixelsPerCm(R, r);
    const int m = m_model->zoneCount(-1);

    if (m_mode == 1) {
        m_outlineXs.clear();
        m_outlineYs.clear();
        // The outline starts at the hole's top and bottom, walks the thickness from -r to r in
        // about 2001 samples, and closes at the top.
        m_outlineXs << 0 << 0;
        m_outlineYs << r * s << -r * s;
        // A hole of no size (or one whose step vanishes) would never end the walk.
        const double step = r / 1000;
        if (step > 0) {
            for (double rho = -r; rho <= r; rho += step) {
                m_outlineXs << m_model->plateThickness(rho) * s;
                m_outlineYs << rho * s;
            }
        }
        m_outlineXs << 0;
        m_outlineYs << r * s;

        // The thickest point is drawn at 1/5 of the drawn radius (1/3 for the staging plate): 432
        // px gives 86.4 px. Only x is scaled.
        const double d = m_model->m_plateType == StagingPlate ? 3 : 5;
        const double thickest = vectorMax(m_outlineXs);
        // A plate without thickness lies flat on the hole's plane.
        double k = thickest > 0 ? vectorMax(m_outlineYs) / d / thickest : 0;
        if (!std::isfinite(k))
            k = 0;
        for (int i = 0; i < m_outlineXs.size(); ++i) {
            m_outlineXs[i] = m_outlineXs[i] * k + m_holeX;
            m_outlineYs[i] = m_outlineYs[i] + m_axisY;
        }

        painter->setPen(graphPen(QColor(60, 60, 178), m_platePenWidth));
        for (int i = 0; i + 1 < m_outlineXs.size(); ++i)
            drawLine(painter, QLine(int(m_outlineXs[i]), int(m_outlineYs[i]),
                                    int(m_outlineXs[i + 1]), int(m_outlineYs[i + 1])));
    } else if (m_mode == 2) {
        // The square caps reach e past each end: the bar covers the zone exactly.
        const int e = m_screenPenWidth / 2;
        // Zone j spans boundary j - 1 (the axis for j = 0) to boundary j. Each closed zone is
        // drawn as a bar on both sides of the axis.
        for (int j = 0; j <= m; ++j) {
            const double inner = j == 0 ? 0 : m_model->zoneRadius(j - 1) * s;
            if (j > 0) {
                painter->setPen(graphPen(QColor(150, 150, 150), m_linePenWidth));
                drawLine(painter, QLine(int(m_holeX - 10), int(m_axisY + inner),
                                        int(m_holeX + 10), int(m_axisY + inner)));
                drawLine(painter, QLine(int(m_holeX - 10), int(m_axisY - inner),
                                        int(m_holeX + 10), int(m_axisY - inner)));
            }
            if (!m_model->isZoneOpen(j)) {
                const double outer = m_model->zoneRadius(j) * s;
                painter->setPen(graphPen(QColor(60, 60, 60), m_screenPenWidth));
                drawLine(painter, QLine(int(m_holeX), int(m_axisY + (inner + e)),
                                        int(m_holeX), int(m_axisY + (outer - e))));
                drawLine(painter, QLine(int(m_holeX), int(m_axisY - (inner + e)),
                                        int(m_holeX), int(m_axisY - (outer - e))));
            }
        }
    }
}

void SchemeGraph::drawScreen(QPainter* painter)
{
    const double h = height();
    const double R = m_openingFraction * h / 2;
    const double g = m_screenPenWidth * 0.5 + R;
    // g adds half the pen width so that the pen leaves the opening clear. Each lip gets a crossbar
    // two pen widths either side.
    const double lip = 2 * m_screenPenWidth;
    painter->setPen(graphPen(QColor(10, 10, 10), m_screenPenWidth));
    drawLine(painter, QLineF(m_holeX, 0, m_holeX, m_axisY - g));
    drawLine(painter, QLineF(m_holeX - lip, m_axisY - g, m_holeX + lip, m_axisY - g));
    drawLine(painter, QLineF(m_holeX, h, m_holeX, m_axisY + g));
    drawLine(painter, QLineF(m_holeX - lip, m_axisY + g, m_holeX + lip, m_axisY + g));
}

double vectorMax(QVector<double>& values)
{
    // values must be non-empty: drawPlate always passes at least three, and drawRays checks first.
    double max = values[0];
    for (double v : values)
        if (v > max)
            max = v;
    return max;
}
