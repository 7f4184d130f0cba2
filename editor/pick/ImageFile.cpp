#include "editor/pick/ImageFile.h"

#include "core/errors.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace huedora {

namespace {

// The formats this program opens, as Qt's readers name them.
bool known(const QByteArray &format)
{
    for (const char *name : {"png", "jpeg", "jpg", "webp", "bmp", "gif"}) {
        if (format == name)
            return true;
    }
    return false;
}

// Qt's decoders refuse to allocate more than this, in megabytes: the limit's
// pixels at four bytes each, and a little room.
constexpr int AllocationLimitMb = int(ImageFile::MaxPixels * 4 / (1024 * 1024)) + 16;

// Qt's JPEG and BMP readers fill what a cut-off file lacks and report
// success: a JPEG's cut shows only in the warning libjpeg gives, heard here
// while one is read.
bool cutOff = false;
QtMessageHandler passOn = nullptr;

void hearCut(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (context.category && qstrcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
        message.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
        cutOff = true;
    if (passOn)
        passOn(type, context, message);
}

// A BMP's header holds the size of the whole file.
bool bmpCut(QIODevice &device)
{
    const QByteArray header = device.peek(6);
    if (header.size() < 6 || !header.startsWith("BM"))
        return false;
    const auto byte = [&header](int i) { return quint32(quint8(header[i])); };
    const quint32 size = byte(2) | byte(3) << 8 | byte(4) << 16 | byte(5) << 24;
    return !device.isSequential() && qint64(size) > device.size();
}

} // namespace

QImage ImageFile::read(const QString &path)
{
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    // Only a regular file: a FIFO would block, a device might never end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error(HUEDORA_TR_NOOP("huedora::Error", "Cannot open file %1"), shown.toStdString());
    return read(file, shown);
}

QImage ImageFile::read(const QByteArray &data, const QString &name)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return read(buffer, name);
}

QImage ImageFile::read(QIODevice &device, const QString &name)
{
    QImageReader::setAllocationLimit(AllocationLimitMb);
    // Told by the content, never by a name's extension.
    const QByteArray format = QImageReader::imageFormat(&device);
    // Before the reader moves on from the header.
    const bool shortBmp = format == "bmp" && bmpCut(device);
    QImageReader reader(&device, format);
    reader.setAutoTransform(true);
    if (!known(format) || !reader.canRead()) {
        throw Refused(tr("Not a PNG, JPEG, WebP, BMP or GIF image: %1").arg(name));
    }
    const auto refuseLarge = [&name](QSize size) {
        if (qint64(size.width()) * size.height() <= MaxPixels)
            return;
        //: %1 is the image's name, %2 x %3 its size, %4 the limit in millions.
        throw Refused(tr("The image is too large to open: %1 has %2 x %3 pixels, more than %4 "
                         "million")
                          .arg(name)
                          .arg(size.width())
                          .arg(size.height())
                          .arg(MaxPixels / 1'000'000));
    };
    // What the header claims, before a pixel is decoded.
    if (reader.size().isValid())
        refuseLarge(reader.size());
    QImage image;
    cutOff = shortBmp;
    passOn = qInstallMessageHandler(hearCut);
    const bool read = reader.read(&image);
    qInstallMessageHandler(passOn);
    passOn = nullptr;
    if (!read || image.isNull() || cutOff)
        throw Refused(tr("The image is damaged or incomplete: %1").arg(name));
    refuseLarge(image.size());
    return image;
}

} // namespace huedora
