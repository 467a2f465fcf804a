#pragma once

#include <QDoubleSpinBox>

// A spin box whose font follows the screen (rescaled once, on its first
// resize) and whose value reads with two decimals and a full stop in every
// locale, or as a whole number once enableIntegerDisplay has been called.
// What is typed is read alike in every locale too: a full stop or a comma
// marks the decimals, as in the C locale.
class FontScalableSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit FontScalableSpinBox(QWidget* parent = nullptr);

    QString textFromValue(double value) const override;
    QValidator::State validate(QString& text, int& pos) const override;
    double valueFromText(const QString& text) const override;
    void enableIntegerDisplay();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_fontScaled = false;
    bool m_integerDisplay = false;
};
