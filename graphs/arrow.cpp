/*
 * Builds an arrow as three integer lines, then draws them with the painter's current pen.
 */
#include "arrow.h"

#include <QPainter>

ArrowLines arrowLines(double x1, double y1, double x2, double y2, double a, double b)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // The head's base lies a b-th of the shaft back from the tip: b = 10 on a 100 px shaft puts it
    // 10 px back.
    const double baseX = x2 - dx / b;
    const double baseY = y2 - dy / b;
    // The perpendicular (-dy, dx) divided by a: a = 15 on a 150 px shaft sets each stroke 10 px
    // off.
    const double halfX = -dy / a;
    const double halfY = dx / a;
    // QLine's constructor takes ints: every coordinate is truncated toward zero.
    return {
        QLine(int(x1), int(y1), int(x2), int(y2)),
        QLine(int(x2), int(y2), int(baseX + halfX), int(baseY + halfY)),
        QLine(int(x2), int(y2), int(baseX - halfX), int(baseY - halfY)),
    };
}

void drawArrow(QPainter* painter, double x1, double y1, double x2, double y2, double a, double b)
{
    const ArrowLines lines = arrowLines(x1, y1, x2, y2, a, b);
    painter->drawLines(&lines.shaft, 1);
    painter->drawLines(&lines.leftStroke, 1);
    painter->drawLines(&lines.rightStroke, 1);
}
