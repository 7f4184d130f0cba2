// Picking from an image, in its window: opening files of each kind (and
// refusing what is not one, is damaged, or claims too many pixels), the
// clipboard's image and dropped ones, picking by mouse and by keyboard at
// several zooms, a whole scheme, the text's colour, and the window's looks.
#include "tests/EditorFixture.h"
#include "tests/Palettes.h"

#include "editor/options/OptionsModel.h"
#include "editor/pick/ImageFile.h"
#include "editor/pick/ImageWindow.h"
#include "editor/pick/Magnifier.h"

#include <QStyleFactory>
#include <QUndoStack>

#include <cmath>

using namespace huedora;

namespace {

// Four blocks of 30 x 40 side by side, the page's four colours, with
// single pixels of their own colours.
constexpr QRgb blocks[] = {0xF5DEB3, 0x1A2B3C, 0x0645AD, 0x0B0080};
constexpr std::pair<QPoint, QRgb> dots[] = {{QPoint(63, 17), 0xC0FFEE}, {QPoint(64, 18), 0xBADA55}};

QImage knownImage()
{
    QImage image(120, 40, QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 30; ++x)
                image.setPixel(30 * i + x, y, blocks[i]);
        }
    }
    for (const auto &[at, color] : dots)
        image.setPixel(at, color);
    return image;
}

QString hex(QRgb rgb)
{
    return QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format, quality))
        qFatal("cannot write %s", format);
    return data;
}

// A GIF of the image, which has at most 256 colours: Qt writes none. Its
// codes are all nine bits long, a clear code before the table would grow.
QByteArray gifOf(const QImage &image)
{
    QList<QRgb> palette;
    QList<int> indices;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000;
            qsizetype index = palette.indexOf(pixel);
            if (index < 0) {
                index = palette.size();
                palette << pixel;
            }
            indices << int(index);
        }
    }
    QByteArray out("GIF89a");
    const auto word = [&out](int value) {
        out.append(char(value & 0xFF));
        out.append(char(value >> 8));
    };
    word(image.width());
    word(image.height());
    out.append(char(0xF7)); // a table of 256 colours
    out.append('\0');
    out.append('\0');
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < palette.size() ? palette[i] : 0;
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append(',');
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.append('\0');
    out.append(char(8));
    QByteArray codes;
    quint32 bits = 0;
    int count = 0;
    const auto code = [&](int value) {
        bits |= quint32(value) << count;
        count += 9;
        while (count >= 8) {
            codes.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % 200 == 0)
            code(256);
        code(indices[i]);
    }
    code(257);
    if (count > 0)
        codes.append(char(bits & 0xFF));
    for (qsizetype i = 0; i < codes.size(); i += 255) {
        const QByteArray block = codes.mid(i, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append('\0');
    out.append(';');
    return out;
}

quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims another size, its checksum right: what a
// decompression bomb looks like before it is decoded.
QByteArray pngClaiming(int width, int height)
{
    QByteArray data = encoded(knownImage(), "png");
    const auto big = [](quint32 v) {
        QByteArray bytes(4, '\0');
        for (int k = 0; k < 4; ++k)
            bytes[k] = char((v >> (24 - 8 * k)) & 0xFF);
        return bytes;
    };
    data.replace(16, 4, big(quint32(width)));
    data.replace(20, 4, big(quint32(height)));
    data.replace(29, 4, big(crc32(data.mid(12, 17))));
    return data;
}

double luminance(QRgb c)
{
    const auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double ratio(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Images : Editor {
    QTemporaryDir folder;
    Images() { window->show(); }
    QString write(const QString &name, const QByteArray &data) const
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size())
            qFatal("cannot write %s", qPrintable(name));
        return path;
    }
    // File > Pick from Image, the dialog answered with the file.
    void open(const QString &path) const
    {
        desktop->fileAnswers = {path};
        window->findChild<QAction *>("pickImageAction")->trigger();
    }
    ImageWindow *imageWindow() const { return window->findChild<ImageWindow *>("ImageWindow"); }
    ImageView *view() const { return imageWindow()->view(); }
    Magnifier *magnifier() const { return imageWindow()->magnifier(); }
    bool shown() const { return imageWindow() && imageWindow()->isVisible(); }
    bool active() const
    {
        imageWindow()->activateWindow();
        return QTest::qWaitForWindowActive(imageWindow());
    }
    // Where an image pixel's middle shows in the view.
    QPoint placeOf(QPoint pixel) const { return view()->placeOf(pixel); }
    void moveTo(QPoint pixel) const { QTest::mouseMove(view()->viewport(), placeOf(pixel)); }
    void clickAt(QPoint pixel) const
    {
        moveTo(pixel);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, placeOf(pixel));
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(view(), Qt::Key(key), modifiers);
    }
    QUndoStack *undo() const { return window->findChild<SchemeEditor *>()->undoStack(); }
};

} // namespace

class TestImage : public QObject {
    Q_OBJECT

private slots:
    // Start-up builds none of it.
    void nothingIsBuiltBeforeFirstUse()
    {
        Editor e;
        QVERIFY(!e.window->findChild<ImageWindow *>());
        QVERIFY(!e.window->findChild<ImageView *>());
        auto *item = e.window->findChild<QAction *>("pickImageAction");
        QVERIFY(item);
        QCOMPARE(item->text(), "Pick from &Image...");
        QVERIFY(e.get<QMenu>("FileMnu")->actions().contains(item));
    }

    // Each kind the window opens, fitted to the window, its name in the
    // title; every pixel as the file holds it.
    void eachKindOpens_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tolerance");
        const QImage image = knownImage();
        QTest::newRow("PNG") << encoded(image, "png") << "known.png" << 0;
        QTest::newRow("BMP") << encoded(image, "bmp") << "known.bmp" << 0;
        QTest::newRow("WebP, lossless") << encoded(image, "webp", 100) << "known.webp" << 0;
        QTest::newRow("GIF") << gifOf(image) << "known.gif" << 0;
        // Lossy: the middle of a block, within a little.
        QTest::newRow("JPEG") << encoded(image.copy(0, 0, 120, 40), "jpeg", 100) << "known.jpg"
                              << 3;
        // The kind is read from the content, not the name.
        QTest::newRow("a PNG named .jpg") << encoded(image, "png") << "named.jpg" << 0;
    }
    void eachKindOpens()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(int, tolerance);
        Images i;
        i.open(i.write(name, data));
        QCOMPARE(i.desktop->errors, QStringList());
        QCOMPARE(i.desktop->fileDialogs, QStringList {"image:"});
        QVERIFY(i.shown());
        QCOMPARE(i.imageWindow()->windowTitle(), "Pick from Image - " + name);
        QCOMPARE(i.view()->image().size(), QSize(120, 40));
        const QSize room = i.view()->maximumViewportSize();
        const double zoom = i.view()->zoom();
        QVERIFY2(120 * zoom <= room.width() + 1 && 40 * zoom <= room.height() + 1, "fitted");
        QVERIFY(120 * zoom > room.width() - 2 || 40 * zoom > room.height() - 2);
        for (int b = 0; b < 4; ++b) {
            const QRgb got = i.view()->image().pixel(30 * b + 15, 20);
            QVERIFY2(std::abs(qRed(got) - qRed(blocks[b])) <= tolerance &&
                    std::abs(qGreen(got) - qGreen(blocks[b])) <= tolerance &&
                    std::abs(qBlue(got) - qBlue(blocks[b])) <= tolerance,
                qPrintable(hex(got)));
        }
        // The dialog starts in the folder of the image opened last.
        i.window->findChild<QAction *>("pickImageAction")->trigger();
        QCOMPARE(i.desktop->fileDialogs.last(), "image:" + i.folder.path());
    }

    // What is not an image, a damaged or cut-off one, and one that claims
    // more pixels than the limit: a message naming it, no window, nothing
    // decoded of the bomb.
    void whatIsRefused_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QByteArray png = encoded(knownImage(), "png");
        const QString damaged = "The image is damaged or incomplete: %1.";
        QTest::newRow("text") << QByteArray("BGCOLOR=#123456\n") << "page.png"
                              << "Not a PNG, JPEG, WebP, BMP or GIF image: %1.";
        QTest::newRow("empty") << QByteArray() << "empty.png"
                               << "Not a PNG, JPEG, WebP, BMP or GIF image: %1.";
        QTest::newRow("an SVG, another kind")
            << QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>")
            << "drawing.svg"
            << "Not a PNG, JPEG, WebP, BMP or GIF image: %1.";
        QTest::newRow("a PNG cut off") << png.left(png.size() / 2) << "cut.png" << damaged;
        QTest::newRow("a PNG with junk in its pixels")
            << png.left(60) + QByteArray(200, 'x') + png.mid(260) << "junk.png" << damaged;
        const QByteArray jpeg = encoded(knownImage(), "jpeg", 90);
        QTest::newRow("a JPEG cut off") << jpeg.left(jpeg.size() * 2 / 3) << "cut.jpg" << damaged;
        const QByteArray bmp = encoded(knownImage(), "bmp");
        QTest::newRow("a BMP cut off") << bmp.left(bmp.size() / 2) << "cut.bmp" << damaged;
        const QByteArray webp = encoded(knownImage(), "webp", 100);
        QTest::newRow("a WebP cut off") << webp.left(webp.size() / 2) << "cut.webp" << damaged;
        QTest::newRow("a bomb: 100000 x 100000 pixels")
            << pngClaiming(100000, 100000) << "bomb.png"
            << "The image is too large to open: %1 has 100000 x 100000 pixels, more than 50 "
               "million.";
        QTest::newRow("just over the limit")
            << pngClaiming(10000, 5001) << "over.png"
            << "The image is too large to open: %1 has 10000 x 5001 pixels, more than 50 "
               "million.";
    }
    void whatIsRefused()
    {
        QFETCH(QByteArray, data);
        QFETCH(QString, name);
        QFETCH(QString, message);
        Images i;
        const QString path = i.write(name, data);
        i.open(path);
        QCOMPARE(i.desktop->errors, QStringList {message.arg(QDir::toNativeSeparators(path))});
        QVERIFY(!i.shown());
        QCOMPARE(i.undo()->count(), 0);
    }

    // A file that cannot be read at all, or is no file, says so as a file
    // does; Cancel opens nothing.
    void noFile()
    {
        Images i;
        i.open(i.folder.filePath("missing.png"));
        QCOMPARE(i.desktop->errors,
            QStringList {"Cannot open file " +
                QDir::toNativeSeparators(i.folder.filePath("missing.png")) + "."});
        i.open(i.folder.path());
        QCOMPARE(i.desktop->errors.size(), 2);
        i.desktop->fileAnswers = {QString()};
        i.window->findChild<QAction *>("pickImageAction")->trigger();
        QCOMPARE(i.desktop->errors.size(), 2);
        QVERIFY(!i.imageWindow());
    }

    // The limit holds in the decoders too: a header that fits the limit
    // while the file is a small PNG gives the image as it is, or says it is
    // damaged, never gigabytes.
    void theLimitIsNamed()
    {
        QCOMPARE(ImageFile::MaxPixels, qint64(50'000'000));
        QVERIFY(QImageReader::allocationLimit() >= 0);
        QVERIFY_THROWS_EXCEPTION(ImageFile::Refused, ImageFile::read(pngClaiming(7000, 7000), "x"));
        QVERIFY(
            QImageReader::allocationLimit() <= int(ImageFile::MaxPixels * 4 / (1024 * 1024)) + 16);
    }

    // The mouse picks the pixel it is on, at every zoom: fitted, zoomed in
    // and out with the keys and the wheel; the magnifier shows it, with its
    // contrast; a click picks into the selected property, one undo step.
    void theMousePicksAtEveryZoom()
    {
        Images i;
        i.open(i.write("known.png", encoded(knownImage(), "png")));
        QVERIFY(i.active());
        QCOMPARE(i.imageWindow()->findChild<QLabel *>("ImagePrompt")->text(),
            "Click a colour for BGColor");
        const std::function<void()> zooms[] = {[] {},
            [&] { i.imageWindow()->findChild<QAction *>("imageZoomInAction")->trigger(); },
            [&] {
                QWheelEvent turn(QPointF(10, 10), i.view()->viewport()->mapToGlobal(QPoint(10, 10)),
                    QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                    false);
                QApplication::sendEvent(i.view()->viewport(), &turn);
            },
            [&] { i.imageWindow()->findChild<QAction *>("imageZoomOutAction")->trigger(); },
            [&] { i.imageWindow()->findChild<QAction *>("imageFitAction")->trigger(); }};
        QList<double> seen;
        int steps = 0;
        for (const auto &zoom : zooms) {
            zoom();
            seen << i.view()->zoom();
            for (const auto &[at, color] : dots) {
                // Scrolled into view first, as a user does.
                i.view()->setPoint(at, true);
                QVERIFY(i.view()->viewport()->rect().contains(i.placeOf(at)));
                i.clickAt(at);
                QCOMPARE(i.view()->point(), at);
                QCOMPARE(i.magnifier()->valueText(), "#" + hex(color));
                QCOMPARE(i.text("LblBGSum"), hex(color));
                QCOMPARE(i.undo()->count(), ++steps);
                QCOMPARE(i.undo()->undoText(), "Pick");
            }
        }
        // Each zoom another, until fitted again.
        QCOMPARE(QSet<double>(seen.begin(), seen.end() - 1).size(), seen.size() - 1);
        QCOMPARE(seen.last(), seen.first());
        QVERIFY(i.magnifier()->isVisible());
        QVERIFY(i.magnifier()->lines().value(0).startsWith("Text on background: "));
    }

    // The keyboard alone: the arrows move the pick point by a pixel, with
    // Shift by ten; Enter and Space pick; Tab takes the text's colour for
    // the text; + and - zoom the magnifier; Esc closes the window, which
    // lets the image go.
    void theKeyboardAlone()
    {
        Images i;
        i.open(i.write("known.png", encoded(knownImage(), "png")));
        QVERIFY(i.active());
        QCOMPARE(QApplication::focusWidget(), i.view());
        QCOMPARE(i.view()->point(), QPoint(60, 20));
        i.key(Qt::Key_Right, Qt::NoModifier);
        i.key(Qt::Key_Right);
        i.key(Qt::Key_Right);
        i.key(Qt::Key_Up);
        i.key(Qt::Key_Up);
        i.key(Qt::Key_Up);
        QCOMPARE(i.view()->point(), QPoint(63, 17));
        QCOMPARE(i.magnifier()->valueText(), "#C0FFEE");
        // A screen reader hears the pixel and how it reads.
        QVERIFY(i.view()->accessibleDescription().startsWith("#C0FFEE\nText on background: "));
        i.key(Qt::Key_Return);
        QCOMPARE(i.text("LblBGSum"), "C0FFEE");
        i.key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(i.view()->point(), QPoint(73, 17));
        i.key(Qt::Key_Space);
        QCOMPARE(i.text("LblBGSum"), "0645AD");
        // Kept inside the image.
        for (int k = 0; k < 10; ++k)
            i.key(Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(i.view()->point(), QPoint(119, 17));
        const int zoom = i.magnifier()->view().zoom;
        i.key(Qt::Key_Plus);
        QCOMPARE(i.magnifier()->view().zoom, Magnifier::ZoomStep(zoom, 1));
        i.key(Qt::Key_Minus);
        i.key(Qt::Key_Minus);
        QCOMPARE(i.magnifier()->view().zoom, Magnifier::ZoomStep(zoom, -1));
        // Ctrl+0 and Ctrl++ by their keys.
        const double fitted = i.view()->zoom();
        i.key(Qt::Key_Plus, Qt::ControlModifier);
        QVERIFY(i.view()->zoom() > fitted);
        i.key(Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(i.view()->zoom(), fitted);
        i.key(Qt::Key_Escape);
        QVERIFY(!i.shown());
        QVERIFY(!i.magnifier()->isVisible());
        QVERIFY(i.view()->image().isNull());
        QCOMPARE(i.undo()->count(), 2);
    }

    // Pick Scheme's four steps in the window, one undo step; the magnifier
    // says which it wants; Esc ends a run early, the picks so far kept, and
    // the next click picks into the selected property again.
    void aSchemeInFourPicks()
    {
        Images i;
        i.open(i.write("known.png", encoded(knownImage(), "png")));
        QVERIFY(i.active());
        QTest::keyClick(i.view(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        const QStringList prompts = {
            "Click the page background", "Click the text", "Click a link", "Click a visited link"};
        for (int b = 0; b < 4; ++b) {
            QCOMPARE(i.magnifier()->prompt(), prompts[b]);
            QCOMPARE(i.imageWindow()->findChild<QLabel *>("ImagePrompt")->text(), prompts[b]);
            i.clickAt(QPoint(30 * b + 10, 30));
        }
        QCOMPARE(i.valueStrip(),
            hex(blocks[0]) + ' ' + hex(blocks[1]) + ' ' + hex(blocks[2]) + ' ' + hex(blocks[3]));
        QCOMPARE(i.undo()->count(), 1);
        QCOMPARE(i.undo()->undoText(), "Pick Scheme");
        QCOMPARE(i.magnifier()->prompt(), "Click a colour for BGColor");

        QTest::keyClick(i.view(), Qt::Key_H, Qt::ControlModifier | Qt::ShiftModifier);
        i.clickAt(QPoint(100, 5));
        i.key(Qt::Key_Escape);
        QVERIFY(i.shown());
        QCOMPARE(i.undo()->count(), 2);
        QCOMPARE(i.text("LblBGSum"), hex(blocks[3]));
        i.clickAt(QPoint(40, 5));
        QCOMPARE(i.text("LblBGSum"), hex(blocks[1]));
        QCOMPARE(i.undo()->count(), 3);
        // The prompt follows the property selected in the main window.
        i.click("RBLink");
        QCOMPARE(i.magnifier()->prompt(), "Click a colour for Link");
    }

    // The text's colour, as on the screen: Tab on the text or a link.
    void theTextColourInAnImage()
    {
        Images i;
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(QColor::fromRgb(0xFFFFFF));
        // A stroke no pixel covers whole, one beside it that one does.
        for (int y = 10; y < 30; ++y) {
            image.setPixel(80, y, qRgb(0x9B, 0xB5, 0xDE));
            image.setPixel(81, y, qRgb(0x40, 0x75, 0xC0));
            image.setPixel(90, y, qRgb(0x06, 0x45, 0xAD));
            image.setPixel(91, y, qRgb(0x83, 0xA2, 0xD6));
        }
        i.open(i.write("text.png", encoded(image, "png")));
        QVERIFY(i.active());
        i.click("RBText");
        i.view()->setPoint(QPoint(81, 15), true);
        QCOMPARE(i.magnifier()->valueText(), "#4075C0");
        i.key(Qt::Key_Tab);
        QCOMPARE(i.magnifier()->valueText(), "#0645AD");
        QCOMPARE(i.magnifier()->view().take.from, QPoint(9, 0));
        i.key(Qt::Key_Return);
        QCOMPARE(i.text("LblTextSum"), "0645AD");
        QVERIFY(i.window->findChild<OptionsModel *>()->pickTextColor());
        // The focus stays on the image.
        QCOMPARE(QApplication::focusWidget(), i.view());
    }

    // An image on the clipboard where Paste finds no text opens the same
    // way; a text that holds no colour still says so.
    void theClipboardsImage()
    {
        Images i;
        i.desktop->clipboardImageData = encoded(knownImage(), "png");
        i.paste(QStringLiteral("no colour here"));
        QVERIFY(!i.imageWindow());
        QVERIFY(i.desktop->errors.isEmpty());
        i.paste(QString());
        QVERIFY(i.shown());
        QCOMPARE(i.imageWindow()->windowTitle(), "Pick from Image - the clipboard's image");
        i.imageWindow()->close();
        i.desktop->clipboardImageData = "not an image";
        i.paste(QString());
        QCOMPARE(i.desktop->errors,
            QStringList {"Not a PNG, JPEG, WebP, BMP or GIF image: the clipboard's image."});
    }

    // An image file dropped on the main window or its boxes, or on the image
    // window, opens; so does an image dropped as data; a text is not taken.
    void droppedImages_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("asFile");
        QTest::newRow("a file on the window") << "window" << true;
        QTest::newRow("a file on a box") << "EditRedHex" << true;
        QTest::newRow("an image on the window") << "window" << false;
    }
    void droppedImages()
    {
        QFETCH(QString, target);
        QFETCH(bool, asFile);
        Images i;
        QWidget *on = target == "window" ? static_cast<QWidget *>(i.window.get())
                                         : i.get(target.toLatin1().constData());
        if (on == i.window.get()) {
            QMimeData text;
            text.setText("#123456");
            QDragEnterEvent refused(
                QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(on, &refused);
            QVERIFY(!refused.isAccepted());
        }
        QMimeData data;
        if (asFile)
            data.setUrls(
                {QUrl::fromLocalFile(i.write("dropped.png", encoded(knownImage(), "png")))});
        else
            data.setData("image/png", encoded(knownImage(), "png"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(on, &drop);
        QVERIFY(drop.isAccepted());
        QTRY_VERIFY(i.shown());
        QCOMPARE(i.imageWindow()->windowTitle(),
            asFile ? QString("Pick from Image - dropped.png")
                   : QString("Pick from Image - the dropped image"));
        // A second one dropped on the image window replaces it.
        QMimeData again;
        again.setUrls({QUrl::fromLocalFile(i.write("again.bmp", encoded(knownImage(), "bmp")))});
        QDragEnterEvent over(QPoint(5, 5), Qt::CopyAction, &again, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(i.imageWindow(), &over);
        QVERIFY(over.isAccepted());
        QDropEvent second(QPointF(5, 5), Qt::CopyAction, &again, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(i.imageWindow(), &second);
        QTRY_COMPARE(i.imageWindow()->windowTitle(), "Pick from Image - again.bmp");
        QCOMPARE(i.desktop->errors, QStringList());
    }

    // The window and its magnifier read in a light and a dark palette, at
    // 16 pt every text of it fits; with HUEDORA_GRAB_DIR set, pictures.
    void theWindowReadsAndFits_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<double>("points");
        std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        QTest::newRow("light") << fusion->standardPalette() << 0.0;
        QTest::newRow("dark") << darkPalette() << 0.0;
        QTest::newRow("light, 16 pt") << fusion->standardPalette() << 16.0;
        QTest::newRow("dark, 16 pt") << darkPalette() << 16.0;
    }
    void theWindowReadsAndFits()
    {
        QFETCH(QPalette, palette);
        QFETCH(double, points);
        const QPalette before = QApplication::palette();
        const QFont font = QApplication::font();
        QApplication::setPalette(palette);
        if (points > 0) {
            QFont large = font;
            large.setPointSizeF(points);
            QApplication::setFont(large);
        }
        const auto restore = qScopeGuard([&] {
            QApplication::setPalette(before);
            QApplication::setFont(font);
        });
        Images i;
        i.open(i.write("known.png", encoded(knownImage(), "png")));
        QVERIFY(i.active());
        i.click("RBText");
        ImageWindow *w = i.imageWindow();
        for (QLabel *label : w->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            QVERIFY2(ratio(label->palette().color(label->foregroundRole()).rgb(),
                         label->palette().color(QPalette::Window).rgb()) >= 4.5,
                qPrintable(label->text()));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        for (QToolButton *button : w->findChildren<QToolButton *>()) {
            if (!button->isVisible() || button->text().isEmpty())
                continue;
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
            QVERIFY(!button->accessibleName().isEmpty() || !button->text().isEmpty());
        }
        Magnifier *m = i.magnifier();
        QVERIFY(m->isVisible());
        const QFontMetrics metrics(m->font());
        QStringList texts = m->lines();
        texts << m->prompt() << m->valueText() << m->takesText();
        for (const QString &text : texts)
            QVERIFY2(metrics.horizontalAdvance(text) < m->width(), qPrintable(text));
        QVERIFY(ratio(m->palette().color(QPalette::ToolTipText).rgb(),
                    m->palette().color(QPalette::ToolTipBase).rgb()) >= 4.5);
        const QString folder = qEnvironmentVariable("HUEDORA_GRAB_DIR");
        if (!folder.isEmpty()) {
            const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                    .remove(QLatin1Char(','))
                                    .replace(QLatin1Char(' '), QLatin1Char('_'));
            w->grab().save(QStringLiteral("%1/ImageWindow_%2.png").arg(folder, tag));
            m->grab().save(QStringLiteral("%1/ImageMagnifier_%2.png").arg(folder, tag));
        }
    }
};

QTEST_MAIN(TestImage)
#include "tst_image.moc"
