#pragma once

#include <QApplication>
#include <QSet>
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
