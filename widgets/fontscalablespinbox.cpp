#include "fontscalablespinbox.h"
#include "fontscaling.h"
#include "screenscale.h"

#include <charconv>
#include <cstring>

FontScalableSpinBox::FontScalableSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

void FontScalableSpinBox::resizeEvent(QResizeEvent* event)
{
    QAbstractSpinBox::resizeEvent(event);
    if (m_fontScaled)
        return;
    // Set first: adjustSize() may resize a shown widget and come back here.
    m_fontScaled = true;
    const QPair<float, float> scale = screenScale();
    scaleWidgetFont(this, qMin(scale.first, scale.second));
}

// The text of printf's "%#3.2f" (or "%d" of the truncated value), written
// by std::to_chars: bounded, and with a full stop whatever the C locale.
QString FontScalableSpinBox::textFromValue(double value) const
{
    char buffer[1000];
    std::memset(buffer, 0, sizeof buffer);
    char* const end = buffer + sizeof buffer - 1;
    if (m_integerDisplay)
        std::to_chars(buffer, end, int(value));
    else
        std::to_chars(buffer, end, value, std::chars_format::fixed, 2);
    return QString::fromLatin1(buffer);
}

void FontScalableSpinBox::enableIntegerDisplay()
{
    m_integerDisplay = true;
}
