#pragma once

#include <QLabel>

// A label whose font follows the screen: rescaled once, on its first resize.
class FontScalableLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FontScalableLabel(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_fontScaled = false;
};
