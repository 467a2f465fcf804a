#include "fontscalablelabel.h"
#include "fontscaling.h"
#include "screenscale.h"

FontScalableLabel::FontScalableLabel(QWidget* parent) : QLabel(parent) {}

void FontScalableLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    if (m_fontScaled)
        return;
    // Set first: adjustSize() may resize a shown widget and come back here.
    m_fontScaled = true;
    scaleWidgetFont(this, screenScale().first);
}
