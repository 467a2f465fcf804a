#include "fontscaling.h"

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

int scaledPixelSize(int fontHeight, float factor)
{
    return int(fontHeight * (double(factor) * 0.9));
}

void scaleWidgetFont(QWidget* widget, float factor)
{
    QFont font = widget->font();
    font.setPixelSize(scaledPixelSize(widget->fontMetrics().height(), factor));
    widget->setFont(font);
    widget->adjustSize();
}
