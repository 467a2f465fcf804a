/*
 * Sets up resources and style first, then shows the title window full screen.
 */
#include "startup.h"
#include "titlewindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    prepareApplication();
    QApplication application(argc, argv);
    TitleWindow titleWindow;
    titleWindow.showFullScreen();
    return application.exec();
}
