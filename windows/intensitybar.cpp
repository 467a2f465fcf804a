/*
 * Builds one style sheet: the chunk takes the colour's red, green and blue components, then the
 * bar gets its fixed border, centred text and background.
 */
#include "intensitybar.h"

QString intensityBarStyleSheet(const QColor& colour)
{
    return QStringLiteral("QProgressBar::chunk {background-color:rgb(%1,%2,%3);}")
               .arg(colour.red())
               .arg(colour.green())
               .arg(colour.blue())
           + QStringLiteral("QProgressBar {border: 2px solid grey;border-radius: 2px;"
                            "text-align: center;background: #eeeeee;}");
}
