#pragma once

#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QSet>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>

// Where the style puts a spin box's text field: left of its arrows.
inline QRect spinBoxEditField(const QAbstractSpinBox* box)
{
    struct Options : QAbstractSpinBox {
        using QAbstractSpinBox::initStyleOption;
    };
    QStyleOptionSpinBox option;
    (box->*(&Options::initStyleOption))(&option);
    return box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box);
}

// Each spin box of a window at its first paint and now, where its text
// field is not the style's edit field: a wider one covers the arrows.
class SpinBoxFieldWatch : public QObject
{
public:
    explicit SpinBoxFieldWatch(QWidget* window) : m_boxes(window->findChildren<QAbstractSpinBox*>())
    {
        for (QAbstractSpinBox* box : m_boxes)
            box->installEventFilter(this);
    }
    int boxes() const { return m_boxes.size(); }
    // One line for each box painted wrongly, or never painted.
    QStringList faults() const
    {
        QStringList faults = m_firstPaints;
        for (QAbstractSpinBox* box : m_boxes) {
            if (!m_painted.contains(box))
                faults << box->objectName() + QStringLiteral(": never painted");
            if (const QString fault = fieldFault(box, "once settled"); !fault.isEmpty())
                faults << fault;
        }
        return faults;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_painted.contains(object)) {
            m_painted.insert(object);
            if (const QString fault = fieldFault(static_cast<QAbstractSpinBox*>(object), "at its first paint");
                !fault.isEmpty())
                m_firstPaints << fault;
        }
        return false;
    }

private:
    static QString fieldFault(const QAbstractSpinBox* box, const char* when)
    {
        const QRect text = box->findChild<QLineEdit*>()->geometry();
        const QRect field = spinBoxEditField(box);
        if (text == field)
            return QString();
        return QStringLiteral("%1 %2, %3 px wide: text field x %4..%5, edit field x %6..%7")
            .arg(box->objectName(), QLatin1String(when))
            .arg(box->width())
            .arg(text.left())
            .arg(text.right())
            .arg(field.left())
            .arg(field.right());
    }

    QList<QAbstractSpinBox*> m_boxes;
    QSet<QObject*> m_painted;
    QStringList m_firstPaints;
};

// Shows the window full screen, as the title window does, and tells each
// spin box whose text field is not the style's edit field, at its first
// paint or once the window has settled.
inline QStringList spinBoxFieldFaults(QWidget* window)
{
    const SpinBoxFieldWatch watch(window);
    if (watch.boxes() == 0)
        return {QStringLiteral("no spin boxes")};
    window->showFullScreen();
    if (!QTest::qWaitForWindowExposed(window))
        return {QStringLiteral("not exposed")};
    QTest::qWait(100);
    return watch.faults();
}
