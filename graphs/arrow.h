#pragma once

#include <QLine>

class QPainter;

// A straight arrow with two head strokes: the shaft, then the strokes from
// the tip back to either side of a point L/b behind it, L/a off the shaft.
struct ArrowLines
{
    QLine shaft;
    QLine leftStroke;
    QLine rightStroke;
};

ArrowLines arrowLines(double x1, double y1, double x2, double y2, double a, double b);

// Draws the arrow with the painter's current pen.
void drawArrow(QPainter* painter, double x1, double y1, double x2, double y2, double a, double b);
