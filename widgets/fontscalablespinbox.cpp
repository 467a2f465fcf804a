#include "fontscalablespinbox.h"
#include "fontscaling.h"
#include "screenscale.h"

#include <QKeyEvent>
#include <QLocale>
#include <QResizeEvent>

#include <charconv>
#include <cmath>
#include <cstring>

FontScalableSpinBox::FontScalableSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    // Qt reads what is typed by the box's locale: in the C one that is the
    // full stop the box shows, whatever the machine's locale.
    setLocale(QLocale::c());
}

void FontScalableSpinBox::resizeEvent(QResizeEvent* event)
{
    QAbstractSpinBox::resizeEvent(event);
    if (m_fontScaled)
        return;
    // Set first: adjustSize() may resize a shown widget and come back here.
    m_fontScaled = true;
    const QPair<float, float> scale = screenScale();
    scaleWidgetFont(this, qMin(scale.first, scale.second));
    // A box not yet shown takes adjustSize()'s new size without a resize
    // event, and its text field would keep the old width, over the arrows.
    QResizeEvent resized(size(), event->size());
    QAbstractSpinBox::resizeEvent(&resized);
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

namespace {

// Many lecturers' locales write the decimals with a comma.
QString withFullStop(QString text)
{
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

// A comma typed is a full stop typed. Changed later, by validate, it would
// be a new text to the edit line, which then forgets what Ctrl+Z undoes.
void FontScalableSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->text() != QLatin1String(",")) {
        QDoubleSpinBox::keyPressEvent(event);
        return;
    }
    QKeyEvent fullStop(event->type(), Qt::Key_Period, event->modifiers(), QStringLiteral("."),
                       event->isAutoRepeat(), ushort(event->count()));
    QDoubleSpinBox::keyPressEvent(&fullStop);
    event->setAccepted(fullStop.isAccepted());
}

QValidator::State FontScalableSpinBox::validate(QString& text, int& pos) const
{
    text = withFullStop(text);
    const QValidator::State state = QDoubleSpinBox::validate(text, pos);
    if (state == QValidator::Invalid)
        return state;
    // "nan" and "inf" are numbers to QLocale, not to a lecturer.
    QString number = text;
    if (number.startsWith(prefix()))
        number.remove(0, prefix().size());
    if (number.endsWith(suffix()))
        number.chop(suffix().size());
    bool ok = false;
    const double typed = QLocale::c().toDouble(number.trimmed(), &ok);
    return ok && !std::isfinite(typed) ? QValidator::Invalid : state;
}

double FontScalableSpinBox::valueFromText(const QString& text) const
{
    return QDoubleSpinBox::valueFromText(withFullStop(text));
}
