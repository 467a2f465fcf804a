// Opens and closes every window many times through the title window, as a
// whole lecture would: each one must go away whole (the sanitizer build
// reports anything left behind) and leave the title window alone on screen.

#include "titlewindow.h"

#include <QApplication>
#include <QPointer>
#include <QtTest>

namespace {

constexpr int cycles = 200;

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->isWindow())
            windows.append(widget);
    return windows;
}

} // namespace

class TestWindowCycles : public QObject
{
    Q_OBJECT

private slots:
    void openAndClose_data();
    void openAndClose();
};

void TestWindowCycles::openAndClose_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("zone construction") << QByteArray("openIntroWindow");
    QTest::newRow("on-axis intensity") << QByteArray("openIntensityGraphWindow");
    QTest::newRow("amplitude plate") << QByteArray("openAmplitudePlateWindow");
    QTest::newRow("phase plate") << QByteArray("openPhasePlateWindow");
    QTest::newRow("authors") << QByteArray("openAuthorsWindow");
}

void TestWindowCycles::openAndClose()
{
    QFETCH(QByteArray, slot);
    TitleWindow title;
    title.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&title));

    for (int i = 0; i < cycles; ++i) {
        QVERIFY(QMetaObject::invokeMethod(&title, slot.constData()));
        const QList<QWidget*> open = visibleWindows();
        QCOMPARE(open.size(), 2);
        QPointer<QWidget> window = open.at(0) == &title ? open.at(1) : open.at(0);
        QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(!window, "a closed window was not deleted");
        QCOMPARE(visibleWindows(), QList<QWidget*>{&title});
    }
}

QTEST_MAIN(TestWindowCycles)
#include "tst_windowcycles.moc"
