#include "startup.h"

#include <QApplication>
#include <QStyleFactory>

void prepareApplication()
{
    Q_INIT_RESOURCE(resources);
    // The working directory is deliberately not added to the plug-in search
    // path: a plug-in planted wherever the program is started from would be
    // loaded and run. Qt already looks beside the executable.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}
