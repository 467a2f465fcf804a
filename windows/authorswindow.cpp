/*
 * Builds the authors screen from its form and wires the menu button to exitApplication, which
 * closes only this window.
 */
#include "authorswindow.h"
#include "ui_authorswindow.h"

AuthorsWindow::AuthorsWindow(QWidget* parent) : QMainWindow(parent), ui(new Ui::AuthorsWindow)
{
    ui->setupUi(this);

    connect(ui->pushButton_Menu, SIGNAL(clicked()), this, SLOT(exitApplication()));
}

AuthorsWindow::~AuthorsWindow()
{
    delete ui;
}

void AuthorsWindow::exitApplication()
{
    close();
}
