#include "fontscalablespinbox.h"
#include "fontscaling.h"
#include "screenscale.h"

#include <QLineEdit>
#include <QLocale>

#include <charconv>
#include <cmath>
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

// The base class reads by the widget's locale, which on a machine set to a
// decimal comma rejects the full stop the box itself shows (and the other
// way round): typed decimals were dropped without a word.
QValidator::State FontScalableSpinBox::validate(QString& text, int& pos) const
{
    return readTypedValue(text, pos, nullptr);
}

double FontScalableSpinBox::valueFromText(const QString& text) const
{
    QString copy = text;
    int pos = lineEdit()->cursorPosition();
    double value = 0;
    readTypedValue(copy, pos, &value);
    return value;
}

// The base class drops the locale's group separator here; typed numbers
// have none, and a comma is a decimal separator.
void FontScalableSpinBox::fixup(QString&) const {}

// QDoubleSpinBox's own reading under the C locale, but with a comma taken
// as a full stop; the text comes back with the full stop, as the box shows it.
QValidator::State FontScalableSpinBox::readTypedValue(QString& text, int& pos, double* value) const
{
    const QString prefix = this->prefix();
    const QString suffix = this->suffix();
    int from = 0;
    int size = text.size();
    if (!prefix.isEmpty() && text.startsWith(prefix)) {
        from = prefix.size();
        size -= from;
    }
    if (!suffix.isEmpty() && text.endsWith(suffix))
        size -= suffix.size();
    QString number = text.mid(from, size);
    const int untrimmed = number.size();
    number = number.trimmed();
    pos -= untrimmed - number.size();
    number.replace(QLatin1Char(','), QLatin1Char('.'));

    const double min = minimum();
    const double max = maximum();
    const bool plus = max >= 0;
    const bool minus = min <= 0;
    const auto isSign = [&](QChar c) {
        return (plus && c == QLatin1Char('+')) || (minus && c == QLatin1Char('-'));
    };
    const QChar point = QLatin1Char('.');

    QValidator::State state = QValidator::Invalid;
    double result = min;
    const int length = number.size();
    if (length == 0) {
        state = max != min ? QValidator::Intermediate : QValidator::Invalid;
    } else if ((length == 1 && (number.at(0) == point || isSign(number.at(0))))
               || (length == 2 && number.at(1) == point && isSign(number.at(0)))) {
        state = QValidator::Intermediate;
    } else {
        bool tooManyDecimals = false;
        const int dec = number.indexOf(point);
        if (dec != -1) {
            // A separator typed just before the separator steps over it.
            if (dec + 1 < number.size() && number.at(dec + 1) == point && pos == dec + 1)
                number.remove(dec + 1, 1);
            tooManyDecimals = number.size() - dec > decimals() + 1;
        }
        bool ok = false;
        const double typed = tooManyDecimals ? 0 : QLocale::c().toDouble(number, &ok);
        if (!ok || !std::isfinite(typed)) {
            // "nan" and "inf" are numbers to QLocale, not to a lecturer.
            state = QValidator::Invalid;
        } else if (typed >= min && typed <= max) {
            state = QValidator::Acceptable;
            result = typed;
        } else if (max == min || (typed >= 0 && typed > max) || (typed < 0 && typed < min)) {
            // No further digit can bring it back into the range.
            state = QValidator::Invalid;
        } else {
            state = QValidator::Intermediate;
        }
    }
    if (state != QValidator::Acceptable)
        result = max > 0 ? min : max;

    text = prefix + number + suffix;
    if (value)
        *value = result;
    return state;
}
