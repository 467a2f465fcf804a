/*
 * Checks the authors window against its expected form and its behaviour next to the title window.
 * formTree_data lists one expected FormItem per layout, widget, spacer or rule, and formTree
 * builds a fresh AuthorsWindow for each row and checks that item under its central widget. window
 * checks the window shell, the inner grid and the order in which the named widgets are created.
 * The remaining tests show the title window full screen and open the authors window through
 * openAuthors, as a click on the title window's button would. Some then post clicks with timers,
 * so that closing and exiting happen inside the loop started by runEventLoop, as in the running
 * program.
 */
#include "authorswindow.h"
#include "formcheck.h"
#include "titlewindow.h"
#include "windowsupport.h"

#include <QtTest>

#include <QGridLayout>

namespace {

const char* const grid = "gridLayout";

// Leaves the object name empty; callers whose item carries a name pass the result through named.
// Text defaults to left-aligned and vertically centred.
FormItem label(const char* className, const char* layout, int row, int column, QFont font, const char* text,
               Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    return textItem(formItem("", className, layout, row, column), font, text, textAlignment);
}

// The item is taken by value and the changed copy is returned, so a label can be built and named
// in one expression.
FormItem named(const char* name, FormItem item)
{
    item.name = QString::fromUtf8(name);
    return item;
}

FormItem gap(int row, int height, QSizePolicy::Policy vertical)
{
    // Every spacer is 20 wide and sits in column 1 of the inner grid; only its row, height and
    // vertical policy vary.
    return spacer(grid, row, 1, QSize(20, height), vertical);
}

// Opens the authors window from the title window's button, as a user does.
AuthorsWindow* openAuthors(TitleWindow& title)
{
    // Snapshot taken before the click, so the set difference afterwards holds only the windows the
    // click made visible.
    const QSet<QWidget*> before = visibleWindows();
    QTest::mouseClick(title.findChild<QPushButton*>("pushButton_Authors"), Qt::LeftButton);
    const QList<QWidget*> opened = (visibleWindows() - before).values();
    // More or fewer than one new window, or one that is not an AuthorsWindow, gives nullptr, which
    // each caller's QVERIFY rejects.
    return opened.size() == 1 ? qobject_cast<AuthorsWindow*>(opened.first()) : nullptr;
}

} // namespace

// Each private slot is a Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name without that suffix.
class TestAuthorsWindow : public QObject
{
    Q_OBJECT

private slots:
    void formTree_data();
    void formTree();
    void window();
    void openedFromTheTitleWindow();
    void menuClosesOnlyTheAuthorsWindow();
    void closingTheTitleWindowEndsBoth();
    void imagesArePainted();
};

void TestAuthorsWindow::formTree_data()
{
    QTest::addColumn<FormItem>("item");
    // The outer grid, gridLayout_2, holds the inner grid at row 0, column 0; every later row
    // describes something inside it.
    addFormRow(formItem("gridLayout", "QGridLayout", "gridLayout_2", 0, 0));
    // Row 1 of the inner grid holds three column layouts: a logo and a name at columns 0 and 2,
    // and three title labels at column 1.
    addFormRow(formItem("verticalLayout_2", "QVBoxLayout", grid, 1, 0));
    addFormRow(picture("widget_2", "verticalLayout_2", 0, 150, ":/vakt-logo.png"));
    addFormRow(facultyName("label", "verticalLayout_2", "Вактория"));
    addFormRow(formItem("verticalLayout", "QVBoxLayout", grid, 1, 1));
    addFormRow(named("label_4", label("FontScalableLabel", "verticalLayout", 0, -1, arial(15, NotItalic), "Орвелия",
                                      Qt::AlignCenter)));
    addFormRow(named("label_5", label("FontScalableLabel", "verticalLayout", 1, -1, arial(16, NotItalic),
                                      "Компьютерные демонстрации по курсу лекций\n\"Тиравель\"", Qt::AlignCenter)));
    addFormRow(named("label_6", label("FontScalableLabel", "verticalLayout", 2, -1, arial(32, Bold | NotItalic),
                                      "Halovex", Qt::AlignCenter)));
    addFormRow(formItem("verticalLayout_4", "QVBoxLayout", grid, 1, 2));
    addFormRow(picture("widget_3", "verticalLayout_4", 0, 150, ":/velrond-logo.png"));
    addFormRow(facultyName("label_2", "verticalLayout_4", "Велронд"));
    addFormRow(headerRule(grid));
    // From row 4 to row 14, spacers alternate with content. The Expanding ones at rows 4 and 12
    // absorb spare height, and the Fixed ones keep set gaps.
    addFormRow(gap(4, 20, QSizePolicy::Expanding));
    FormItem heading = named("label_9", label("QLabel", grid, 5, 1, arial(20, Bold), "Авторы"));
    // Cell alignment within the grid is a field separate from the text alignment that label sets,
    // so it is assigned after the item is built.
    heading.cellAlignment = Qt::AlignHCenter;
    addFormRow(heading);
    addFormRow(gap(6, 20, QSizePolicy::Fixed));
    addFormRow(formItem("horizontalLayout_3", "QHBoxLayout", grid, 7, 1));
    addFormRow(picture("widget_5", "horizontalLayout_3", 0, 260, ":zefron.png"));
    addFormRow(picture("widget_4", "horizontalLayout_3", 1, 260, ":quillo.png"));
    addFormRow(formItem("horizontalLayout_4", "QHBoxLayout", grid, 8, 1));
    // The two author labels differ only in name and index in horizontalLayout_4, so one loop adds
    // both, with label_7 at index 0.
    const char* const authors[] = {"label_7", "label_3"};
    for (int index = 0; index < 2; ++index) {
        FormItem author =
            named(authors[index], label("FontScalableLabel", "horizontalLayout_4", index, -1, arial(16), "Имя Фамилия"));
        author.cellAlignment = Qt::AlignHCenter;
        addFormRow(author);
    }
    addFormRow(gap(10, 80, QSizePolicy::Fixed));
    FormItem lecturers =
        named("label_8", label("QLabel", grid, 11, 1, arial(16), "Лекторы: И. О. Фамилия, И. О. Фамилия"));
    lecturers.cellAlignment = Qt::AlignHCenter;
    addFormRow(lecturers);
    addFormRow(gap(12, 0, QSizePolicy::Expanding));
    // Row 13, column 1 holds an otherwise empty QWidget that is kept at least 70 high.
    FormItem bottom = formItem("widget", "QWidget", grid, 13, 1);
    bottom.minimumSize = QSize(0, 70);
    addFormRow(bottom);
    // An empty layout name, together with parent set to widget, describes the layout installed on
    // that widget rather than a grid cell.
    FormItem bottomLayout = formItem("horizontalLayout", "QHBoxLayout", "", 0, 0);
    bottomLayout.parent = "widget";
    addFormRow(bottomLayout);
    // The menu button shares row 13 with that widget, in column 2, with a minimum height of 50 and
    // the shared buttonPadding style sheet.
    FormItem menu = named("pushButton_Menu", label("FontScalablePushButton", grid, 13, 2, arial(20, NotBold), "В меню"));
    menu.minimumSize = QSize(0, 50);
    menu.styleSheet = buttonPadding;
    addFormRow(menu);
    addFormRow(gap(14, 20, QSizePolicy::Fixed));
}

void TestAuthorsWindow::formTree()
{
    QFETCH(FormItem, item);
    // A new window for each data row keeps the rows independent; no row needs a parent.
    AuthorsWindow window;
    verifyFormItem(window.centralWidget(), item);
}

void TestAuthorsWindow::window()
{
    TitleWindow title;
    // Even with the title window as its parent, the authors window must stay a separate top-level
    // window, as the next two checks require.
    AuthorsWindow window(&title);
    QVERIFY(window.isWindow());
    QCOMPARE(window.parentWidget(), &title);
    verifyWindowShell(&window, "AuthorsWindow", "gridLayout_2", grid);
    auto* inner = window.findChild<QGridLayout*>(grid);
    verifyMainGrid(inner, 15, {0, 2, 9});
    QCOMPARE(contentsMargins(window.findChild<QLayout*>("verticalLayout")), QVector<int>({6, 0, 6, 0}));

    // Compared exactly and in order, so changing the order in which the window creates its widgets
    // fails this test even when the form stays the same.
    QCOMPARE(createdWidgets(window.centralWidget()),
             QStringList({"widget_2", "label", "label_4", "label_5", "label_6", "widget", "label_7", "label_3",
                          "pushButton_Menu", "line", "widget_3", "label_2", "label_9", "widget_5", "widget_4", "label_8"}));
}

void TestAuthorsWindow::openedFromTheTitleWindow()
{
    TitleWindow title;
    title.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    // Each QPointer becomes null if its window is deleted. The final check on first therefore
    // shows that the second press did not close the first window.
    QPointer<AuthorsWindow> first = openAuthors(title);
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), &title);
    QVERIFY(first->isWindow());
    QVERIFY(first->isFullScreen());
    // With WA_DeleteOnClose, closing the window deletes it, which menuClosesOnlyTheAuthorsWindow
    // relies on when it checks that its pointer has become null.
    QVERIFY(first->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(title.isVisible());

    // Each press makes a fresh window.
    QPointer<AuthorsWindow> second = openAuthors(title);
    QVERIFY(second);
    QVERIFY(second != first);
    QVERIFY(first);
}

void TestAuthorsWindow::menuClosesOnlyTheAuthorsWindow()
{
    TitleWindow title;
    title.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    QPointer<AuthorsWindow> authors = openAuthors(title);
    QVERIFY(authors);
    QVERIFY(QTest::qWaitForWindowExposed(authors));

    // The program goes on: only the check below ends the loop, with 7.
    QTimer::singleShot(0, authors, [&authors] {
        QTest::mouseClick(authors->findChild<QPushButton*>("pushButton_Menu"), Qt::LeftButton);
    });
    // Checked only once, so the authors window must be deleted within 200 ms. Otherwise the loop
    // runs on without returning 7.
    QTimer::singleShot(200, [&] {
        if (!authors && title.isVisible())
            QCoreApplication::exit(7);
    });
    QCOMPARE(runEventLoop(), 7);
    // A null pointer proves the window was deleted, not merely hidden.
    QVERIFY(!authors);
    QVERIFY(title.isVisible());
}

void TestAuthorsWindow::closingTheTitleWindowEndsBoth()
{
    // Kept on the heap so the test decides when it is destroyed; the QPointer shows whether
    // anything else deleted it first.
    QPointer<TitleWindow> title = new TitleWindow;
    title->showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(title));
    QPointer<AuthorsWindow> authors = openAuthors(*title);
    QVERIFY(authors);

    QTimer::singleShot(0, title, [&title] {
        QTest::mouseClick(title->findChild<QPushButton*>("pushButton_Exit"), Qt::LeftButton);
    });
    // The exit button ends the loop with code 0 and leaves the title window alive, which the next
    // check confirms.
    QCOMPARE(runEventLoop(), 0);
    QVERIFY(title);
    delete title; // as main's title window goes when main returns
    // The authors window is a child of the title window, so deleting the parent also deleted it.
    QVERIFY(!authors);
}

void TestAuthorsWindow::imagesArePainted()
{
    TitleWindow title;
    title.showFullScreen();
    // A raw pointer is enough here, because title outlives it within this function and nothing
    // closes it.
    AuthorsWindow* authors = openAuthors(title);
    QVERIFY(authors);
    QVERIFY(QTest::qWaitForWindowExposed(authors));
    for (const char* name : {"widget_2", "widget_3", "widget_5", "widget_4"})
        QVERIFY2(paintsItsPicture(authors, authors->findChild<QWidget*>(name)), name);
}

QTEST_MAIN(TestAuthorsWindow)
#include "tst_authorswindow.moc"
