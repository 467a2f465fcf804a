#include "fontscalablepushbutton.h"
#include "fontscaling.h"
#include "screenscale.h"

FontScalablePushButton::FontScalablePushButton(QWidget* parent) : QPushButton(parent) {}

void FontScalablePushButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    if (m_fontScaled)
        return;
    const QPair<float, float> scale = screenScale();
    scaleWidgetFont(this, qMin(scale.first, scale.second));
    m_fontScaled = true;
}
