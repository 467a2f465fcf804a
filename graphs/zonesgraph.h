#pragma once

#include <QWidget>

class DiffractionModel;
class QPainter;

// The round hole seen face-on, with its Fresnel zones as concentric circles
// on a black ground: normal, amplitude-plate or phase-plate rendering by the
// model's mode flags. R px of drawing radius stand for 0.5 cm.
class ZonesGraph : public QWidget
{
    Q_OBJECT

public:
    explicit ZonesGraph(QWidget* parent = nullptr);

    // Stores the model and repaints at once: the windows' refresh.
    void setModel(DiffractionModel* model);

    // The model's hole radius in pixels of this widget.
    double holeRadiusPixels() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int drawingRadius() const;

    DiffractionModel* m_model = nullptr;
};
