#pragma once

#include <QPair>
#include <QSize>

class QScreen;

// Two scale factors of the primary screen against the 1024 x 768 design:
// first = 13 / width of "X" in 16 pt Arial x screen height / 768,
// second = 23 / height of that font x screen width / 1024.
QPair<float, float> screenScale();

// The same for a screen of the given size on which that font's "X" is
// xWidth pixels wide and its lines lineHeight pixels high. An empty screen
// gives 0 and 0, which the font-scaling widgets take as "leave the font".
QPair<float, float> screenScale(const QSize& screen, int xWidth, int lineHeight);

// A screen's size in pixels; empty for none (a display unplugged while the
// program runs leaves no primary screen).
QSize screenSize(const QScreen* screen);
