#pragma once

#include <QMainWindow>

class DiffractionModel;
class QCheckBox;
class QLabel;
class TitleWindow;

namespace Ui {
class AmplitudePlateWindow;
}

// The amplitude zone plate: up to nine zones of a fixed hole opened and
// closed one by one or in groups at an adjustable wavelength, with the
// resulting on-axis intensity as a bar and as a multiple of Io.
class AmplitudePlateWindow : public QMainWindow
{
    Q_OBJECT

public:
    AmplitudePlateWindow(DiffractionModel* model, TitleWindow* titleWindow);
    ~AmplitudePlateWindow() override;

private slots:
    void _update();
    void button_Back_Pressed();
    void button_Next_Pressed();
    void button_OpenAll_Pressed();
    void button_CloseAll_Pressed();
    void button_OpenOdd_Pressed();
    void slider_WaveLength_Changed(int value);
    void spin_WaveLength_Changed(double value);

private:
    void applyZoneControls();
    void updateIntensityBar();
    // The group buttons: zones 1, 3, 5, ... (even indices) take oddZones,
    // the others evenZones; then one update.
    void checkZones(bool oddZones, bool evenZones);

    static constexpr int zoneControls = 9;

    TitleWindow* m_titleWindow;
    DiffractionModel* m_model;
    double m_fullScale = 0;
    double m_intensityIo = 0;
    QCheckBox* m_zoneCheckBoxes[zoneControls];
    QLabel* m_zoneLabels[zoneControls];
    Ui::AmplitudePlateWindow* ui;
};
