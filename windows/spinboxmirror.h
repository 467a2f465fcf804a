#pragma once

class QDoubleSpinBox;

// A slider's value into the spin box it mirrors. A write that would not
// change the rounded value is left out: it would change nothing else, but
// it would reformat the text under the cursor of someone typing into the
// spin box, so that "3.05" typed over "2.00" would end as "3.00".
void mirrorIntoSpinBox(QDoubleSpinBox* spin, double value);
