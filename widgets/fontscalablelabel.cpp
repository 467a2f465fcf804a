#include "fontscalablelabel.h"
#include "fontscaling.h"
#include "screenscale.h"

FontScalableLabel::FontScalableLabel(QWidget* parent) : QLabel(parent) {}

void FontScalableLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_fontScaled)
        return;
    scaleWidgetFont(this, screenScale().first);
    m_fontScaled = true;
}
