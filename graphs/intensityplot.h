#pragma once

#include <qcustomplot.h>

#include <QVector>

class DiffractionModel;

// The on-axis intensity over one swept parameter (distance 4..80 m or hole
// radius 1..5 mm) with markers at the model's current value; resamples only
// when a parameter other than the swept one has changed.
class IntensityPlot : public QCustomPlot
{
    Q_OBJECT

public:
    explicit IntensityPlot(QWidget* parent = nullptr);
    ~IntensityPlot() override;

    void setDistanceMode(bool distanceOnX);
    void updatePlot(DiffractionModel* model);

private:
    void setupDistanceAxis();
    void setupRadiusAxis();
    template <typename F>
    void sampleCurve(double upper, double step, double lower, F f);
    // Samples one parameter over [lower, upper) through its setter, then
    // sets it back to kept.
    void sweep(DiffractionModel* model, void (DiffractionModel::*set)(double), double lower,
               double upper, double kept);
    void updateDistanceMode(DiffractionModel* model);
    void updateRadiusMode(DiffractionModel* model);
    void deleteItems();
    QCPItemLine* addMarker(const QColor& colour, int width);
    void placeMarkers(double x, double intensity);
    void replotItems();

    QVector<double> m_keys;
    QVector<double> m_values;
    QCPItemLine* m_intensityMarker = nullptr;
    QCPItemLine* m_rangeMarker = nullptr;
    bool m_distanceMode = true;
    bool m_distanceChanged = true;
    bool m_radiusChanged = true;
    bool m_waveLengthChanged = true;
    double m_lastDistance = 0.0;
    double m_lastRadius = 0.0;
    double m_lastWaveLength = 0.0;
    double m_xUnit = 0.0;
};
