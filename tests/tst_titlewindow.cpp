/*
 * Checks that the title window is built as expected: every widget, layout and spacer of its form
 * against expected FormItem records, and its grid shell and margins. It also checks the order of
 * its public slots, the order in which widgets are created and the tab order, and that each button
 * opens exactly one window of the matching class. Further tests confirm that the exit button ends
 * the event loop even after other windows were opened and closed, and that both logo widgets paint
 * their pictures. The builders button, title and gap fill the fields these items share, so each
 * data row only states what differs.
 */
#include "formcheck.h"
#include "titlewindow.h"
#include "windowsupport.h"

#include <QtTest>

#include <QBoxLayout>
#include <QGridLayout>
#include <QPushButton>

namespace {

const char* const grid = "gridLayout_2";

FormItem button(const char* name, int row, int column, int minimumHeight, int pointSize, const char* text)
{
    // Each button sits in a cell of the inner grid with left and vertically centred text and the
    // shared padding style sheet. A minimum height of 0 means no minimum is set.
    FormItem item = textItem(formItem(name, "FontScalablePushButton", grid, row, column), arial(pointSize, NotBold),
                             text, Qt::AlignLeft | Qt::AlignVCenter);
    item.minimumSize = QSize(0, minimumHeight);
    item.styleSheet = buttonPadding;
    return item;
}

FormItem title(const char* name, int index, QFont font, const char* text)
{
    // Box-layout items are placed by index alone, which is why the column is -1.
    return textItem(formItem(name, "FontScalableLabel", "verticalLayout", index, -1), font, text, Qt::AlignCenter);
}

FormItem gap(int row, int height, QSizePolicy::Policy vertical)
{
    // Spacers all lie in column 1 of the grid and are 20 px wide; only their height and vertical
    // policy vary.
    return spacer(grid, row, 1, QSize(20, height), vertical);
}

// The buttons in their creation order, which is also the focus order.
const QStringList buttonOrder = {"pushButton_IntensityGraph", "pushButton_Intro", "pushButton_PhasePlate",
                                 "pushButton_AmplitudePlate", "pushButton_Authors", "pushButton_Exit"};

} // namespace

class TestTitleWindow : public QObject
{
    Q_OBJECT

private slots:
    void formTree_data();
    void formTree();
    void window();
    void creationAndFocusOrder();
    void eachButtonOpensItsWindow_data();
    void eachButtonOpensItsWindow();
    void exitEndsTheEventLoop_data();
    void exitEndsTheEventLoop();
    void logosArePainted();
};

void TestTitleWindow::formTree_data()
{
    QTest::addColumn<FormItem>("item");
    addFormRow(button("pushButton_IntensityGraph", 7, 1, 70, 21, "Интенсивность на оси"));
    addFormRow(button("pushButton_Intro", 5, 1, 0, 21, "Построение зон Френеля"));
    addFormRow(gap(6, 10, QSizePolicy::Fixed));
    addFormRow(button("pushButton_PhasePlate", 11, 1, 70, 21, "Фазовая пластинка"));
    // The container for the year label is a plain widget in the grid. Its horizontal layout is
    // placed on the widget itself, so the layout row names the widget as parent and no enclosing
    // layout.
    FormItem yearBox = formItem("widget", "QWidget", grid, 15, 1);
    yearBox.minimumSize = QSize(0, 70);
    addFormRow(yearBox);
    FormItem yearLayout = formItem("horizontalLayout", "QHBoxLayout", "", 0, 0);
    yearLayout.parent = "widget";
    addFormRow(yearLayout);
    FormItem year = textItem(formItem("label_3", "FontScalableLabel", "horizontalLayout", 0, -1), arial(16),
                             "2014 г.", Qt::AlignLeft | Qt::AlignVCenter);
    // The label is centred within its layout cell, while its own text stays left-aligned.
    year.cellAlignment = Qt::AlignHCenter;
    year.parent = "widget";
    addFormRow(year);
    addFormRow(gap(4, 40, QSizePolicy::Expanding));
    addFormRow(gap(8, 10, QSizePolicy::Fixed));
    addFormRow(headerRule(grid));
    addFormRow(gap(16, 20, QSizePolicy::Fixed));
    addFormRow(gap(10, 10, QSizePolicy::Fixed));
    addFormRow(button("pushButton_AmplitudePlate", 9, 1, 70, 21, "Амплитудная пластинка"));
    addFormRow(gap(12, 10, QSizePolicy::Fixed));
    addFormRow(formItem("verticalLayout", "QVBoxLayout", grid, 1, 1));
    addFormRow(title("label_4", 0, arial(15, NotItalic), "Орвелия"));
    addFormRow(title("label_5", 1, arial(16, NotItalic), "Компьютерные демонстрации по курсу лекций\n\"Тиравель\""));
    addFormRow(title("label_6", 2, arial(32, Bold | NotItalic), "Halovex"));
    addFormRow(formItem("verticalLayout_2", "QVBoxLayout", grid, 1, 0));
    addFormRow(picture("widget_2", "verticalLayout_2", 0, 150, ":vakt-logo.png"));
    addFormRow(facultyName("label", "verticalLayout_2", "Вактория"));
    addFormRow(formItem("verticalLayout_4", "QVBoxLayout", grid, 1, 2));
    addFormRow(picture("widget_3", "verticalLayout_4", 0, 150, ":velrond-logo.png"));
    addFormRow(facultyName("label_2", "verticalLayout_4", "Велронд"));
    addFormRow(button("pushButton_Authors", 15, 2, 0, 20, "Авторы"));
    FormItem exit = button("pushButton_Exit", 15, 0, 0, 20, "Выход");
    // The exit button is the only button with no padding style sheet, and the only one marked as
    // default.
    exit.styleSheet.clear();
    exit.isDefault = true;
    addFormRow(exit);
    addFormRow(gap(14, 40, QSizePolicy::Expanding));
}

void TestTitleWindow::formTree()
{
    QFETCH(FormItem, item);
    TitleWindow window;
    verifyFormItem(window.centralWidget(), item);
}

void TestTitleWindow::window()
{
    TitleWindow window;
    verifyWindowShell(&window, "TitleWindow", "gridLayout", grid);
    auto* inner = window.findChild<QGridLayout*>(grid);
    verifyMainGrid(inner, 17, {0, 2, 13});
    QCOMPARE(inner->sizeConstraint(), QLayout::SetNoConstraint);
    QCOMPARE(contentsMargins(window.findChild<QLayout*>("verticalLayout")), QVector<int>({6, 0, 6, 0}));

    // The public slots in their meta-object order.
    const QMetaObject* meta = window.metaObject();
    QStringList slotNames;
    // Starting at methodOffset keeps the loop to slots declared by TitleWindow itself, leaving out
    // the ones it inherits.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot && meta->method(i).access() == QMetaMethod::Public)
            slotNames << meta->method(i).methodSignature();
    QCOMPARE(slotNames, QStringList({"openIntroWindow()", "openIntensityGraphWindow()", "openAmplitudePlateWindow()",
                                     "openPhasePlateWindow()", "openAuthorsWindow()", "exitApplication()"}));
}

void TestTitleWindow::creationAndFocusOrder()
{
    TitleWindow window;
    QCOMPARE(createdWidgets(window.centralWidget()), QStringList({"pushButton_IntensityGraph", "pushButton_Intro", "pushButton_PhasePlate", "widget",
                                   "line", "pushButton_AmplitudePlate", "label_4", "label_5", "label_6", "widget_2",
                                   "label", "widget_3", "label_2", "pushButton_Authors", "pushButton_Exit"}));

    window.showFullScreen();
    // The window must be active for Tab key clicks to move focus between its buttons.
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* first = window.findChild<QPushButton*>(buttonOrder.first());
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    // The loop runs one step more than there are buttons, so the last Tab must wrap focus back to
    // the first button.
    for (int i = 0; i <= buttonOrder.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, buttonOrder + QStringList(buttonOrder.first()));
}

void TestTitleWindow::eachButtonOpensItsWindow_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("window");
    QTest::newRow("zone construction") << "Построение зон Френеля" << "IntroWindow";
    QTest::newRow("on-axis intensity") << "Интенсивность на оси" << "IntensityGraphWindow";
    QTest::newRow("amplitude plate") << "Амплитудная пластинка" << "AmplitudePlateWindow";
    QTest::newRow("phase plate") << "Фазовая пластинка" << "PhasePlateWindow";
    QTest::newRow("authors") << "Авторы" << "AuthorsWindow";
}

void TestTitleWindow::eachButtonOpensItsWindow()
{
    QFETCH(QString, text);
    QFETCH(QString, window);
    TitleWindow title;
    title.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QPushButton* button = nullptr;
    // Buttons are found by their text; if two share a text, the later one found wins.
    for (QPushButton* candidate : title.findChildren<QPushButton*>())
        if (candidate->text() == text)
            button = candidate;
    QVERIFY(button);

    const QSet<QWidget*> before = visibleWindows();
    QTest::mouseClick(button, Qt::LeftButton);
    QStringList classes, forms;
    // Only windows that became visible because of the click are counted. Each is closed, and the
    // deferred deletions are flushed so that the next data row starts with the title window alone.
    for (QWidget* opened : visibleWindows() - before) {
        classes << opened->metaObject()->className();
        forms << opened->objectName();
        opened->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(classes, QStringList(window));
    // The form names the window it was made for.
    QCOMPARE(forms, QStringList(window));
}

void TestTitleWindow::exitEndsTheEventLoop_data()
{
    QTest::addColumn<QStringList>("openFirst");
    QTest::newRow("at once") << QStringList();
    QTest::newRow("after the demonstrations")
        << QStringList({"pushButton_Intro", "pushButton_IntensityGraph", "pushButton_AmplitudePlate",
                        "pushButton_PhasePlate", "pushButton_Intro"});
    // Opening the authors window twice checks that it can be opened again after it was closed and
    // deleted.
    QTest::newRow("after the authors window") << QStringList({"pushButton_Authors", "pushButton_Authors"});
}

void TestTitleWindow::exitEndsTheEventLoop()
{
    QFETCH(QStringList, openFirst);
    // A QPointer shows when the heap window is deleted by its delete-on-close attribute.
    QPointer<TitleWindow> window = new TitleWindow;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // Each window opened from the title screen is closed again before "Выход".
    for (const QString& name : openFirst) {
        const QSet<QWidget*> before = visibleWindows();
        QTest::mouseClick(window->findChild<QPushButton*>(name), Qt::LeftButton);
        const QSet<QWidget*> opened = visibleWindows() - before;
        for (QWidget* other : opened) {
            QVERIFY(other->testAttribute(Qt::WA_DeleteOnClose));
            QVERIFY(other->isFullScreen());
            QPointer<QWidget> guard = other;
            other->close();
            // The wait lasts until deferred deletion removes the closed window, so the next button
            // press finds it gone.
            QTRY_VERIFY(!guard);
        }
    }

    // The exit click is queued to run inside runEventLoop, so the test sees the loop end with code
    // 0. Using the window as context drops the call if the window is already gone.
    QTimer::singleShot(0, window, [&window] {
        QTest::mouseClick(window->findChild<QPushButton*>("pushButton_Exit"), Qt::LeftButton);
    });
    QCOMPARE(runEventLoop(), 0);
    QTRY_VERIFY(!window);
}

void TestTitleWindow::logosArePainted()
{
    TitleWindow window;
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Both logos are checked on a shown window, since painting needs an exposed window.
    for (const char* name : {"widget_2", "widget_3"})
        QVERIFY2(paintsItsPicture(&window, window.findChild<QWidget*>(name)), name);
}

QTEST_MAIN(TestTitleWindow)
#include "tst_titlewindow.moc"
