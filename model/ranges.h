#pragma once

// The ranges the demonstrations work in, in centimetres: the observer's drag,
// the plot's sweeps and the on-axis intensity window's controls share them.
constexpr double minDistance = 400.0;
constexpr double maxDistance = 8000.0;
constexpr double minHoleRadius = 0.1;
constexpr double maxHoleRadius = 0.5;
