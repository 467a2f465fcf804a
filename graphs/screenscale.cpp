#include "screenscale.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

QPair<float, float> screenScale()
{
    const QFont font(QStringLiteral("arial"), 16);
    const QFontMetrics metrics(font);
    const int w = metrics.horizontalAdvance(QStringLiteral("X"));
    const int h = metrics.height();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const double first = 13.0 / w * screen.height() / 768.0;
    const double second = 23.0 / h * screen.width() * 0.0009765625;
    return qMakePair(float(first), float(second));
}
