// halovex_screenshot OUTDIR NAME...: shows the title window full screen, opens
// each named window through the title window's open slot, lets it settle and
// writes what it shows to OUTDIR/NAME.png. NAME is one of title, intro,
// intensity, amplitude, phase, authors. Run it under xvfb-run to see the
// screens as a person does, e.g.
//   xvfb-run -s "-screen 0 1920x1080x24" build/tests/halovex_screenshot /tmp/shots title

#include "startup.h"
#include "titlewindow.h"
#include "windowsupport.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QMap>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// The slot of TitleWindow that opens each window; the title window is open already.
const QMap<QString, const char*> openers = {
    {"title", nullptr},
    {"intro", "openIntroWindow"},
    {"intensity", "openIntensityGraphWindow"},
    {"amplitude", "openAmplitudePlateWindow"},
    {"phase", "openPhasePlateWindow"},
    {"authors", "openAuthorsWindow"},
};

void settle(int milliseconds);

// Without a window manager (plain xvfb-run) nobody acts on the full-screen
// request, so the window is given the screen's geometry as one would.
void fillScreen(QWidget* window)
{
    const QRect screen = window->screen()->geometry();
    if (window->geometry() != screen) {
        window->setGeometry(screen);
        settle(100);
    }
}

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    prepareApplication();
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: %s OUTDIR NAME...\nNAME: %s\n", argv[0],
                     qPrintable(QStringList(openers.keys()).join(QLatin1Char(' '))));
        return 2;
    }
    const QDir folder(arguments[1]);
    if (!QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder.path()));
        return 1;
    }

    TitleWindow title;
    title.showFullScreen();
    settle(300);

    int failures = 0;
    for (const QString& name : arguments.mid(2)) {
        if (!openers.contains(name)) {
            std::fprintf(stderr, "%s: no such window\n", qPrintable(name));
            ++failures;
            continue;
        }
        QWidget* window = &title;
        if (const char* slot = openers.value(name)) {
            const QSet<QWidget*> before = visibleWindows();
            QMetaObject::invokeMethod(&title, slot);
            settle(300);
            const QList<QWidget*> opened = (visibleWindows() - before).values();
            if (opened.isEmpty()) {
                std::fprintf(stderr, "%s: %s opened no window\n", qPrintable(name), slot);
                ++failures;
                continue;
            }
            window = opened.last();
        }
        fillScreen(window);
        const QString path = folder.filePath(name + QStringLiteral(".png"));
        if (!window->grab().save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ++failures;
        }
        if (window != &title) {
            window->close();
            settle(50);
        }
    }
    return failures == 0 ? 0 : 1;
}
