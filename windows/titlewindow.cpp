/*
 * Builds the menu and opens each demonstration as a new full-screen window that deletes itself on
 * close. Every demonstration gets a pointer to this window's model member, so all of them share
 * one model. They also get this window, which the intro and intensity screens use to open the next
 * screen.
 */
#include "titlewindow.h"
#include "amplitudeplatewindow.h"
#include "authorswindow.h"
#include "intensitygraphwindow.h"
#include "introwindow.h"
#include "phaseplatewindow.h"
#include "ui_titlewindow.h"

TitleWindow::TitleWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::TitleWindow)
{
    ui->setupUi(this);

    connect(ui->pushButton_Intro, SIGNAL(clicked()), this, SLOT(openIntroWindow()));
    connect(ui->pushButton_IntensityGraph, SIGNAL(clicked()), this, SLOT(openIntensityGraphWindow()));
    connect(ui->pushButton_AmplitudePlate, SIGNAL(clicked()), this, SLOT(openAmplitudePlateWindow()));
    connect(ui->pushButton_PhasePlate, SIGNAL(clicked()), this, SLOT(openPhasePlateWindow()));
    connect(ui->pushButton_Authors, SIGNAL(clicked()), this, SLOT(openAuthorsWindow()));
    connect(ui->pushButton_Exit, SIGNAL(clicked()), this, SLOT(exitApplication()));
}

TitleWindow::~TitleWindow()
{
    delete ui;
}

// The attribute is set before the window shows, so any later close(), from Back, Next or
// elsewhere, deletes the window rather than hiding it.
void TitleWindow::showWindow(QMainWindow* window)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showFullScreen();
}

void TitleWindow::openIntroWindow()
{
    // Each press builds a fresh window; one opened earlier and still open stays as it is.
    showWindow(new IntroWindow(&m_model, this));
}

void TitleWindow::openIntensityGraphWindow()
{
    showWindow(new IntensityGraphWindow(&m_model, this));
}

void TitleWindow::openAmplitudePlateWindow()
{
    showWindow(new AmplitudePlateWindow(&m_model, this));
}

void TitleWindow::openPhasePlateWindow()
{
    showWindow(new PhasePlateWindow(&m_model, this));
}

void TitleWindow::openAuthorsWindow()
{
    // A child of the title window, so it goes with it, yet a window of its own.
    showWindow(new AuthorsWindow(this));
}

void TitleWindow::exitApplication()
{
    close();
}
