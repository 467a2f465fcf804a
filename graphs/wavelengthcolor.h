#pragma once

#include <QColor>

// The colour in which light of a wavelength (nm) is drawn: piecewise
// quadratic red, green and blue over 400 to 700 nm, black outside.
void waveLengthToRgb(double waveLength, double& red, double& green, double& blue);
QColor waveLengthToColor(unsigned int waveLength);

// The model's wavelength (cm) in whole nanometres, as the colour needs it.
unsigned int waveLengthInNm(double waveLengthCm);
