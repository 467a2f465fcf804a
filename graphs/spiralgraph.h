#pragma once

#include <QVector>
#include <QWidget>

class DiffractionModel;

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
    double m_referenceAmplitude = 0;
};
