#pragma once

class QWidget;

// The pixel size that a font of the given height takes at a scale factor:
// (int)(height * (factor * 0.9)), the factor widened to double first.
int scaledPixelSize(int fontHeight, float factor);

// Replaces the widget's font by the same font at the scaled pixel size and
// lets the widget fit itself to it. A size of 0 or less is refused by QFont,
// which keeps the old size.
void scaleWidgetFont(QWidget* widget, float factor);
