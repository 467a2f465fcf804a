#pragma once

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QVector>

// Keys as text: \b is Backspace, \x7f Delete, \x01 Home, \x05 End, \n Enter;
// \x1a is Ctrl+Z; text between two \x16 is pasted with Ctrl+V; any other
// character is typed.
inline void pressKeys(QAbstractSpinBox* box, const QString& keys)
{
    for (int i = 0; i < keys.size(); ++i) {
        const QChar key = keys.at(i);
        switch (key.unicode()) {
        case 0x16: {
            const int end = keys.indexOf(QChar(0x16), i + 1);
            QGuiApplication::clipboard()->setText(keys.mid(i + 1, end - i - 1));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            i = end;
            break;
        }
        case '\b': QTest::keyClick(box, Qt::Key_Backspace); break;
        case 0x7f: QTest::keyClick(box, Qt::Key_Delete); break;
        case 0x1a: QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier); break;
        case 0x01: QTest::keyClick(box, Qt::Key_Home); break;
        case 0x05: QTest::keyClick(box, Qt::Key_End); break;
        case '\n': QTest::keyClick(box, Qt::Key_Enter); break;
        default:
            // QTest knows only ASCII keys by code; others come as text.
            if (key.unicode() < 0x80)
                QTest::keyClicks(box, QString(key));
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(key), Qt::NoModifier);
        }
    }
}

// Puts the cursor at a place in the box's text, or selects it all for -1.
inline void placeCursor(QAbstractSpinBox* box, int cursor)
{
    if (cursor < 0)
        box->selectAll();
    else
        box->findChild<QLineEdit*>()->setCursorPosition(cursor);
}

// The default locale for one test; windows made meanwhile take it.
struct DefaultLocale {
    QLocale previous;
    explicit DefaultLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ~DefaultLocale() { QLocale::setDefault(previous); }
};

// One typing case as a lecturer may meet it: in the C locale as written,
// and under a Russian and an English locale with a full stop and with a
// comma for its decimals.
struct TypingVariant {
    QString locale;
    QString keys;
    QByteArray label;
};

inline QVector<TypingVariant> typingVariants(const QString& keys)
{
    QVector<TypingVariant> variants{{QStringLiteral("C"), keys, "C"}};
    for (const char* locale : {"ru_RU", "en_US"}) {
        variants.append({QString::fromLatin1(locale), keys, QByteArray(locale) + ", full stop"});
        if (keys.contains(QLatin1Char('.'))) {
            QString comma = keys;
            comma.replace(QLatin1Char('.'), QLatin1Char(','));
            variants.append({QString::fromLatin1(locale), comma, QByteArray(locale) + ", comma"});
        }
    }
    return variants;
}
