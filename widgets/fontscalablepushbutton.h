#pragma once

#include <QPushButton>

// A push button whose font follows the screen: rescaled once, on its first resize.
class FontScalablePushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit FontScalablePushButton(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_fontScaled = false;
};
