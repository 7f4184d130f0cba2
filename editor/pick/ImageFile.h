#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <stdexcept>

class QIODevice;

namespace huedora {

// An image to pick colours from, read by Qt's image readers: PNG, JPEG,
// WebP (with Debian's qt6-image-formats-plugins), BMP and GIF (its first
// frame), turned as its EXIF data says. What cannot be one is refused with
// a message naming it, before any pixel is decoded where the header tells:
// a file of another kind, a damaged or cut-off image, or one whose header
// claims more pixels than the limit (a decompression bomb would take
// gigabytes). The limit holds for Qt's decoders too, whatever the header
// claimed.
class ImageFile {
    Q_DECLARE_TR_FUNCTIONS(huedora::ImageFile)

public:
    // The most pixels an image may have: a 50-megapixel photograph, 200 MB
    // as it is decoded.
    static constexpr qint64 MaxPixels = 50'000'000;

    // A failure, its message in the user's language, naming the image.
    class Refused : public std::runtime_error {
    public:
        explicit Refused(const QString &message) : std::runtime_error(message.toStdString()) { }
    };

    // Reads the file at path; throws Refused, or huedora::Error "Cannot open
    // file <path>" where it cannot be read at all.
    static QImage read(const QString &path);
    // Reads an image held in memory (the clipboard's, a dropped one), named
    // as the message should name it.
    static QImage read(const QByteArray &data, const QString &name);

private:
    static QImage read(QIODevice &device, const QString &name);
};

} // namespace huedora
