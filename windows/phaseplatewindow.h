#pragma once

#include <QMainWindow>

#include <optional>

class DiffractionModel;
class TitleWindow;

namespace Ui {
class PhasePlateWindow;
}

// The bar value for an intensity in per cent, truncated toward zero; none
// when the percentage is not finite or falls outside the bar's 0..100.
std::optional<int> intensityBarValue(double percent);

// The four phase plates in a hole of six zones, compared by their on-axis
// intensity against the plano-convex lens's and by vector diagrams drawn
// to the lens's scale.
class PhasePlateWindow : public QMainWindow
{
    Q_OBJECT

public:
    PhasePlateWindow(DiffractionModel* model, TitleWindow* titleWindow);
    ~PhasePlateWindow() override;

private slots:
    void _update();
    void button_Back_Pressed();
    void button_SimplePlate_Pressed();
    void button_StagingPlate_Pressed();
    void button_LensPlate_Pressed();
    void button_FlatLensPlate_Pressed();

private:
    void selectPlate(int plateType);

    TitleWindow* m_titleWindow;
    DiffractionModel* m_model;
    Ui::PhasePlateWindow* ui;
};
