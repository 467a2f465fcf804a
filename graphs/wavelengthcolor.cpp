#include "wavelengthcolor.h"
#include "units.h"

// Each colour is a chain of half-open intervals tested in order; the first
// that holds x wins. The third green interval starts at 585 nm but, the
// second coming first, takes over only from 590 nm.
void waveLengthToRgb(double x, double& red, double& green, double& blue)
{
    red = 0;
    green = 0;
    blue = 0;
    double t;

    if (x >= 400 && x < 410) {
        t = (x - 400) / 10;
        red = 0.33 * t - 0.2 * t * t;
    } else if (x >= 410 && x < 475) {
        t = (x - 410) / 65;
        red = 0.14 - 0.13 * t * t;
    } else if (x >= 545 && x < 595) {
        t = (x - 545) / 50;
        red = 1.98 * t - t * t;
    } else if (x >= 595 && x < 650) {
        t = (x - 595) / 55;
        red = 0.98 + 0.06 * t - 0.4 * t * t;
    } else if (x >= 650 && x < 700) {
        t = (x - 650) / 50;
        red = 0.65 - 0.84 * t + 0.2 * t * t;
    }

    if (x >= 415 && x < 475) {
        t = (x - 415) / 60;
        green = 0.8 * t * t;
    } else if (x >= 475 && x < 590) {
        t = (x - 475) / 115;
        green = 0.8 + 0.76 * t - 0.8 * t * t;
    } else if (x >= 585 && x < 639) {
        t = (x - 585) / 54;
        green = 0.84 - 0.84 * t;
    }

    if (x >= 400 && x < 475) {
        t = (x - 400) / 75;
        blue = 2.2 * t - 1.5 * t * t;
    } else if (x >= 475 && x < 560) {
        t = (x - 475) / 85;
        blue = 0.7 - t + 0.3 * t * t;
    }
}

QColor waveLengthToColor(unsigned int waveLength)
{
    double red, green, blue;
    waveLengthToRgb(double(waveLength), red, green, blue);
    QColor colour;
    colour.setRgb(int(red * 255), int(green * 255), int(blue * 255), 255);
    return colour;
}

unsigned int waveLengthInNm(double waveLengthCm)
{
    return static_cast<unsigned int>(waveLengthCm * cmToNm);
}
