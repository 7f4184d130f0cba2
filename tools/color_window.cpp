// A window of known colours for the end-to-end tests of picking from the
// screen, drawn in device pixels whatever the desktop's scale: four stripes
// (a page background, text, a link and a visited link) and three single
// pixels of their own colours. It says
// on standard output every click and key it gets, so a test can tell that
// the pointer and the keyboard are free again. With --hold-keyboard it
// holds the keyboard grab, as another program may, until it is clicked.
// With --paint it is instead a plain rectangle of one colour, WxH device
// pixels at exactly X,Y, which no window manager moves or frames; with
// --image, an image file shown so, its top-left at X,Y.
// usage: color_window [--at X,Y] [--hold-keyboard]
//        color_window --at X,Y --paint RRGGBB --size WxH
//        color_window --at X,Y --image FILE
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <utility>

namespace {

// Each stripe 40 device pixels high, 240 wide.
constexpr QRgb stripes[] = {0xF5DEB3, 0x1A2B3C, 0x0645AD, 0x0B0080};
// Pixels of their own colours: one to be found with the keyboard, two side
// by side (so that one of them lies on an odd device pixel) for the mouse.
constexpr std::pair<QPoint, QRgb> dots[] = {
    {QPoint(150, 60), 0xC0FFEE}, {QPoint(61, 101), 0xBADA55}, {QPoint(62, 102), 0xFACADE}};

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

class Colors final : public QWidget {
public:
    explicit Colors(bool hold) : m_hold(hold)
    {
        setWindowTitle(QStringLiteral("Known Colors"));
        // The same device pixels at any scale.
        const qreal ratio = devicePixelRatioF();
        setFixedSize(QSize(240, 160) / ratio);
    }
    void grabIfAsked()
    {
        if (!m_hold)
            return;
        const bool held = windowHandle() && windowHandle()->setKeyboardGrabEnabled(true);
        say(held ? QStringLiteral("holding") : QStringLiteral("cannot hold"));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const qreal ratio = devicePixelRatioF();
        QImage image(QSize(240, 160), QImage::Format_RGB32);
        for (int i = 0; i < 4; ++i) {
            for (int y = 40 * i; y < 40 * (i + 1); ++y) {
                for (int x = 0; x < 240; ++x)
                    image.setPixel(x, y, stripes[i]);
            }
        }
        for (const auto &[at, color] : dots)
            image.setPixel(at, color);
        image.setDevicePixelRatio(ratio);
        QPainter(this).drawImage(0, 0, image);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        const QPointF at = event->position() * devicePixelRatioF();
        say(QStringLiteral("click %1 %2 %3")
                .arg(int(event->button()))
                .arg(int(at.x()))
                .arg(int(at.y())));
        if (m_hold && windowHandle()) {
            windowHandle()->setKeyboardGrabEnabled(false);
            m_hold = false;
            say(QStringLiteral("released"));
        }
    }
    void keyPressEvent(QKeyEvent *event) override
    {
        say(QStringLiteral("key %1").arg(event->text()));
    }

private:
    bool m_hold;
};

// A picture at exactly its place, unframed: a rectangle of one colour or an
// image, in device pixels.
class Picture final : public QWidget {
public:
    explicit Picture(QImage image)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint),
          m_image(std::move(image))
    {
        setWindowTitle(QStringLiteral("Known Picture"));
        m_image.setDevicePixelRatio(devicePixelRatioF());
        setFixedSize(m_image.deviceIndependentSize().toSize());
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

QString argument(const QStringList &args, const char *name)
{
    const qsizetype at = args.indexOf(QString::fromLatin1(name));
    return at >= 0 && at + 1 < args.size() ? args[at + 1] : QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QPoint at(900, 600);
    const qsizetype atIndex = args.indexOf(QStringLiteral("--at"));
    if (atIndex >= 0 && atIndex + 1 < args.size()) {
        const QStringList xy = args[atIndex + 1].split(QLatin1Char(','));
        if (xy.size() == 2)
            at = QPoint(xy[0].toInt(), xy[1].toInt());
    }
    const QString paint = argument(args, "--paint");
    const QString file = argument(args, "--image");
    if (!paint.isEmpty() || !file.isEmpty()) {
        QImage image;
        if (!file.isEmpty()) {
            image.load(file);
        } else {
            const QStringList size = argument(args, "--size").split(QLatin1Char('x'));
            image = QImage(size.value(0).toInt(), size.value(1).toInt(), QImage::Format_RGB32);
            image.fill(QColor(QStringLiteral("#") + paint));
        }
        if (image.isNull()) {
            say(QStringLiteral("no picture"));
            return 2;
        }
        Picture picture(image);
        picture.move(at);
        picture.show();
        say(QStringLiteral("shown"));
        return QApplication::exec();
    }
    Colors window(args.contains(QStringLiteral("--hold-keyboard")));
    window.move(at);
    window.show();
    QTimer::singleShot(200, &window, [&window] { window.grabIfAsked(); });
    say(QStringLiteral("shown"));
    return QApplication::exec();
}
