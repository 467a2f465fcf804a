#pragma once

#include <QPair>

// Two scale factors of the primary screen against the 1024 x 768 design:
// first = 13 / width of "X" in 16 pt Arial x screen height / 768,
// second = 23 / height of that font x screen width / 1024.
QPair<float, float> screenScale();
