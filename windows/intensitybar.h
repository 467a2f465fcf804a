#pragma once

#include <QColor>
#include <QString>

// The plate windows' intensity bar: a chunk in the light's colour on a pale
// ground with a grey border.
QString intensityBarStyleSheet(const QColor& colour);
