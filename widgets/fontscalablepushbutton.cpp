#include "fontscalablepushbutton.h"
#include "fontscaling.h"
#include "screenscale.h"

FontScalablePushButton::FontScalablePushButton(QWidget* parent) : QPushButton(parent) {}

void FontScalablePushButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    if (m_fontScaled)
        return;
    // Set first: adjustSize() may resize a shown widget and come back here.
    m_fontScaled = true;
    const QPair<float, float> scale = screenScale();
    scaleWidgetFont(this, qMin(scale.first, scale.second));
}
