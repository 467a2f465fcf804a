#include "intensityplot.h"
#include "diffractionmodel.h"
#include "graphpen.h"
#include "ranges.h"
#include "screenscale.h"
#include "units.h"
#include "wavelengthcolor.h"

#include <algorithm>

namespace {

const QColor rangeMarkerColour(255, 100, 100, 100);
const QColor zoneLineColour(100, 100, 100);
const int zoneLineCount = 1000;
const int sampleCount = 1000;
const QString itemLayer = QStringLiteral("items");

QPen widthPen(const QColor& colour, int width)
{
    QPen pen(colour);
    pen.setWidth(width);
    return pen;
}

} // namespace

IntensityPlot::IntensityPlot(QWidget* parent) : QCustomPlot(parent)
{
    addGraph(nullptr, nullptr);
    // Nothing is drawn on the overlay; a buffer of its own would only be
    // cleared and composited, empty, on every replot and paint.
    layer(QStringLiteral("overlay"))->setMode(QCPLayer::lmLogical);
    // Markers and zone lines on a layer of their own right over the curve's,
    // drawn into the same buffer until the first step that moves only them
    // (see replotItems).
    addLayer(itemLayer, layer(QStringLiteral("main")), QCustomPlot::limAbove);
    layer(itemLayer)->setMode(QCPLayer::lmLogical);
    setCurrentLayer(itemLayer);

    const QPair<float, float> scale = screenScale();
    const QFont axisFont(QStringLiteral("Arial"), int(std::min(scale.first, scale.second) * 20.0f));
    const QPen axisPen = graphPen(Qt::black, 2 * scale.second);

    xAxis->setLabelFont(axisFont);
    yAxis->setLabelFont(axisFont);
    xAxis->setTickLabelFont(axisFont);
    xAxis->setBasePen(axisPen);
    yAxis->setBasePen(axisPen);
    yAxis->setTickLabels(false);
    yAxis->setLabel(QStringLiteral("Интенсивность"));

    setupDistanceAxis();
}

IntensityPlot::~IntensityPlot()
{
    deleteItems();
}

void IntensityPlot::setDistanceMode(bool distanceOnX)
{
    if (distanceOnX == m_distanceMode)
        return;
    m_distanceMode = distanceOnX;
    // Zero is never a model value, so the next update resamples.
    m_lastDistance = 0.0;
    m_lastRadius = 0.0;
    m_lastWaveLength = 0.0;
    if (distanceOnX)
        setupDistanceAxis();
    else
        setupRadiusAxis();
}

void IntensityPlot::updatePlot(DiffractionModel* model)
{
    // Whether the buffers still hold the last replot, before newly made
    // items mark their own buffer stale.
    const bool buffersCurrent = !hasInvalidatedPaintBuffers();
    const QPair<float, float> scale = screenScale();
    const QPen curvePen = graphPen(waveLengthToColor(waveLengthInNm(model->waveLength())),
                                   3 * scale.second);
    const bool curvePenChanged = graph(0)->pen() != curvePen;
    graph(0)->setPen(curvePen);

    m_distanceChanged = model->distance() != m_lastDistance;
    m_radiusChanged = model->holeRadius() != m_lastRadius;
    m_waveLengthChanged = model->waveLength() != m_lastWaveLength;
    m_lastDistance = model->distance();
    m_lastRadius = model->holeRadius();
    m_lastWaveLength = model->waveLength();

    const bool resample = m_distanceMode ? m_radiusChanged || m_waveLengthChanged
                                         : m_distanceChanged || m_waveLengthChanged;
    if (m_distanceMode)
        updateDistanceMode(model);
    else
        updateRadiusMode(model);

    if (resample || curvePenChanged || !buffersCurrent)
        replot(QCustomPlot::rpRefreshHint);
    else
        replotItems();
}

// Curve, axes and ranges are as the last replot drew them: only the items
// are drawn again, then the plot is painted as a whole replot would.
// The first such step gives the items a buffer of their own (from then on
// the plot keeps three buffers: below, of and above the items) and replots
// once; a plot that never moves only its items, and every opening, is
// spared the two extra buffers. Later steps clear and draw just the item
// buffer; that also makes good the staleness which items made or deleted
// since have marked.
void IntensityPlot::replotItems()
{
    QCPLayer* items = layer(itemLayer);
    if (items->mode() != QCPLayer::lmBuffered) {
        items->setMode(QCPLayer::lmBuffered);
        replot(QCustomPlot::rpRefreshHint);
        return;
    }
    for (const QSharedPointer<QCPAbstractPaintBuffer>& buffer : qAsConst(mPaintBuffers))
        buffer->setInvalidated(false);
    items->replot();
    if (plottingHints().testFlag(QCP::phImmediateRefresh))
        repaint();
}

void IntensityPlot::setupDistanceAxis()
{
    xAxis->setLabel(QStringLiteral("Расстояние, м"));
    deleteItems();
    const QPair<float, float> scale = screenScale();
    m_rangeMarker = addMarker(rangeMarkerColour, int(5 * scale.second));
    // Unscaled here, unlike the one a radius-mode update makes.
    m_intensityMarker = addMarker(Qt::red, 5);
}

void IntensityPlot::setupRadiusAxis()
{
    xAxis->setLabel(QStringLiteral("Радиус отверстия, мм"));
    deleteItems();
    m_rangeMarker = nullptr;
    m_intensityMarker = nullptr;
}

template <typename F>
void IntensityPlot::sampleCurve(double upper, double step, double lower, F f)
{
    const auto n = static_cast<unsigned int>((upper - lower) / step);
    m_keys.resize(int(n));
    m_values.resize(int(n));
    double max = 0.0;
    double x = lower;
    for (unsigned int i = 0; i < n; ++i) {
        m_keys[int(i)] = m_xUnit * x;
        m_values[int(i)] = f(x);
        if (m_values[int(i)] > max)
            max = m_values[int(i)];
        x += step;
    }
    graph(0)->setData(m_keys, m_values);
    xAxis->setRange(m_xUnit * lower, m_xUnit * upper);
    yAxis->setRange(0, max * 1.05);
}

void IntensityPlot::sweep(DiffractionModel* model, void (DiffractionModel::*set)(double),
                          double lower, double upper, double kept)
{
    sampleCurve(upper, (upper - lower) / sampleCount, lower, [model, set](double x) {
        (model->*set)(x);
        return model->intensity();
    });
    (model->*set)(kept);
}

void IntensityPlot::updateDistanceMode(DiffractionModel* model)
{
    m_xUnit = cmToM;
    const double distance = model->distance();
    if (m_radiusChanged || m_waveLengthChanged) {
        sweep(model, &DiffractionModel::setDistance, minDistance, maxDistance, distance);
    }
    placeMarkers(distance * m_xUnit, model->intensity());
}

void IntensityPlot::updateRadiusMode(DiffractionModel* model)
{
    m_xUnit = cmToMm;
    const double radius = model->holeRadius();
    if (m_distanceChanged || m_waveLengthChanged) {
        sweep(model, &DiffractionModel::setHoleRadius, minHoleRadius, maxHoleRadius, radius);
    }

    // The lines and markers are made once after each switch to this mode and
    // then moved: making 1000 QCPItemLines anew on every step would cost more
    // than all the rest of a slider step, for the same drawing.
    if (!m_intensityMarker) {
        for (int i = 0; i < zoneLineCount; ++i)
            new QCPItemLine(this);
        m_rangeMarker = new QCPItemLine(this);
        m_intensityMarker = new QCPItemLine(this);
    }
    const QPair<float, float> scale = screenScale();
    const QPen zonePen = widthPen(zoneLineColour, int(2 * scale.second));
    const double top = yAxis->range().size();
    for (int i = 0; i < zoneLineCount; ++i) {
        auto* line = static_cast<QCPItemLine*>(item(i));
        line->setPen(zonePen);
        const double x = model->zoneRadius(i) * m_xUnit;
        line->start->setCoords(x, 0);
        line->end->setCoords(x, top);
    }
    m_rangeMarker->setPen(widthPen(rangeMarkerColour, int(5 * scale.second)));
    m_intensityMarker->setPen(widthPen(Qt::red, int(5 * scale.second)));
    placeMarkers(radius * m_xUnit, model->intensity());
}

// clearItems() deletes from the last item back, and every deletion then
// searches the plot's and the layer's lists from the front: quadratic in the
// 1000 zone lines. Deleting from the first item on finds each one at once.
void IntensityPlot::deleteItems()
{
    while (itemCount() > 0)
        removeItem(item(0));
}

QCPItemLine* IntensityPlot::addMarker(const QColor& colour, int width)
{
    auto* marker = new QCPItemLine(this);
    marker->setPen(widthPen(colour, width));
    return marker;
}

void IntensityPlot::placeMarkers(double x, double intensity)
{
    m_rangeMarker->start->setCoords(x, 0);
    m_rangeMarker->end->setCoords(x, yAxis->range().size());
    m_intensityMarker->start->setCoords(x, 0);
    m_intensityMarker->end->setCoords(x, intensity);
}
