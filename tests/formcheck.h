#pragma once

// Checks of a generated form against a table of its items, shared by the
// window tests.

#include <QtTest>

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

// A form item and what the form gives it. A spacer has no name; its size
// hint stands in minimumSize.
struct FormItem
{
    QString name;
    QString className;
    QString layout; // the layout that holds it; empty: a layout installed on `parent`
    int row = 0;
    int column = 0; // -1: an item of a box layout, row is its index
    int rowSpan = 1;
    int columnSpan = 1;
    Qt::Alignment cellAlignment;
    QString parent = QStringLiteral("centralwidget");
    QSizePolicy::Policy horizontal = QSizePolicy::Preferred;
    QSizePolicy::Policy vertical = QSizePolicy::Preferred;
    QSize minimumSize = QSize(0, 0);
    QFont font; // only the properties the form sets
    QString styleSheet;
    QString text;
    Qt::Alignment textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    bool isDefault = false;
};
Q_DECLARE_METATYPE(FormItem)

enum FontProperty { NotBold = 1, Bold = 2, NotItalic = 4, Kerning = 8 };

// A font with the family, the point size and the given properties set, and
// nothing else: bold is weight 75, not bold weight 50.
inline QFont arial(int pointSize, int properties = 0)
{
    QFont font;
    font.setFamily(QStringLiteral("Arial"));
    font.setPointSize(pointSize);
    if (properties & (Bold | NotBold))
        font.setBold(properties & Bold);
    if (properties & NotItalic)
        font.setItalic(false);
    if (properties & (Bold | NotBold))
        font.setWeight(properties & Bold ? 75 : 50);
    if (properties & Kerning)
        font.setKerning(true);
    return font;
}

const QString buttonPadding = QStringLiteral("padding-top:15%;\npadding-bottom:15%");

inline FormItem formItem(const char* name, const char* className, const char* layout, int row, int column)
{
    FormItem item;
    item.name = QString::fromUtf8(name);
    item.className = QString::fromUtf8(className);
    item.layout = QString::fromUtf8(layout);
    item.row = row;
    item.column = column;
    return item;
}

inline FormItem spacer(const char* layout, int row, int column, QSize size, QSizePolicy::Policy vertical)
{
    FormItem item = formItem("", "QSpacerItem", layout, row, column);
    item.horizontal = QSizePolicy::Minimum;
    item.vertical = vertical;
    item.minimumSize = size;
    return item;
}

inline FormItem textItem(FormItem item, QFont font, const char* text, Qt::Alignment textAlignment)
{
    item.font = font;
    item.text = QString::fromUtf8(text);
    item.textAlignment = textAlignment;
    return item;
}

// The picture widgets of both forms: a style-sheet image that takes up spare room.
inline FormItem picture(const char* name, const char* layout, int index, int minimumHeight, const char* image)
{
    FormItem item = formItem(name, "QWidget", layout, index, -1);
    item.horizontal = QSizePolicy::MinimumExpanding;
    item.vertical = QSizePolicy::MinimumExpanding;
    item.minimumSize = QSize(0, minimumHeight);
    item.styleSheet = QStringLiteral("image: url(%1);").arg(QLatin1String(image));
    return item;
}

// A faculty's name under its logo, the same in both forms.
inline FormItem facultyName(const char* name, const char* layout, const char* text)
{
    FormItem item = textItem(formItem(name, "FontScalableLabel", layout, 1, -1), arial(16, NotItalic | Kerning), text,
                             Qt::AlignCenter);
    item.cellAlignment = Qt::AlignHCenter | Qt::AlignBottom;
    item.horizontal = QSizePolicy::Fixed;
    item.vertical = QSizePolicy::Fixed;
    return item;
}

inline void addFormRow(const FormItem& item)
{
    const QString name = item.name.isEmpty() ? QStringLiteral("spacer at (%1, %2)").arg(item.row).arg(item.column)
                                             : item.name;
    QTest::newRow(qPrintable(name)) << item;
}

inline QLayoutItem* findFormItem(QWidget* root, const FormItem& expected)
{
    QLayout* layout = root->findChild<QLayout*>(expected.layout);
    if (!layout)
        return nullptr;
    if (expected.column < 0)
        return layout->itemAt(expected.row);
    return static_cast<QGridLayout*>(layout)->itemAtPosition(expected.row, expected.column);
}

// Verifies one item of a form that has not been shown (so the font-scaling
// widgets still hold the form's point sizes).
inline void verifyFormItem(QWidget* central, const FormItem& item)
{
    if (item.layout.isEmpty()) {
        QLayout* layout = central->findChild<QLayout*>(item.name);
        QVERIFY(layout);
        QCOMPARE(layout->metaObject()->className(), qPrintable(item.className));
        QCOMPARE(layout->parentWidget()->objectName(), item.parent);
        return;
    }

    QLayoutItem* layoutItem = findFormItem(central, item);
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
    QCOMPARE(widget->parentWidget()->objectName(), item.parent);
    QCOMPARE(widget->sizePolicy().horizontalPolicy(), item.horizontal);
    QCOMPARE(widget->sizePolicy().verticalPolicy(), item.vertical);
    QCOMPARE(widget->sizePolicy().horizontalStretch(), 0);
    QCOMPARE(widget->sizePolicy().verticalStretch(), 0);
    QCOMPARE(widget->minimumSize(), item.minimumSize);
    QCOMPARE(widget->styleSheet(), item.styleSheet);

    // Exactly the listed font properties are set.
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
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QCOMPARE(button->text(), item.text);
        QCOMPARE(button->isDefault(), item.isDefault);
    } else if (auto* frame = qobject_cast<QFrame*>(widget)) {
        QCOMPARE(frame->frameShape(), QFrame::HLine);
        QCOMPARE(frame->frameShadow(), QFrame::Sunken);
    }
}

// The horizontal rule under the header row of both forms.
inline FormItem headerRule(const char* layout)
{
    FormItem item = formItem("line", "QFrame", layout, 3, 0);
    item.columnSpan = 3;
    item.horizontal = QSizePolicy::Minimum; // what a horizontal line sets itself
    item.vertical = QSizePolicy::Fixed;
    return item;
}

// Whether a picture widget of a shown window painted something over a good
// part of its area: the window's grab there differs from the window's ground.
inline bool paintsItsPicture(QWidget* window, QWidget* picture)
{
    const QImage shot = window->grab().toImage();
    const QRgb ground = window->palette().color(QPalette::Window).rgb();
    const QRect area = QRect(picture->mapTo(window, QPoint(0, 0)), picture->size()) & shot.rect();
    int painted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            painted += shot.pixel(x, y) != ground;
    return area.height() >= 100 && painted > area.width() * area.height() / 10;
}

// The inner grid of both forms: three columns stretched 2, 4, 2, no row
// stretched, and exactly the given rows empty.
inline void verifyMainGrid(QGridLayout* grid, int rowCount, const QVector<int>& emptyRows)
{
    QVERIFY(grid);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(QVector<int>({grid->columnStretch(0), grid->columnStretch(1), grid->columnStretch(2)}),
             QVector<int>({2, 4, 2}));
    QCOMPARE(grid->rowCount(), rowCount);
    for (int row = 0; row < rowCount; ++row) {
        QCOMPARE(grid->rowStretch(row), 0);
        bool empty = true;
        for (int column = 0; column < 3; ++column)
            empty = empty && !grid->itemAtPosition(row, column);
        QCOMPARE(empty, emptyRows.contains(row));
    }
}

inline QVector<int> contentsMargins(const QLayout* layout)
{
    int left, top, right, bottom;
    layout->getContentsMargins(&left, &top, &right, &bottom);
    return {left, top, right, bottom};
}

// The names of the widgets on a form's central widget, in creation order.
inline QStringList createdWidgets(const QWidget* central)
{
    QStringList names;
    for (const QObject* child : central->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

// What both forms give their window: its name, the title, the size before it
// is shown full screen, and a central widget whose grid holds one inner grid.
inline void verifyWindowShell(QMainWindow* window, const char* name, const char* outerGrid, const char* innerGrid)
{
    QCOMPARE(window->objectName(), QString::fromLatin1(name));
    QCOMPARE(window->windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(window->size(), QSize(1388, 913));
    QCOMPARE(window->centralWidget()->objectName(), QStringLiteral("centralwidget"));
    QVERIFY(!window->menuWidget());
    QVERIFY(!window->findChild<QStatusBar*>());
    QVERIFY(!window->findChild<QToolBar*>());
    auto* outer = qobject_cast<QGridLayout*>(window->centralWidget()->layout());
    QVERIFY(outer);
    QCOMPARE(outer->objectName(), QString::fromLatin1(outerGrid));
    QCOMPARE(outer->count(), 1);
    QCOMPARE(outer->itemAtPosition(0, 0)->layout()->objectName(), QString::fromLatin1(innerGrid));
}
