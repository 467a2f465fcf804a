#pragma once

#include <QPen>

// The pen every graph draws its lines with: square caps, bevel joins.
inline QPen graphPen(const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine)
{
    return QPen(QBrush(colour), width, style, Qt::SquareCap, Qt::BevelJoin);
}
