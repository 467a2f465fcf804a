#pragma once

#include <QWidget>

class DiffractionModel;
class QBrush;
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

    // The model's hole radius in pixels of this widget; 0 without a model or
    // without room to draw.
    double holeRadiusPixels() const;

    // Index of the last zone number drawn for a hole holding zoneCount whole
    // zones: "1" and "2" always, up to "5".
    static int lastLabelIndex(int zoneCount);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int drawingRadius() const;
    void drawZones(QPainter* painter, double R, double fullScale, const QBrush& open,
                   const QBrush& closed);
    void drawPhasePlate(QPainter* painter, double R, double fullScale);

    DiffractionModel* m_model = nullptr;
};
