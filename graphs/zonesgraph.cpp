#include "zonesgraph.h"
#include "diffractionmodel.h"
#include "graphpen.h"
#include "screenscale.h"
#include "wavelengthcolor.h"

#include <QPainter>

#include <cmath>

namespace {

// The drawing radius R stands for this many centimetres: the windows'
// largest hole just fills it.
constexpr double fullScaleRadius = 0.5;

} // namespace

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
    const int R = drawingRadius();
    if (!m_model || R <= 0)
        return 0;
    return m_model->holeRadius() / fullScaleRadius * R;
}

int ZonesGraph::lastLabelIndex(int zoneCount)
{
    return qMax(1, qMin(zoneCount, 4));
}

void ZonesGraph::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    const QBrush closed(QColor(0, 0, 0));
    painter.setBrush(closed);
    painter.drawRect(0, 0, width(), height());

    // Without a model or without room for a scale there is nothing to show
    // but the ground.
    const int R = drawingRadius();
    if (!m_model || R <= 0)
        return;

    const QBrush open(waveLengthToColor(waveLengthInNm(m_model->waveLength())));
    if (m_model->m_phasePlateMode)
        drawPhasePlate(&painter, R, fullScaleRadius);
    else
        drawZones(&painter, R, fullScaleRadius, open, closed);
}

void ZonesGraph::drawZones(QPainter* painter, double R, double fullScale, const QBrush& open,
                           const QBrush& closed)
{
    const QPair<float, float> scale = screenScale();
    const double s1 = scale.first;
    const double s2 = scale.second;
    const QPen wholeZonePen = graphPen(QColor(255, 255, 255), 2 * s2, Qt::SolidLine);
    const QPen outerZonePen = graphPen(QColor(110, 110, 110), 2 * s2, Qt::DashLine);
    painter->setFont(QFont(QStringLiteral("Arial"), int(14 * s2)));

    const int cx = width() / 2;
    const int cy = height() / 2;
    int M = m_model->zoneCount(-1);

    // The ring between the last whole zone and the edge shows the edge zone.
    painter->setBrush(m_model->isZoneOpen(M) ? open : closed);
    const int rh = int(m_model->holeRadius() / fullScale * R);
    painter->drawEllipse(cx - rh, cy - rh, 2 * rh, 2 * rh);

    painter->setPen(outerZonePen);
    int N;
    if (m_model->m_amplitudePlateMode) {
        painter->setPen(wholeZonePen);
        N = M - 1;
    } else {
        // Count the zones out to the left and right edges by widening the
        // hole for a moment; the raise also gives every zone drawn a flag.
        const double holeRadius = m_model->holeRadius();
        m_model->setHoleRadius(cx * fullScale / R);
        N = m_model->zoneCount(-1);
        m_model->setHoleRadius(holeRadius);
    }
    M = m_model->zoneCount(-1);

    // Largest circle first, so each smaller disc lies over the larger ones.
    const QBrush transparent(QColor(0, 0, 0, 0));
    for (int j = N; j >= 0; --j) {
        const int rj = int(m_model->zoneRadius(j) / fullScale * R);
        if (!m_model->isZoneOpen(j))
            painter->setBrush(closed);
        else if (j < M)
            painter->setBrush(open);
        else
            painter->setBrush(transparent);
        painter->drawEllipse(cx - rj, cy - rj, 2 * rj, 2 * rj);
        if (j == M)
            painter->setPen(wholeZonePen);
    }

    // Each number starts half-way across its ring, on the centre line.
    painter->setPen(graphPen(QColor(50, 50, 50), 3 * s2, Qt::SolidLine));
    double prev = 0;
    for (int i = 0; i <= lastLabelIndex(M); ++i) {
        const double ri = m_model->zoneRadius(i) / fullScale * R;
        painter->drawText(QPointF(cx + (prev + ri) / 2 - 5 * s1, cy), QString::number(i + 1));
        prev = ri;
    }
}

void ZonesGraph::drawPhasePlate(QPainter* painter, double R, double fullScale)
{
    const int cx = width() / 2;
    const int cy = height() / 2;
    const float rp = float(m_model->holeRadius() / fullScale * R);

    double tmax = 0;
    for (int k = 0; k < rp; ++k)
        tmax = qMax(tmax, m_model->plateThickness(k * fullScale / R));

    painter->setBrush(QBrush(QColor(0, 0, 0, 0)));
    // Five circles per pixel of radius, each at the whole pixel below.
    for (int i = 0;; ++i) {
        const double k = i / 5.0;
        if (!(k < rp))
            break;
        // A plate of no thickness anywhere is shaded as its thinnest part.
        double f = 1;
        if (tmax > 0) {
            const double t = m_model->plateThickness(k * fullScale / R);
            // Between the whole pixels where tmax was sampled a plate can be
            // thicker still; its shade stops at black.
            f = qMax(0.0, 0.25 + 0.75 * (1 - t / tmax));
        }
        painter->setPen(QColor(0, int(150 * f), int(255 * f)));
        const int r = int(std::floor(k));
        painter->drawEllipse(cx - r, cy - r, 2 * r, 2 * r);
    }
}
