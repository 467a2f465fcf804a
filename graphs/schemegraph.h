#pragma once

#include <QVector>
#include <QWidget>

class DiffractionModel;
class QPainter;
class ZonesGraph;

// The set-up seen from the side: incident wave, screen with its hole, the
// optical axis, the rays from the zone boundaries and the observer's eye.
// Mode 0: full scheme, the eye dragged along the axis sets the distance.
// Mode 1: the phase plate in the hole and the full scheme.
// Mode 2: only the screen, its zones and the closed ones, sized to a ZonesGraph.
class SchemeGraph : public QWidget
{
    Q_OBJECT

public:
    explicit SchemeGraph(QWidget* parent = nullptr);

    // Rays are never drawn from more zone boundaries than this.
    static constexpr int maxRayCount = 1000;

    // Zone boundaries that get a ray pair besides the axis ray: the model's
    // whole zones, except in mode 0, where every boundary that falls inside a
    // widget of this height gets one, and the first one beyond. pixelsPerCm
    // scales the model's radii to the widget's.
    static int rayCount(const DiffractionModel& model, int mode, double axisY, double height,
                        double pixelsPerCm);

signals:
    void fresnelChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Axis, eye, incident wave, rays and screen, in this order.
    void drawScheme(QPainter* painter);
    void drawAxis(QPainter* painter);
    void drawObserver(QPainter* painter);
    void drawIncidentWave(QPainter* painter);
    void drawRays(QPainter* painter);
    void drawPlate(QPainter* painter);
    void drawScreen(QPainter* painter);

    QVector<double> m_outlineXs;
    QVector<double> m_outlineYs;
    double m_holeX = 0;
    double m_axisY = 0;
    double m_observerX = 0;
    double m_observerY = 0;
    double m_holeXFraction = 0.2;
    double m_observerXFraction = 0.8;
    double m_openingFraction = 0.57;
    double m_observerSizeFraction = 0.1;
    int m_platePenWidth = 4;
    int m_screenPenWidth = 8;
    int m_eyePenHalfWidth = 2;
    int m_linePenWidth = 3;
    int m_openingArrowPairs = 2;

public:
    int m_mode = 1;

private:
    bool m_dragging = false;
    int m_lastPointerX = 0;

public:
    ZonesGraph* m_zonesGraph = nullptr;
    DiffractionModel* m_model = nullptr;
};

// The largest element; the vector must not be empty.
double vectorMax(QVector<double>& values);
