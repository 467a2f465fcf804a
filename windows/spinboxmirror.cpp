/*
 * Writes only when the value, rounded to the spin box's decimals, differs.
 */
#include "spinboxmirror.h"

#include <QDoubleSpinBox>

void mirrorIntoSpinBox(QDoubleSpinBox* spin, double value)
{
    if (QString::number(value, 'f', spin->decimals()).toDouble() != spin->value())
        spin->setValue(value);
}
