// Renders an SVG picture at build time, so the splash can show the program
// picture without loading the SVG engine or any image reader before its
// first paint: OUTPUT gets the raw premultiplied ARGB32 pixels, row by row,
// in this machine's byte order.
// usage: render_icon INPUT.svg OUTPUT SIZE
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.svg OUTPUT SIZE\n", argv[0]);
        return 2;
    }
    QGuiApplication app(argc, argv);
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid() || size <= 0) {
        std::fprintf(stderr, "cannot render %s\n", argv[1]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    painter.end();
    QFile out(QString::fromLocal8Bit(argv[2]));
    const auto bytes = static_cast<qint64>(image.sizeInBytes());
    const bool written = out.open(QIODevice::WriteOnly) &&
        out.write(reinterpret_cast<const char *>(image.constBits()), bytes) == bytes;
    return written && out.flush() ? 0 : 1;
}
