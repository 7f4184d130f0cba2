// Saves a picture of one X window as PNG, for the end-to-end tests'
// artefacts. A window not painted yet shows one colour only; that picture
// is not saved and the exit status is 3, so a caller can wait for the paint.
// usage: grab_window WINDOW_ID OUTPUT.png
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

bool oneColor(const QImage &image)
{
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != first)
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_ID OUTPUT.png\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    bool ok = false;
    const WId window = QString::fromLocal8Bit(argv[1]).toULongLong(&ok, 0);
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!ok || !screen)
        return 2;
    const QPixmap picture = screen->grabWindow(window);
    if (picture.isNull())
        return 1;
    const QImage image = picture.toImage();
    if (oneColor(image))
        return 3;
    return image.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
