#pragma once

#include <QMainWindow>

class DiffractionModel;
class QLabel;
class QTimer;
class TitleWindow;

namespace Ui {
class IntensityGraphWindow;
}

// The on-axis intensity demonstration: the intensity against distance or hole
// radius, the zones and the vector diagram, with mirrored slider and spin box
// pairs for distance, hole radius and wavelength.
class IntensityGraphWindow : public QMainWindow
{
    Q_OBJECT

public:
    IntensityGraphWindow(DiffractionModel* model, TitleWindow* titleWindow);
    ~IntensityGraphWindow() override;

private slots:
    void button_Back_Pressed();
    void button_Next_Pressed();
    void slider_xDistance_Changed(int value);
    void slider_WaveLength_Changed(int value);
    void slider_HoleRadius_Changed(int value);
    void update_Needed();
    void spin_xDistance_Changed(double value);
    void spin_WaveLength_Changed(double value);
    void spin_HoleRadius_Changed(double value);
    void radio_xDependence();
    void radio_holeDependence();
    void parametersSet1();
    void parametersSet2();
    void parametersSet3();
    void parametersSet4();
    void parametersSet5();
    void parametersSetDefault();

private:
    void refresh();
    void setParameters(double distance, double holeRadius, double waveLength);
    void initRanges();

    // Redraws of the quantity on the axis are throttled to one per interval.
    void startUpdateTimer();
    // The distance at which the hole holds the given number of zones, if it
    // lies within the distance range.
    void setZoneCount(int zones);
    bool zoneCountReachable(int zones) const;
    void enableZoneCountButtons();
    void emphasizeCaption(QLabel* emphasized, QLabel* plain);

    TitleWindow* m_titleWindow;
    DiffractionModel* m_model;
    bool m_distanceMode;
    QTimer* m_updateTimer;
    double m_sliderScale;
    Ui::IntensityGraphWindow* ui;
};
