#pragma once

// A complex amplitude at the observation point (x: sine parts, y: cosine
// parts), and a point of the vector diagram.
class AmplitudeVector
{
public:
    AmplitudeVector(double x, double y) : x(x), y(y) {}

    AmplitudeVector operator*=(double factor)
    {
        x *= factor;
        y *= factor;
        return *this;
    }

    AmplitudeVector operator+=(AmplitudeVector other)
    {
        x += other.x;
        y += other.y;
        return *this;
    }

    double lengthSquared() const { return x * x + y * y; }

    double x;
    double y;
};
