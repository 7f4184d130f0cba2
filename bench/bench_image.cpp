// Picking from an image on a real X display. Opening: a 4000 x 3000 PNG
// (gradients, shapes, text and a field of noise, as a screenshot or a photo
// holds) from the request to the image window painted with it and the X
// server past it, against the floor, Qt reading the same file into a QImage
// alone, rounds alternating in the same run (the first open, which builds
// the window, told apart). Then the magnifier over the image: from a
// pointer motion (a warp, which the server reports as motion) to the
// repainted magnifier, against a bare window that repaints on each motion.
// Prints medians and ratios. Run through image.sh, which starts the server.
#include "bench/Median.h"
#include "editor/main/Colr_frm.h"
#include "editor/pick/ImageWindow.h"
#include "editor/pick/Magnifier.h"
#include "editor/pick/PickSession.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The least a window does on a motion: repaint.
class Floor final : public QWidget {
    Q_OBJECT

public:
    Floor() : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        setMouseTracking(true);
        setGeometry(0, 0, 1000, 700);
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

// Counts a widget's paints, each once it is done.
class PaintCounter final : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        ++paints;
        return true;
    }
};

xcb_connection_t *connection()
{
    return qApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// Everything asked of the X server so far done.
void syncServer()
{
    free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
}

void warp(int x, int y)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
    xcb_warp_pointer(connection(), XCB_NONE, root, 0, 0, 0, 0, std::int16_t(x), std::int16_t(y));
    xcb_flush(connection());
}

bool waitFor(const std::function<bool()> &done, int ms = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

QString writeImage(const QString &folder)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(0x1A, 0x2B, 0x3C));
    sky.setColorAt(1, QColor(0xF5, 0xDE, 0xB3));
    painter.fillRect(image.rect(), sky);
    QRandomGenerator random(27);
    for (int i = 0; i < 400; ++i) {
        painter.fillRect(QRect(random.bounded(4000), random.bounded(3000), random.bounded(400),
                             random.bounded(300)),
            QColor::fromRgb(random.generate() | 0xFF000000));
    }
    QFont font = painter.font();
    font.setPixelSize(16);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int y = 40; y < 3000; y += 24)
        painter.drawText(
            40, y, QStringLiteral("Quick brown fox jumps over the lazy dog 0123456789"));
    painter.end();
    // A field of noise, which compresses as a photograph does.
    for (int y = 1000; y < 1800; ++y) {
        for (int x = 2000; x < 3000; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000);
    }
    const QString path = folder + QStringLiteral("/large.png");
    if (!image.save(path))
        return QString();
    return path;
}

template<class Painter>
std::vector<double> motionToPaint(Painter *painter, const std::vector<QPoint> &places)
{
    int paints = 0;
    const auto watch = QObject::connect(painter, &Painter::painted, [&] { ++paints; });
    std::vector<double> times;
    QElapsedTimer timer;
    for (const QPoint &at : places) {
        const int before = paints;
        timer.start();
        warp(at.x(), at.y());
        while (paints == before && timer.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    QObject::disconnect(watch);
    return times;
}

} // namespace

using namespace huedora;

int main(int argc, char *argv[])
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    if (!app.nativeInterface<QNativeInterface::QX11Application>()) {
        std::fprintf(stderr, "bench_image needs an X display\n");
        return 2;
    }
    const int rounds = argc > 1 ? std::max(3, atoi(argv[1])) : 7;
    const int motions = argc > 2 ? std::max(10, atoi(argv[2])) : 300;
    QTemporaryDir folder;
    const QString path = writeImage(folder.path());
    if (path.isEmpty()) {
        std::fprintf(stderr, "cannot write the image\n");
        return 1;
    }

    TColor_Scan window;
    window.show();
    waitFor([&] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    auto *session = window.findChild<PickSession *>(QStringLiteral("PickSession"));

    std::vector<double> floor;
    std::vector<double> opens;
    double first = 0;
    PaintCounter counter;
    for (int round = 0; round <= rounds; ++round) {
        {
            QElapsedTimer timer;
            timer.start();
            QImageReader reader(path);
            QImage image;
            if (!reader.read(&image))
                return 1;
            if (round > 0)
                floor.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        QElapsedTimer timer;
        timer.start();
        session->openImageFile(path);
        auto *images = window.findChild<ImageWindow *>(QStringLiteral("ImageWindow"));
        QWidget *viewport = images->view()->viewport();
        if (counter.paints == 0)
            viewport->installEventFilter(&counter);
        const int before = counter.paints;
        if (!waitFor([&] { return counter.paints > before; }))
            return 1;
        syncServer();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (round == 0)
            first = ms;
        else
            opens.push_back(ms);
        if (round < rounds)
            images->close();
        QCoreApplication::processEvents();
    }

    // The magnifier over the image, the pointer over its view.
    auto *images = window.findChild<ImageWindow *>(QStringLiteral("ImageWindow"));
    images->activateWindow();
    waitFor([&] { return images->isActiveWindow(); });
    const QRect view(
        images->view()->viewport()->mapToGlobal(QPoint(0, 0)), images->view()->viewport()->size());
    std::vector<QPoint> places;
    for (int i = 0; i < motions; ++i)
        places.push_back(view.topLeft() +
            QPoint(40 + (i * 37) % std::max(1, view.width() - 80),
                40 + (i * 23) % std::max(1, view.height() - 80)));
    motionToPaint(images->magnifier(), places);
    const std::vector<double> magnifier = motionToPaint(images->magnifier(), places);
    images->close();

    Floor bare;
    bare.show();
    waitFor([&] { return bare.windowHandle() && bare.windowHandle()->isExposed(); });
    std::vector<QPoint> bareplaces;
    for (int i = 0; i < motions; ++i)
        bareplaces.push_back(QPoint(40 + (i * 37) % 900, 40 + (i * 23) % 600));
    motionToPaint(&bare, bareplaces);
    const std::vector<double> floorMotion = motionToPaint(&bare, bareplaces);

    const double open = Median(opens);
    const double read = Median(floor);
    std::printf("a 4000 x 3000 PNG, %d rounds each\n", rounds);
    std::printf("open for picking, to the window painted: median %.1f ms (the first, which "
                "builds the window: %.1f ms)\n",
        open, first);
    std::printf("floor (Qt reading the file into a QImage): median %.1f ms\n", read);
    std::printf("ratio open / floor: %.2f (goal: at most 1.3); the first open: %.2f\n", open / read,
        first / read);
    const double mm = Median(magnifier);
    const double fm = Median(floorMotion);
    std::printf("motion to repainted magnifier over the image: median %.2f ms (goal: under 1 ms), "
                "%d motions\n",
        mm, motions);
    std::printf("floor (a bare window repainting on each motion): median %.2f ms\n", fm);
    std::printf("ratio magnifier / floor: %.2f\n", mm / fm);
    return 0;
}

#include "bench_image.moc"
