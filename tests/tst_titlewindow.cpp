#include "fontscalablelabel.h"
#include "fontscalablepushbutton.h"
#include "titlewindow.h"
#include "visiblewindows.h"

#include <QtTest>

#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>

namespace {

// A form item and what the form gives it. A spacer has no name; its size
// hint stands in minimumSize.
struct FormItem
{
    QString name;
    QString className;
    QString layout;
    int row = 0;
    int column = 0; // -1: an item of a box layout, row is its index
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment cellAlignment;
    QSizePolicy::Policy horizontal = QSizePolicy::Preferred;
    QSizePolicy::Policy vertical = QSizePolicy::Preferred;
    QSize minimumSize = QSize(0, 0);
    QFont font; // only the properties the form sets
    QString styleSheet;
    QString text;
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
};

QFont arial(int pointSize, std::function<void(QFont&)> more = {})
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    if (more)
        more(font);
    return font;
}

void notBold(QFont& font)
{
    font.setBold(false);
    font.setWeight(50);
}

void boldNotItalic(QFont& font)
{
    font.setBold(true);
    font.setItalic(false);
    font.setWeight(75);
}

void notItalic(QFont& font)
{
    font.setItalic(false);
}

void notItalicKerning(QFont& font)
{
    font.setItalic(false);
    font.setKerning(true);
}

const QString buttonPadding = QStringLiteral("padding-top:15%;\npadding-bottom:15%");

FormItem gridItem(const char* name, const char* className, const char* layout, int row, int column)
{
    FormItem item;
    item.name = name;
    item.className = className;
    item.layout = layout;
    item.row = row;
    item.column = column;
    return item;
}

FormItem button(const char* name, int row, int column, int minimumHeight, int pointSize, const char* text)
{
    FormItem item = gridItem(name, "FontScalablePushButton", "gridLayout_2", row, column);
    item.minimumSize = QSize(0, minimumHeight);
    item.font = arial(pointSize, notBold);
    item.styleSheet = buttonPadding;
    item.text = QString::fromUtf8(text);
    return item;
}

FormItem label(const char* name, const char* layout, int index, QFont font, const char* text)
{
    FormItem item;
    item.name = name;
    item.className = QStringLiteral("FontScalableLabel");
    item.layout = layout;
    item.row = index;
    item.column = -1;
    item.font = font;
    item.text = QString::fromUtf8(text);
    item.textAlignment = Qt::AlignCenter;
    return item;
}

FormItem spacer(int row, int height, QSizePolicy::Policy vertical)
{
    FormItem item;
    item.className = QStringLiteral("QSpacerItem");
    item.layout = QStringLiteral("gridLayout_2");
    item.row = row;
    item.column = 1;
    item.horizontal = QSizePolicy::Minimum;
    item.vertical = vertical;
    item.minimumSize = QSize(20, height);
    return item;
}

FormItem logo(const char* name, const char* layout, const char* image)
{
    FormItem item;
    item.name = name;
    item.className = QStringLiteral("QWidget");
    item.layout = layout;
    item.column = -1;
    item.horizontal = QSizePolicy::MinimumExpanding;
    item.vertical = QSizePolicy::MinimumExpanding;
    item.minimumSize = QSize(0, 150);
    item.styleSheet = QStringLiteral("image: url(%1);").arg(image);
    return item;
}

FormItem facultyName(const char* name, const char* layout, const char* text)
{
    FormItem item = label(name, layout, 1, arial(16, notItalicKerning), text);
    item.cellAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    item.horizontal = QSizePolicy::Fixed;
    item.vertical = QSizePolicy::Fixed;
    return item;
}

// The buttons in their creation order, which is also the focus order.
const QStringList buttonOrder = {"pushButton_IntensityGraph", "pushButton_Intro", "pushButton_PhasePlate",
                                 "pushButton_AmplitudePlate", "pushButton_Authors", "pushButton_Exit"};

QLayoutItem* findItem(QWidget* root, const FormItem& expected)
{
    QLayout* layout = root->findChild<QLayout*>(expected.layout);
    if (!layout)
        return nullptr;
    if (expected.column < 0)
        return layout->itemAt(expected.row);
    return static_cast<QGridLayout*>(layout)->itemAtPosition(expected.row, expected.column);
}

} // namespace

Q_DECLARE_METATYPE(FormItem)

class TestTitleWindow : public QObject
{
    Q_OBJECT

private slots:
    void formTree_data();
    void formTree();
    void window();
    void creationAndFocusOrder();
    void exitEndsTheEventLoop_data();
    void exitEndsTheEventLoop();
    void logosArePainted();
};

void TestTitleWindow::formTree_data()
{
    QTest::addColumn<FormItem>("item");
    const auto add = [](const FormItem& item) {
        QTest::newRow(qPrintable(item.name.isEmpty() ? QString("spacer at row %1").arg(item.row) : item.name))
            << item;
    };
    add(button("pushButton_IntensityGraph", 7, 1, 70, 21, "Интенсивность на оси"));
    add(button("pushButton_Intro", 5, 1, 0, 21, "Построение зон Френеля"));
    add(spacer(6, 10, QSizePolicy::Fixed));
    add(button("pushButton_PhasePlate", 11, 1, 70, 21, "Фазовая пластинка"));
    FormItem yearBox = gridItem("widget", "QWidget", "gridLayout_2", 15, 1);
    yearBox.minimumSize = QSize(0, 70);
    add(yearBox);
    add(gridItem("horizontalLayout", "QHBoxLayout", "", 0, 0));
    FormItem year = label("label_3", "horizontalLayout", 0, arial(16), "2014 г.");
    year.cellAlignment = Qt::AlignHCenter;
    year.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    add(year);
    add(spacer(4, 40, QSizePolicy::Expanding));
    add(spacer(8, 10, QSizePolicy::Fixed));
    FormItem line = gridItem("line", "QFrame", "gridLayout_2", 3, 0);
    line.columnSpan = 3;
    line.horizontal = QSizePolicy::Minimum; // what a horizontal line sets itself
    line.vertical = QSizePolicy::Fixed;
    add(line);
    add(spacer(16, 20, QSizePolicy::Fixed));
    add(spacer(10, 10, QSizePolicy::Fixed));
    add(button("pushButton_AmplitudePlate", 9, 1, 70, 21, "Амплитудная пластинка"));
    add(spacer(12, 10, QSizePolicy::Fixed));
    add(gridItem("verticalLayout", "QVBoxLayout", "gridLayout_2", 1, 1));
    add(label("label_4", "verticalLayout", 0, arial(15, notItalic), "Орвелия"));
    add(label("label_5", "verticalLayout", 1, arial(16, notItalic),
              "Компьютерные демонстрации по курсу лекций\n\"Тиравель\""));
    add(label("label_6", "verticalLayout", 2, arial(32, boldNotItalic), "Halovex"));
    add(gridItem("verticalLayout_2", "QVBoxLayout", "gridLayout_2", 1, 0));
    add(logo("widget_2", "verticalLayout_2", ":vakt-logo.png"));
    add(facultyName("label", "verticalLayout_2", "Вактория"));
    add(gridItem("verticalLayout_4", "QVBoxLayout", "gridLayout_2", 1, 2));
    add(logo("widget_3", "verticalLayout_4", ":velrond-logo.png"));
    add(facultyName("label_2", "verticalLayout_4", "Велронд"));
    add(button("pushButton_Authors", 15, 2, 0, 20, "Авторы"));
    FormItem exit = button("pushButton_Exit", 15, 0, 0, 20, "Выход");
    exit.styleSheet.clear();
    add(exit);
    add(spacer(14, 40, QSizePolicy::Expanding));
}

void TestTitleWindow::formTree()
{
    QFETCH(FormItem, item);
    TitleWindow window;
    QWidget* central = window.centralWidget();

    if (item.layout.isEmpty()) { // a layout installed on a widget
        QLayout* layout = central->findChild<QLayout*>(item.name);
        QVERIFY(layout);
        QCOMPARE(layout->metaObject()->className(), qPrintable(item.className));
        QCOMPARE(layout->parentWidget()->objectName(), QStringLiteral("widget"));
        return;
    }

    QLayoutItem* layoutItem = findItem(central, item);
    QVERIFY2(layoutItem, "no item in that cell");
    QCOMPARE(layoutItem->alignment(), item.cellAlignment);
    if (item.column >= 0) {
        auto* grid = central->findChild<QGridLayout*>(item.layout);
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(layoutItem), &row, &column, &rowSpan, &columnSpan);
        QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}),
                 QVector<int>({item.row, item.column, item.rowSpan, item.columnSpan}));
    }

    if (QSpacerItem* spacer = layoutItem->spacerItem()) {
        QCOMPARE(item.className, QStringLiteral("QSpacerItem"));
        QCOMPARE(spacer->sizeHint(), item.minimumSize);
        QCOMPARE(spacer->sizePolicy().horizontalPolicy(), item.horizontal);
        QCOMPARE(spacer->sizePolicy().verticalPolicy(), item.vertical);
        return;
    }
    if (QLayout* layout = layoutItem->layout()) {
        QCOMPARE(layout->objectName(), item.name);
        QCOMPARE(layout->metaObject()->className(), qPrintable(item.className));
        return;
    }

    QWidget* widget = layoutItem->widget();
    QVERIFY(widget);
    QCOMPARE(widget->objectName(), item.name);
    QCOMPARE(widget->metaObject()->className(), qPrintable(item.className));
    QCOMPARE(widget->parentWidget()->objectName(),
             QString(item.layout == "horizontalLayout" ? "widget" : "centralwidget"));
    QCOMPARE(widget->sizePolicy().horizontalPolicy(), item.horizontal);
    QCOMPARE(widget->sizePolicy().verticalPolicy(), item.vertical);
    QCOMPARE(widget->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(widget->sizePolicy().verticalStretch(), 0);
    QCOMPARE(widget->minimumSize(), item.minimumSize);
    QCOMPARE(widget->styleSheet(), item.styleSheet);

    // Exactly the listed font properties are set (the window is not shown,
    // so the font-scaling widgets still hold the form's point sizes).
    const QFont font = widget->font();
    QCOMPARE(font.resolve(), item.font.resolve());
    if (item.font.resolve() != 0) {
        QCOMPARE(font.family(), item.font.family());
        QCOMPARE(font.pointSize(), item.font.pointSize());
        QCOMPARE(font.weight(), item.font.weight());
        QCOMPARE(font.italic(), item.font.italic());
        QCOMPARE(font.kerning(), item.font.kerning());
    }

    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QCOMPARE(label->text(), item.text);
        QCOMPARE(label->alignment(), item.textAlignment);
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), item.text);
        QCOMPARE(button->isDefault(), item.name == "pushButton_Exit");
    }
    if (auto* frame = qobject_cast<QFrame*>(widget); frame && !qobject_cast<QLabel*>(widget)) {
        QCOMPARE(frame->frameShape(), QFrame::HLine);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    }
}

void TestTitleWindow::window()
{
    TitleWindow window;
    QCOMPARE(window.objectName(), QStringLiteral("TitleWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(window.size(), QSize(1388, 913));
    QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("centralwidget"));

    auto* outer = qobject_cast<QGridLayout*>(window.centralWidget()->layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QStringLiteral("gridLayout"));
    QCOMPARE(outer->count(), 1);
    auto* grid = qobject_cast<QGridLayout*>(outer->itemAtPosition(0, 0)->layout());
    QVERIFY(grid);
    QCOMPARE(grid->objectName(), QStringLiteral("gridLayout_2"));
    QCOMPARE(grid->sizeConstraint(), QLayout::SetNoConstraint);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(QVector<int>({grid->columnStretch(0), grid->columnStretch(1), grid->columnStretch(2)}),
             QVector<int>({2, 4, 2}));
    QCOMPARE(grid->rowCount(), 17);
    for (int row = 0; row < grid->rowCount(); ++row) {
        QCOMPARE(grid->rowStretch(row), 0);
        bool empty = true;
        for (int column = 0; column < 3; ++column)
            empty = empty && !grid->itemAtPosition(row, column);
        QCOMPARE(empty, row == 0 || row == 2 || row == 13);
    }

    auto* titles = window.findChild<QVBoxLayout*>("verticalLayout");
    int left, top, right, bottom;
    titles->getContentsMargins(&left, &top, &right, &bottom);
    QCOMPARE(QVector<int>({left, top, right, bottom}), QVector<int>({6, 0, 6, 0}));

    // The public slots in their meta-object order.
    const QMetaObject* meta = window.metaObject();
    QStringList slotNames;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Slot && meta->method(i).access() == QMetaMethod::Public)
            slotNames << meta->method(i).methodSignature();
    QCOMPARE(slotNames, QStringList({"openIntroWindow()", "openIntensityGraphWindow()", "openAmplitudePlateWindow()",
                                     "openPhasePlateWindow()", "openAuthorsWindow()", "exitApplication()"}));
}

void TestTitleWindow::creationAndFocusOrder()
{
    TitleWindow window;
    QStringList created;
    for (QObject* child : window.centralWidget()->children())
        if (child->isWidgetType())
            created << child->objectName();
    QCOMPARE(created, QStringList({"pushButton_IntensityGraph", "pushButton_Intro", "pushButton_PhasePlate", "widget",
                                   "line", "pushButton_AmplitudePlate", "label_4", "label_5", "label_6", "widget_2",
                                   "label", "widget_3", "label_2", "pushButton_Authors", "pushButton_Exit"}));

    window.showFullScreen();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* first = window.findChild<QPushButton*>(buttonOrder.first());
    first->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i <= buttonOrder.size(); ++i) {
        visited << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, buttonOrder + QStringList(buttonOrder.first()));
}

void TestTitleWindow::exitEndsTheEventLoop_data()
{
    QTest::addColumn<QStringList>("openFirst");
    QTest::newRow("at once") << QStringList();
    QTest::newRow("after the demonstrations")
        << QStringList({"pushButton_Intro", "pushButton_IntensityGraph", "pushButton_AmplitudePlate",
                        "pushButton_PhasePlate", "pushButton_Intro"});
    QTest::newRow("after the authors window") << QStringList({"pushButton_Authors", "pushButton_Authors"});
}

void TestTitleWindow::exitEndsTheEventLoop()
{
    QFETCH(QStringList, openFirst);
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
            QTRY_VERIFY(!guard);
        }
    }

    QTimer::singleShot(0, window, [&window] {
        QTest::mouseClick(window->findChild<QPushButton*>("pushButton_Exit"), Qt::LeftButton);
    });
    QTimer hang;
    hang.setSingleShot(true);
    connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    hang.start(10000);
    QCOMPARE(QApplication::exec(), 0);
    QTRY_VERIFY(!window);
}

void TestTitleWindow::logosArePainted()
{
    TitleWindow window;
    window.showFullScreen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage shot = window.grab().toImage();
    const QRgb ground = window.palette().color(QPalette::Window).rgb();
    for (const char* name : {"widget_2", "widget_3"}) {
        auto* logo = window.findChild<QWidget*>(name);
        const QRect area(logo->mapTo(&window, QPoint(0, 0)), logo->size());
        QVERIFY(area.height() >= 150);
        int painted = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                painted += shot.pixel(x, y) != ground;
        QVERIFY2(painted > area.width() * area.height() / 10, name);
    }
}

QTEST_MAIN(TestTitleWindow)
#include "tst_titlewindow.moc"
