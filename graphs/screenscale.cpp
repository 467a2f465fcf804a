/*
 * Turns the measured size of 16 pt Arial and the primary screen's size into two scale factors; the
 * three-argument form holds the arithmetic, so any measurements can be fed to it.
 */
#include "screenscale.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

QPair<float, float> screenScale()
{
    const QFont font(QStringLiteral("arial"), 16);
    const QFontMetrics metrics(font);
    return screenScale(screenSize(QGuiApplication::primaryScreen()), metrics.horizontalAdvance(QStringLiteral("X")),
                       metrics.height());
}

QPair<float, float> screenScale(const QSize& screen, int xWidth, int lineHeight)
{
    // A font that measures nothing scales nothing, rather than dividing by zero.
    const double first = xWidth > 0 ? 13.0 / xWidth * screen.height() / 768.0 : 0.0;
    // 0.0009765625 is 1/1024, the design width.
    const double second = lineHeight > 0 ? 23.0 / lineHeight * screen.width() * 0.0009765625 : 0.0;
    return qMakePair(float(first), float(second));
}

QSize screenSize(const QScreen* screen)
{
    return screen ? screen->geometry().size() : QSize(0, 0);
}
