#pragma once

#include <QDoubleSpinBox>

// A spin box whose font follows the screen (rescaled once, on its first
// resize) and whose value reads with two decimals and a full stop in every
// locale, or as a whole number once enableIntegerDisplay has been called.
class FontScalableSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit FontScalableSpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    void enableIntegerDisplay();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_fontScaled = false;
    bool m_integerDisplay = false;
};
