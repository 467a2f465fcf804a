#pragma once

#include "diffractionmodel.h"

#include <QMainWindow>

namespace Ui {
class TitleWindow;
}

// The title screen and menu; owns the one model that every demonstration shares.
class TitleWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit TitleWindow(QWidget* parent = nullptr);
    ~TitleWindow() override;

    const DiffractionModel& model() const { return m_model; }

public slots:
    void openIntroWindow();
    void openIntensityGraphWindow();
    void openAmplitudePlateWindow();
    void openPhasePlateWindow();
    void openAuthorsWindow();
    void exitApplication();

private:
    // Each opened window deletes itself when it is closed.
    void showWindow(QMainWindow* window);

    DiffractionModel m_model;
    Ui::TitleWindow* ui;
};
