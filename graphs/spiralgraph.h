#pragma once

#include <QPoint>
#include <QVector>
#include <QWidget>

class DiffractionModel;
class QPainter;

// Where the diagram sits in a widget: the full-scale value E, the side S of
// the square it is scaled to, and the base point that the origin lands on.
struct SpiralFrame
{
    double fullScale;
    int side;
    int centreX;
    int baseY;
};

// A non-zero reference fixes E; otherwise the largest |2x| or |y| sets it.
SpiralFrame spiralFrame(const QVector<double>& xs, const QVector<double>& ys,
                        double referenceAmplitude, int width, int height,
                        bool amplitudePlateMode, bool phasePlateMode);

// Pixel offset of a diagram point from the base point, y counted upwards:
// |2x| = E lies S/2 - 20 px to the side, y = E lies S - 20 px above.
QPoint spiralOffset(double x, double y, double fullScale, int side);

// The vector diagram: the ring amplitudes head to tail as a chain of small
// dark arrows, and the resultant in the colour of the light.
class SpiralGraph : public QWidget
{
    Q_OBJECT

public:
    explicit SpiralGraph(QWidget* parent = nullptr);

    void setModel(DiffractionModel* model);
    // 0 scales the drawing to its own points.
    void setReferenceAmplitude(double amplitude);

    // Filled by DiffractionModel::computeSpiral.
    QVector<double> m_xs;
    QVector<double> m_ys;
    DiffractionModel* m_model = nullptr;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawAxes(QPainter* painter, const SpiralFrame& frame, bool phasePlateMode, double penScale);
    void drawReferenceMark(QPainter* painter, const SpiralFrame& frame, double penScale);
    void drawChainAndResultant(QPainter* painter, const SpiralFrame& frame, double penScale);

    double m_referenceAmplitude = 0;
};
