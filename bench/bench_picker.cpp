// The magnifier following the pointer on a real X display: from a pointer
// motion (a warp of the X pointer, which the server reports as motion) to
// the repainted magnifier, and the CPU the picker takes while the pointer
// rests. The floor is a bare window that grabs the pointer the same way and
// repaints one colour on each motion, timed in the same run. Prints medians
// and ratios. Run through picker.sh, which starts the X server.
#include "editor/main/Colr_frm.h"
#include "editor/pick/Magnifier.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <sys/resource.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The least a grabbing window does on a motion: repaint.
class Floor final : public QWidget {
    Q_OBJECT

public:
    Floor() : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint)
    {
        setMouseTracking(true);
        resize(160, 220);
    }

Q_SIGNALS:
    void painted();

protected:
    void mouseMoveEvent(QMouseEvent *) override { update(); }
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), (++m_paints & 1) ? Qt::white : Qt::black);
        Q_EMIT painted();
    }

private:
    int m_paints = 0;
};

struct Pointer {
    xcb_connection_t *connection;
    xcb_window_t root;
    void warp(int x, int y) const
    {
        xcb_warp_pointer(connection, XCB_NONE, root, 0, 0, 0, 0, std::int16_t(x), std::int16_t(y));
        xcb_flush(connection);
    }
};

// Milliseconds from each warp to the next paint the signal reports.
template<class Painter>
std::vector<double> motionToPaint(const Pointer &pointer, Painter *painter, int moves)
{
    int paints = 0;
    const auto connection = QObject::connect(painter, &Painter::painted, [&] { ++paints; });
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < moves; ++i) {
        const int before = paints;
        timer.start();
        pointer.warp(300 + (i % 40) * 7, 300 + (i % 13) * 5);
        while (paints == before && timer.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // Let the server settle before the next motion.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    QObject::disconnect(connection);
    return times;
}

// The share of one processor the process takes over a wall time while
// nothing moves.
double restingCpu(int milliseconds)
{
    const auto cpuMs = [] {
        rusage use {};
        getrusage(RUSAGE_SELF, &use);
        return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) * 1e3 +
            double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e3;
    };
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    const double before = cpuMs();
    QElapsedTimer wall;
    wall.start();
    loop.exec();
    return (cpuMs() - before) / double(wall.elapsed());
}

bool waitExposed(QWidget *window)
{
    QElapsedTimer timer;
    timer.start();
    while (
        !(window->windowHandle() && window->windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return window->windowHandle() && window->windowHandle()->isExposed();
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

} // namespace

using namespace huedora;

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    const auto *x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) {
        std::fprintf(stderr, "bench_picker needs an X display\n");
        return 2;
    }
    const int moves = argc > 1 ? std::max(10, atoi(argv[1])) : 300;
    const xcb_setup_t *setup = xcb_get_setup(x11->connection());
    const Pointer pointer {x11->connection(), xcb_setup_roots_iterator(setup).data->root};

    TColor_Scan window;
    window.show();
    if (!waitExposed(&window))
        return 1;
    window.findChild<QAction *>(QStringLiteral("pickAction"))->trigger();
    auto *magnifier = window.findChild<Magnifier *>(QStringLiteral("Magnifier"));
    if (!magnifier || !magnifier->isVisible()) {
        std::fprintf(stderr, "the picker did not start\n");
        return 1;
    }
    motionToPaint(pointer, magnifier, 20);
    const std::vector<double> picker = motionToPaint(pointer, magnifier, moves);
    const double pickerRest = restingCpu(3000);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(magnifier->windowHandle(), &escape);

    Floor floor;
    floor.show();
    if (!waitExposed(&floor))
        return 1;
    floor.windowHandle()->setMouseGrabEnabled(true);
    motionToPaint(pointer, &floor, 20);
    const std::vector<double> bare = motionToPaint(pointer, &floor, moves);
    const double floorRest = restingCpu(3000);
    floor.windowHandle()->setMouseGrabEnabled(false);

    const double pm = percentile(picker, 0.5);
    const double fm = percentile(bare, 0.5);
    std::printf("motions: %d each\n", moves);
    std::printf("motion to repainted magnifier: median %.2f ms, 90th percentile %.2f ms "
                "(goal: median < 8 ms)\n",
        pm, percentile(picker, 0.9));
    std::printf("floor (bare grabbing window):  median %.2f ms, 90th percentile %.2f ms\n", fm,
        percentile(bare, 0.9));
    std::printf("ratio magnifier / floor: %.2f\n", pm / fm);
    std::printf("CPU while the pointer rests: picker %.2f%%, floor %.2f%% of one processor\n",
        pickerRest * 100, floorRest * 100);
    return 0;
}

#include "bench_picker.moc"
