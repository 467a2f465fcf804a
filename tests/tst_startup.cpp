#include "startup.h"

#include <QtTest>

#include <QApplication>
#include <QImage>
#include <QResource>
#include <QStyle>

#include <memory>

// Runs in a working directory other than the executable's folder, with a
// platform default style other than Fusion, set up as main sets it up.
class TestStartup : public QObject
{
    Q_OBJECT

public:
    explicit TestStartup(const QString& workingDirectory) : m_workingDirectory(workingDirectory) {}

private slots:
    void workingDirectoryIsNoPluginFolder();
    void styleIsFusion();
    void images_data();
    void images();

private:
    QString m_workingDirectory;
};

void TestStartup::workingDirectoryIsNoPluginFolder()
{
    QCOMPARE(QDir::currentPath(), m_workingDirectory);
    QVERIFY(QDir(m_workingDirectory) != QDir(QCoreApplication::applicationDirPath()));
    const QStringList paths = QCoreApplication::libraryPaths();
    for (const QString& path : paths) {
        QVERIFY2(QDir(path) != QDir(m_workingDirectory), qPrintable(path));
        QVERIFY2(path != QLatin1String("."), qPrintable(path));
    }
    // Plug-ins beside the executable are still found.
    QVERIFY(paths.contains(QCoreApplication::applicationDirPath()));
}

void TestStartup::styleIsFusion()
{
    QCOMPARE(QApplication::style()->metaObject()->className(), "QFusionStyle");
}

void TestStartup::images_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::newRow("first author") << ":/zefron.png" << QSize(389, 526);
    QTest::newRow("second author") << ":/quillo.png" << QSize(422, 570);
    QTest::newRow("first faculty") << ":/vakt-logo.png" << QSize(500, 500);
    QTest::newRow("second faculty") << ":/velrond-logo.png" << QSize(500, 500);
    QTest::newRow("without the slash") << ":vakt-logo.png" << QSize(500, 500);
}

// At the resource root, stored as they are (PNG compresses itself), 8-bit RGBA.
void TestStartup::images()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    const QResource resource(path);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    // The first format of the tree keeps no file dates; later ones do.
    QVERIFY(!resource.lastModified().isValid());
    QImage image;
    QVERIFY(image.load(path, "PNG"));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.depth(), 32);
    const uchar* header = resource.data();
    QCOMPARE(int(header[24]), 8); // bits per channel
    QCOMPARE(int(header[25]), 6); // PNG colour type: RGBA
}

int main(int argc, char** argv)
{
    // A platform whose default style is not Fusion (offscreen's is).
    qputenv("QT_QPA_PLATFORM", "minimal");
    QTemporaryDir workingDirectory;
    if (!workingDirectory.isValid() || !QDir::setCurrent(workingDirectory.path()))
        return 1;
    const QString current = QDir::currentPath();

    prepareApplication();
    QApplication application(argc, argv);
    TestStartup test(current);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
