#pragma once

#include <QApplication>
#include <QSet>
#include <QTimer>
#include <QWidget>

// The windows now on screen; the difference of two calls is what opened between them.
inline QSet<QWidget*> visibleWindows()
{
    QSet<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible())
            windows.insert(widget);
    return windows;
}

// Runs the event loop until something ends it; a hang ends it with 99.
inline int runEventLoop()
{
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    hang.start(10000);
    return QApplication::exec();
}
