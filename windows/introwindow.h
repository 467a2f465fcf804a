#pragma once

#include <QMainWindow>

class DiffractionModel;
class TitleWindow;

namespace Ui {
class IntroWindow;
}

// Construction of Fresnel zones: the observer dragged in the side view sets
// the distance; the zones, the intensity markers and the numbers follow.
class IntroWindow : public QMainWindow
{
    Q_OBJECT

public:
    IntroWindow(DiffractionModel* model, TitleWindow* titleWindow);
    ~IntroWindow() override;

private slots:
    void button_Back_Pressed();
    void button_Next_Pressed();
    void fresnelChanged();

private:
    void refresh();

    DiffractionModel* m_model;
    Ui::IntroWindow* ui;
    TitleWindow* m_titleWindow;
};
