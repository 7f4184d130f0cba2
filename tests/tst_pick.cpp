// Colours from anywhere: picking from the screen (on a fake screen grab and a
// fake portal), the magnifier, a pasted colour, a typed colour and the
// notice that a paste found nothing.
#include "tests/EditorFixture.h"
#include "tests/Palettes.h"

#include "editor/boxes/EnterColorBox.h"
#include "editor/boxes/Notice.h"
#include "editor/options/OptionsModel.h"
#include "editor/pick/Magnifier.h"
#include "widgets/Translations.h"

#include <QStyleFactory>
#include <QUndoStack>

#include <cmath>

using namespace huedora;
using Outcome = Desktop::PortalAnswer::Outcome;

namespace {

// The fake screen: a 400 x 300 desktop of one colour with a few pixels of
// their own.
constexpr QRgb screenColor = 0x2E8B57;
constexpr QPoint stripesAt(100, 100);
// Each a 20 x 20 square from stripesAt, left to right.
constexpr QRgb squares[] = {0xF5DEB3, 0x1A2B3C, 0x0645AD, 0x0B0080};

QImage fakeScreen()
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(screenColor));
    for (int i = 0; i < 4; ++i) {
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x)
                image.setPixel(stripesAt + QPoint(20 * i + x, y), squares[i]);
        }
    }
    return image;
}

QPoint square(int i)
{
    return stripesAt + QPoint(20 * i + 10, 10);
}

// A screen whose every pixel has a colour of its own, none the colour a
// window of ours shows.
QImage codedScreen(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 0x20 + (x >> 8) * 16 + (y >> 8) * 4));
    }
    return image;
}

// Text as anti-aliased glyphs draw it: vertical strokes, each pixel the
// background moved toward the ink by the share the stroke covers. The thin
// ones cover no pixel whole; one beside them does.
constexpr QRgb paper = 0xF5DEB3;
constexpr QRgb ink = 0x0645AD;
constexpr QRect textArea(200, 100, 120, 30);
QRgb blend(QRgb from, QRgb to, double share)
{
    const auto mix = [share](int a, int b) { return int(std::lround(a + share * (b - a))); };
    return qRgb(
        mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to)));
}
void drawText(QImage &image)
{
    const std::pair<double, double> strokes[] = {
        {210.4, 211.5}, {216.3, 217.2}, {222.6, 223.7}, {228.2, 230.6}, {235.5, 236.4}};
    for (const auto &[from, to] : strokes) {
        for (int x = int(std::floor(from)); x < int(std::ceil(to)); ++x) {
            const double covered = std::min(to, x + 1.0) - std::max(from, double(x));
            for (int y = textArea.top(); y <= textArea.bottom(); ++y)
                image.setPixel(x, y, blend(paper, ink, covered));
        }
    }
}
QImage textScreen()
{
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(paper));
    drawText(image);
    return image;
}

QString hex(QRgb rgb)
{
    return QStringLiteral("%1").arg(rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// WCAG's contrast ratio worked out plainly, and cut to two decimals as the
// windows show it.
double plainRatio(QRgb a, QRgb b)
{
    const auto luminance = [](QRgb c) {
        const auto linear = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString ratioText(double ratio)
{
    return QString::number(std::floor(ratio * 100) / 100, 'f', 2);
}

// A text in its colour on what the window painted under it (the colour most
// of the widget's place shows).
double shownContrast(const QWidget *widget, QPalette::ColorRole text)
{
    const QImage image = widget->window()->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QRect place = QRectF(QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) * ratio,
        QSizeF(widget->size()) * ratio)
                            .toAlignedRect()
                            .intersected(image.rect());
    QHash<QRgb, int> counts;
    QRgb most = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (++counts[pixel] > counts.value(most))
                most = pixel;
        }
    }
    return plainRatio(widget->palette().color(text).rgb(), most);
}

struct Picking : Editor {
    Picking()
    {
        desktop->screen.image = fakeScreen();
        desktop->screen.screens = {{QRect(0, 0, 400, 300), 1.0}};
        desktop->screen.pointer = QPoint(10, 10);
        window->show();
        QVERIFY2(QTest::qWaitForWindowExposed(window.get()), "no window");
    }
    void trigger(const char *name) const
    {
        window->findChild<QAction *>(QString::fromLatin1(name))->trigger();
    }
    Magnifier *magnifier() const { return window->findChild<Magnifier *>("Magnifier"); }
    // The pointer moves on the fake screen, and the server says so. Where
    // Qt puts a device pixel: in the windows' coordinates of its screen.
    QPointF logical(QPoint device) const
    {
        const ScreenArea *screen = ScreenAt(desktop->screen.screens, device);
        return screen ? LogicalPoint(*screen, device) : QPointF(device);
    }
    void moveTo(QPoint device) const
    {
        desktop->screen.pointer = device;
        desktop->grab->motion();
    }
    // A button at the pointer, or where an event says it was.
    void button(
        QEvent::Type type, Qt::MouseButton which, std::optional<QPoint> at = std::nullopt) const
    {
        QMouseEvent event(type, QPointF(), logical(at.value_or(desktop->screen.pointer)), which,
            type == QEvent::MouseButtonPress ? which : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(magnifier()->windowHandle(), &event);
    }
    void click(Qt::MouseButton which = Qt::LeftButton) const
    {
        button(QEvent::MouseButtonPress, which);
        button(QEvent::MouseButtonRelease, which);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(magnifier()->windowHandle(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(magnifier()->windowHandle(), &release);
    }
    bool picking() const { return magnifier() && magnifier()->isVisible(); }
    // The magnifier the pointer's X screen shows.
    Magnifier *shown() const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *view = qobject_cast<Magnifier *>(top);
            if (view && view->isVisible() && view->geometry().intersects(QRect(0, 0, 4000, 4000)))
                return view;
        }
        return nullptr;
    }
    void wheel(int angle) const
    {
        const QPointF at = logical(desktop->screen.pointer);
        QWheelEvent turn(at, at, QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(magnifier()->windowHandle(), &turn);
    }
    // A larger fake screen, every pixel its own colour.
    void useCodedScreen(QSize size = QSize(1200, 900)) const
    {
        desktop->screen.image = codedScreen(size);
        desktop->screen.screens = {{QRect(QPoint(0, 0), size), 1.0}};
    }
    QUndoStack *undo() const { return window->findChild<SchemeEditor *>()->undoStack(); }
    Notice *notice() const { return window->findChild<Notice *>("Notice"); }
    QString noticeShown() const
    {
        return notice() && notice()->isVisible() ? notice()->text() : QString();
    }
};

} // namespace

class TestPick : public QObject {
    Q_OBJECT

private slots:
    // Start-up builds none of it.
    void nothingIsBuiltBeforeFirstUse()
    {
        Editor e;
        QVERIFY(!e.window->findChild<Magnifier *>());
        QVERIFY(!e.window->findChild<Notice *>());
        QVERIFY(!e.window->findChild<EnterColorBox *>());
        QCOMPARE(e.desktop->screen.grabs, 0);
    }

    void menuItemsAndButton_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("pick") << "pickAction"
                              << "P&ick from Screen"
                              << QKeySequence(QStringLiteral("Ctrl+Shift+P"));
        QTest::newRow("pick scheme")
            << "pickSchemeAction"
            << "Pick Sc&heme from Screen" << QKeySequence(QStringLiteral("Ctrl+Shift+H"));
        QTest::newRow("enter color") << "enterColorAction"
                                     << "&Enter Color..." << QKeySequence(QStringLiteral("Ctrl+E"));
    }
    void menuItemsAndButton()
    {
        QFETCH(QString, action);
        QFETCH(QString, text);
        QFETCH(QKeySequence, keys);
        Editor e;
        auto *item = e.window->findChild<QAction *>(action);
        QVERIFY(item);
        QCOMPARE(item->text(), text);
        QCOMPARE(item->shortcut(), keys);
        QVERIFY(e.get<QMenu>("Edit1")->actions().contains(item));
    }

    // The tool bar button after Paste picks, as the menu item does.
    void toolBarButtonAfterPaste()
    {
        Picking p;
        auto *paste = p.get<QToolButton>("SBPaste");
        auto *pick = p.get<QToolButton>("SBPick");
        QCOMPARE(pick->toolTip(), QStringLiteral("Pick from Screen"));
        QCOMPARE(pick->x(), paste->x() + paste->width());
        QCOMPARE(p.get<QToolButton>("SBColor")->x(), pick->x() + pick->width());
        QTest::mouseClick(pick, Qt::LeftButton);
        QVERIFY(p.picking());
        QVERIFY(p.desktop->screen.grabbed());
        p.key(Qt::Key_Escape);
        QVERIFY(!p.picking());
    }

    // A pick goes into the selected property as a slider move does: the
    // value strip, the preview, the sliders and one undo step.
    void aClickPicksIntoTheSelectedProperty_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<int>("index");
        QTest::newRow("BGColor") << QByteArray("RBBGColor") << 0;
        QTest::newRow("Text") << QByteArray("RBText") << 1;
        QTest::newRow("Link") << QByteArray("RBLink") << 2;
        QTest::newRow("VLink") << QByteArray("RBVlink") << 3;
    }
    void aClickPicksIntoTheSelectedProperty()
    {
        QFETCH(QByteArray, radio);
        QFETCH(int, index);
        Picking p;
        p.Editor::click(radio.constData());
        QStringList strip = p.valueStrip().split(' ');
        const int steps = p.undo()->count();
        p.trigger("pickAction");
        QVERIFY(p.picking());
        p.moveTo(square(1));
        QCOMPARE(p.magnifier()->valueText(), "#1A2B3C");
        // The press alone picks nothing: its release might reach another
        // program.
        p.button(QEvent::MouseButtonPress, Qt::LeftButton);
        QVERIFY(p.picking());
        p.button(QEvent::MouseButtonRelease, Qt::LeftButton);
        QVERIFY(!p.picking());
        QVERIFY(!p.desktop->screen.grabbed());
        strip[index] = "1A2B3C";
        QCOMPARE(p.valueStrip(), strip.join(' '));
        QCOMPARE(p.sliders(), "1A/26/26 2B/43/43 3C/60/60");
        QCOMPARE(p.model().colors()[std::size_t(index)], TColor(0x3C2B1A));
        QCOMPARE(p.undo()->count(), steps + 1);
        QCOMPARE(p.undo()->undoText(), "Pick");
        p.undo()->undo();
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
    }

    // A click picks where it was, also when the pointer has moved on before
    // the program heard of it.
    void aClickPicksWhereItWas()
    {
        Picking p;
        p.trigger("pickAction");
        p.moveTo(square(0));
        p.desktop->screen.pointer = square(3);
        p.button(QEvent::MouseButtonPress, Qt::LeftButton, square(1));
        p.button(QEvent::MouseButtonRelease, Qt::LeftButton, square(3));
        QCOMPARE(p.text("LblBGSum"), hex(squares[1]));
    }

    // The arrow keys move the pointer by one device pixel, with Shift by
    // ten; Enter, Space and the keypad's Enter pick where it is.
    void theKeyboardMovesThePointerAndPicks_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QPoint>("by");
        QTest::newRow("Right") << int(Qt::Key_Right) << false << QPoint(1, 0);
        QTest::newRow("Left") << int(Qt::Key_Left) << false << QPoint(-1, 0);
        QTest::newRow("Up") << int(Qt::Key_Up) << false << QPoint(0, -1);
        QTest::newRow("Down") << int(Qt::Key_Down) << false << QPoint(0, 1);
        QTest::newRow("Shift+Right") << int(Qt::Key_Right) << true << QPoint(10, 0);
        QTest::newRow("Shift+Left") << int(Qt::Key_Left) << true << QPoint(-10, 0);
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << true << QPoint(0, -10);
        QTest::newRow("Shift+Down") << int(Qt::Key_Down) << true << QPoint(0, 10);
    }
    void theKeyboardMovesThePointerAndPicks()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(QPoint, by);
        Picking p;
        const QPoint start(200, 150);
        // A pixel of its own where the key takes the pointer.
        p.desktop->screen.image.setPixel(start + by, 0xC0FFEE);
        p.trigger("pickAction");
        p.moveTo(start);
        p.key(key, shift ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(p.desktop->screen.pointer, start + by);
        QCOMPARE(p.magnifier()->valueText(), "#C0FFEE");
        p.key(Qt::Key_Return);
        QVERIFY(!p.picking());
        QCOMPARE(p.text("LblBGSum"), "C0FFEE");
    }
    void everyPickingKeyPicks_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void everyPickingKeyPicks()
    {
        QFETCH(int, key);
        Picking p;
        p.trigger("pickAction");
        p.moveTo(square(2));
        p.key(key);
        QCOMPARE(p.text("LblBGSum"), "0645AD");
        QVERIFY(!p.desktop->screen.grabbed());
    }

    // Esc or a right click ends it and changes nothing; every way out gives
    // the keyboard and the pointer back.
    void cancelChangesNothing_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Esc") << 0;
        QTest::newRow("right click") << 1;
        QTest::newRow("lost grab") << 2;
        QTest::newRow("screen added") << 3;
        QTest::newRow("screen removed") << 4;
        QTest::newRow("window closed") << 5;
    }
    void cancelChangesNothing()
    {
        QFETCH(int, way);
        Picking p;
        const int steps = p.undo()->count();
        p.trigger("pickAction");
        p.moveTo(square(3));
        QVERIFY(p.desktop->screen.grabbed());
        switch (way) {
        case 0:
            p.key(Qt::Key_Escape);
            break;
        case 1:
            p.click(Qt::RightButton);
            break;
        case 2:
            p.desktop->grab->loseIt();
            break;
        case 3:
            Q_EMIT qApp->screenAdded(QGuiApplication::primaryScreen());
            break;
        case 4:
            Q_EMIT qApp->screenRemoved(QGuiApplication::primaryScreen());
            break;
        case 5: {
            // The desktop goes with the window: the grab must go first.
            const QPointer<FakeScreenGrab> grab = p.desktop->grab;
            p.window.reset();
            QVERIFY(!grab);
            return;
        }
        }
        QTRY_VERIFY(!p.desktop->screen.grabbed());
        QVERIFY(!p.picking());
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(p.undo()->count(), steps);
        // And it can be chosen again.
        p.trigger("pickAction");
        QVERIFY(p.picking());
        p.key(Qt::Key_Escape);
    }

    // No other program's grab is broken: a clear message, no picking.
    void aGrabHeldElsewhereGivesAMessage()
    {
        Picking p;
        p.desktop->screen.held = true;
        p.trigger("pickAction");
        QVERIFY(!p.picking());
        QCOMPARE(p.desktop->screen.grabs, 0);
        QCOMPARE(p.noticeShown(),
            "Cannot pick from the screen: another program holds the keyboard or the pointer.");
        QVERIFY(p.desktop->errors.isEmpty());
        p.desktop->screen.held = false;
        p.trigger("pickAction");
        QVERIFY(p.picking());
        p.key(Qt::Key_Escape);
    }

    // The magnifier: the pixels around the pointer, the one under it, its
    // hex value and its contrast against the scheme at the contrast
    // window's level.
    void theMagnifierSaysHowThePixelReads_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<bool>("aaa");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QRgb>("other");
        QTest::addColumn<QString>("level");
        // #0645AD under the white text, and on the black background.
        QTest::newRow("BGColor, against the text")
            << QByteArray("RBBGColor") << false << "Text on background" << QRgb(0xFFFFFF) << "AA";
        QTest::newRow("Text, on the background")
            << QByteArray("RBText") << false << "Text on background" << QRgb(0) << "AA";
        QTest::newRow("Link, on the background")
            << QByteArray("RBLink") << false << "Link on background" << QRgb(0) << "AA";
        QTest::newRow("VLink, at AAA")
            << QByteArray("RBVlink") << true << "Visited link on background" << QRgb(0) << "AAA";
        QTest::newRow("BGColor, at AAA")
            << QByteArray("RBBGColor") << true << "Text on background" << QRgb(0xFFFFFF) << "AAA";
    }
    void theMagnifierSaysHowThePixelReads()
    {
        QFETCH(QByteArray, radio);
        QFETCH(bool, aaa);
        QFETCH(QString, row);
        QFETCH(QRgb, other);
        QFETCH(QString, level);
        Picking p;
        p.Editor::click(radio.constData());
        if (aaa) {
            p.trigger("checkContrastAction");
            p.get<QRadioButton>("LevelAAA")->click();
        }
        p.trigger("pickAction");
        p.moveTo(square(2));
        Magnifier *m = p.magnifier();
        QCOMPARE(m->valueText(), "#0645AD");
        const double ratio = plainRatio(squares[2], other);
        const bool passes = ratio >= (aaa ? 7.0 : 4.5);
        QCOMPARE(m->lines(),
            QStringList {
                row + ": " + ratioText(ratio) + ":1, " + (passes ? "passes " : "fails ") + level});
        QVERIFY(m->prompt().startsWith("Click a colour for "));
        // At least 11 x 11 pixels at 8x, the middle one the pointer's.
        QCOMPARE(m->view().zoom, 8);
        QVERIFY(Magnifier::SpanAt(8) >= 11 && Magnifier::SpanAt(8) % 2 == 1);
        p.key(Qt::Key_Escape);
    }

    // The ratios the magnifier shows for each square.
    void theMagnifiersRatioIsTheContrastRatio()
    {
        Picking p;
        p.Editor::click("RBText");
        p.trigger("pickAction");
        for (int i = 0; i < 4; ++i) {
            p.moveTo(square(i));
            const QString line = p.magnifier()->lines().value(0);
            QVERIFY2(line.contains(": " + ratioText(plainRatio(squares[i], 0)) + ":1, "),
                qPrintable(line));
        }
        p.key(Qt::Key_Escape);
    }

    // Four picks in a row, the magnifier saying which one it wants and how
    // each reads against those before it; one undo step.
    void aWholeSchemeInFourClicks()
    {
        Picking p;
        p.Editor::click("RBLink");
        const int steps = p.undo()->count();
        p.trigger("pickSchemeAction");
        const QStringList prompts = {
            "Click the page background", "Click the text", "Click a link", "Click a visited link"};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(p.picking());
            p.moveTo(square(i));
            QCOMPARE(p.magnifier()->prompt(), prompts[i]);
            const QStringList lines = p.magnifier()->lines();
            QCOMPARE(lines.size(), i == 0 ? 0 : i == 1 ? 1 : 2);
            if (i == 2) {
                QVERIFY(lines[0].startsWith("Link on background: "));
                QVERIFY(lines[1].startsWith("Link against text: "));
                QVERIFY(lines[1].contains(ratioText(plainRatio(squares[2], squares[1]))));
            }
            p.click();
        }
        QVERIFY(!p.picking());
        QVERIFY(!p.desktop->screen.grabbed());
        QCOMPARE(p.valueStrip(),
            hex(squares[0]) + ' ' + hex(squares[1]) + ' ' + hex(squares[2]) + ' ' +
                hex(squares[3]));
        // The sliders still show the selected property, now picked too.
        QCOMPARE(p.model().selected(), SchemeProp::Link);
        QCOMPARE(p.text("LblColor"), "0645AD");
        QCOMPARE(p.undo()->count(), steps + 1);
        QCOMPARE(p.undo()->undoText(), "Pick Scheme");
        p.undo()->undo();
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(p.text("LblColor"), "008080");
    }

    // Esc, a right click or a lost grab ends the run early, keeping the
    // picks made so far; a second run is a step of its own.
    void aSchemeRunEndedEarlyKeepsItsPicks_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Esc") << 0;
        QTest::newRow("right click") << 1;
        QTest::newRow("lost grab") << 2;
    }
    void aSchemeRunEndedEarlyKeepsItsPicks()
    {
        QFETCH(int, way);
        Picking p;
        p.trigger("pickSchemeAction");
        p.moveTo(square(0));
        p.click();
        p.moveTo(square(1));
        p.key(Qt::Key_Space);
        p.moveTo(square(2));
        if (way == 0)
            p.key(Qt::Key_Escape);
        else if (way == 1)
            p.click(Qt::RightButton);
        else
            p.desktop->grab->loseIt();
        QTRY_VERIFY(!p.desktop->screen.grabbed());
        QCOMPARE(p.valueStrip(), hex(squares[0]) + ' ' + hex(squares[1]) + " 008080 00FFFF");
        QCOMPARE(p.undo()->count(), 1);
        p.trigger("pickSchemeAction");
        p.moveTo(square(3));
        p.click();
        p.key(Qt::Key_Escape);
        QCOMPARE(p.undo()->count(), 2);
        QCOMPARE(p.text("LblBGSum"), hex(squares[3]));
        p.undo()->undo();
        QCOMPARE(p.text("LblBGSum"), hex(squares[0]));
    }

    // A pick and the magnifier never read the magnifier itself: the pointer
    // that jumps into the place where it shows, or that it has just left
    // (the window beneath has not drawn it again yet), reads what lies
    // there, and the magnifier moves out of the way.
    void neverItsOwnPixels_data()
    {
        QTest::addColumn<bool>("justLeft");
        QTest::addColumn<bool>("byClick");
        QTest::newRow("into its place, Enter") << false << false;
        QTest::newRow("into its place, a click") << false << true;
        QTest::newRow("into the place it left, Enter") << true << false;
        QTest::newRow("into the place it left, a click") << true << true;
    }
    void neverItsOwnPixels()
    {
        QFETCH(bool, justLeft);
        QFETCH(bool, byClick);
        Picking p;
        p.useCodedScreen();
        const QImage screen = p.desktop->screen.image;
        // A pick and its end first, elsewhere, as a user does.
        p.desktop->screen.pointer = QPoint(330, 260);
        p.trigger("pickAction");
        p.key(Qt::Key_Escape);
        p.desktop->screen.pointer = QPoint(100, 100);
        p.trigger("pickAction");
        const QRect first = p.magnifier()->geometry();
        QVERIFY(first.isValid());
        const QPoint into = first.center();
        if (justLeft) {
            p.moveTo(QPoint(900, 700));
            QVERIFY(!p.magnifier()->geometry().contains(into));
        }
        // The screen shows the magnifier there.
        QCOMPARE(p.desktop->grab->pixels(QRect(into, QSize(1, 1))).pixel(0, 0) & 0xFFFFFF,
            FakeScreen::windowColor);
        p.moveTo(into);
        QCOMPARE(p.magnifier()->valueText(), "#" + hex(screen.pixel(into)));
        // Every pixel it shows is the screen's own.
        const QImage &pixels = p.magnifier()->view().pixels;
        const QPoint corner = into - QPoint(pixels.width() / 2, pixels.height() / 2);
        for (int y = 0; y < pixels.height(); ++y) {
            for (int x = 0; x < pixels.width(); ++x)
                QCOMPARE(
                    pixels.pixel(x, y) & 0xFFFFFF, screen.pixel(corner + QPoint(x, y)) & 0xFFFFFF);
        }
        QVERIFY(!p.magnifier()->geometry().contains(into));
        if (byClick)
            p.click();
        else
            p.key(Qt::Key_Return);
        QCOMPARE(p.text("LblBGSum"), hex(screen.pixel(into)));
    }

    // The wheel and + and - zoom the magnifier between 4x and 16x while it
    // picks, the pixel under the pointer staying what it is; the zoom is
    // kept for the next pick and in the settings.
    void theWheelAndPlusMinusZoom()
    {
        Picking p;
        p.trigger("pickAction");
        p.moveTo(square(1));
        Magnifier *m = p.magnifier();
        QCOMPARE(m->view().zoom, 8);
        const std::pair<std::function<void()>, int> steps[] = {
            {[&] { p.key(Qt::Key_Plus); }, 12},
            {[&] { p.key(Qt::Key_Plus); }, 16},
            {[&] { p.key(Qt::Key_Plus); }, 16},
            {[&] { p.key(Qt::Key_Minus); }, 12},
            {[&] { p.wheel(-240); }, 6},
            {[&] { p.wheel(-120); }, 4},
            {[&] { p.key(Qt::Key_Minus); }, 4},
            {[&] { p.key(Qt::Key_Equal); }, 6},
            // A touchpad turns by less than a notch.
            {[&] { p.wheel(40); }, 6},
            {[&] { p.wheel(40); }, 6},
            {[&] { p.wheel(40); }, 8},
            {[&] { p.wheel(120); }, 12},
        };
        for (const auto &[step, zoom] : steps) {
            step();
            QCOMPARE(m->view().zoom, zoom);
            QCOMPARE(m->valueText(), "#1A2B3C");
            QVERIFY(m->view().pixels.width() >= Magnifier::SpanAt(zoom));
            QVERIFY(p.picking());
        }
        QVERIFY(Magnifier::SpanAt(4) > Magnifier::SpanAt(16));
        p.key(Qt::Key_Escape);
        p.trigger("pickAction");
        QCOMPARE(p.magnifier()->view().zoom, 12);
        p.key(Qt::Key_Escape);
        p.window->close();
        QVERIFY(p.settingsFile().contains("MagnifierZoom=12\n"));
        Editor again(p.settingsFile());
        again.window->show();
        again.desktop->screen = p.desktop->screen;
        again.window->findChild<QAction *>("pickAction")->trigger();
        QCOMPARE(again.window->findChild<Magnifier *>("Magnifier")->view().zoom, 12);
    }

    // The text and the links offer the text's colour beside the pixel,
    // the background does not; Tab switches, and the choice is kept. It
    // takes the ink of the glyphs near the pointer, marks the pixel and
    // says so; on the page beside no text, the pixel.
    void theTextColourNotItsBlur_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("label");
        QTest::newRow("BGColor") << QByteArray("RBBGColor") << false << "LblBGSum";
        QTest::newRow("Text") << QByteArray("RBText") << true << "LblTextSum";
        QTest::newRow("Link") << QByteArray("RBLink") << true << "LblLinkSum";
        QTest::newRow("VLink") << QByteArray("RBVlink") << true << "LblVlinkSum";
    }
    void theTextColourNotItsBlur()
    {
        QFETCH(QByteArray, radio);
        QFETCH(bool, offered);
        QFETCH(QString, label);
        Picking p;
        p.desktop->screen.image = textScreen();
        p.desktop->screen.screens = {{QRect(0, 0, 800, 600), 1.0}};
        p.Editor::click(radio.constData());
        p.trigger("pickAction");
        // On a thin stroke, which no pixel covers whole.
        const QPoint onStroke(216, 110);
        const QRgb blur = p.desktop->screen.image.pixel(onStroke);
        QVERIFY((blur & 0xFFFFFF) != ink);
        p.moveTo(onStroke);
        Magnifier *m = p.magnifier();
        QCOMPARE(m->view().offersText, offered);
        QCOMPARE(m->valueText(), "#" + hex(blur));
        p.key(Qt::Key_Tab);
        const OptionsModel *options = p.window->findChild<OptionsModel *>();
        QCOMPARE(options->pickTextColor(), offered);
        if (!offered) {
            QCOMPARE(m->takesText(), QString());
            p.key(Qt::Key_Return);
            QCOMPARE(p.text(label.toLatin1().constData()), hex(blur));
            return;
        }
        QCOMPARE(m->valueText(), "#" + hex(ink));
        QCOMPARE(m->takesText(), "Takes the text colour from the marked pixel");
        const Take take = m->view().take;
        QCOMPARE(take.source, Take::Source::Text);
        QCOMPARE(p.desktop->screen.image.pixel(onStroke + take.from) & 0xFFFFFF, ink);
        // Beside no text: the pixel, and it says so.
        p.moveTo(QPoint(600, 400));
        QCOMPARE(m->valueText(), "#" + hex(paper));
        QCOMPARE(m->takesText(), "No text here: takes the pixel under the pointer");
        p.moveTo(onStroke + QPoint(1, 5));
        p.key(Qt::Key_Return);
        QCOMPARE(p.text(label.toLatin1().constData()), hex(ink));
        // Kept: the next pick takes the text's colour at once; Tab back.
        p.trigger("pickAction");
        p.moveTo(onStroke);
        QCOMPARE(p.magnifier()->valueText(), "#" + hex(ink));
        p.key(Qt::Key_Tab);
        QCOMPARE(p.magnifier()->valueText(), "#" + hex(blur));
        QCOMPARE(p.magnifier()->takesText(), "Takes the pixel under the pointer");
        p.key(Qt::Key_Escape);
    }

    // Pick Scheme offers the text's colour in its text and link steps, not
    // for the page background; a click takes it where the click was.
    void aSchemeRunTakesTheTextColour()
    {
        Picking p;
        p.desktop->screen.image = textScreen();
        p.desktop->screen.screens = {{QRect(0, 0, 800, 600), 1.0}};
        p.window->findChild<OptionsModel *>()->setPickTextColor(true);
        p.trigger("pickSchemeAction");
        const QPoint onStroke(222, 120);
        for (int i = 0; i < 4; ++i) {
            p.moveTo(i == 0 ? QPoint(500, 300) : onStroke);
            QCOMPARE(p.magnifier()->view().offersText, i > 0);
            p.click();
        }
        QCOMPARE(p.valueStrip(), hex(paper) + ' ' + hex(ink) + ' ' + hex(ink) + ' ' + hex(ink));
    }

    // On a display of two X screens without Xinerama the magnifier follows
    // the pointer to the other one and reads its pixels there, not the
    // first one's at the same place; the grabbing magnifier waits on no
    // screen meanwhile.
    void theMagnifierFollowsThePointerToItsXScreen()
    {
        Picking p;
        QImage other(300, 200, QImage::Format_RGB32);
        other.fill(QColor::fromRgb(0xC0FFEE));
        p.desktop->screen.others = {{other, {{QRect(0, 0, 300, 200), 1.0}}}};
        p.trigger("pickAction");
        p.moveTo(square(1));
        QCOMPARE(p.shown(), p.magnifier());
        p.desktop->screen.desktop = 1;
        p.moveTo(square(1));
        Magnifier *there = p.shown();
        QVERIFY(there && there != p.magnifier());
        QCOMPARE(there->valueText(), "#C0FFEE");
        QVERIFY(QRect(0, 0, 300, 200).contains(there->geometry().topLeft()));
        QVERIFY(!p.magnifier()->geometry().intersects(QRect(0, 0, 4000, 4000)));
        QVERIFY(p.picking());
        // Back on the first: there again, the other one gone.
        p.desktop->screen.desktop = 0;
        p.moveTo(square(2));
        QCOMPARE(p.shown(), p.magnifier());
        QVERIFY(!there->isVisible());
        QCOMPARE(p.magnifier()->valueText(), "#0645AD");
        // A click on the other X screen picks its pixel.
        p.desktop->screen.desktop = 1;
        p.moveTo(QPoint(250, 150));
        p.click();
        QVERIFY(!p.picking());
        QCOMPARE(p.text("LblBGSum"), "C0FFEE");
        QVERIFY(!there->isVisible());
    }

    // Every screen of a desktop with several, each at its own scale: the
    // magnifier stays on the pointer's screen and the pick is the device
    // pixel under the pointer, never an average.
    void everyScreenAtItsScale()
    {
        Picking p;
        // A 1600 x 800 device-pixel desktop: a screen at scale 1 on the left,
        // one at scale 2 on the right (400 x 300 logical pixels).
        QImage image(1600, 800, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, (x + y) % 2 ? 0xFF0000 : 0x0000FF);
        }
        p.desktop->screen.image = image;
        const ScreenArea left {QRect(0, 0, 800, 800), 1.0};
        const ScreenArea right {QRect(800, 0, 400, 300), 2.0};
        p.desktop->screen.screens = {left, right};
        p.trigger("pickAction");
        p.moveTo(QPoint(1581, 390));
        QCOMPARE(p.magnifier()->valueText(), "#FF0000");
        QVERIFY2(right.logical.contains(p.magnifier()->geometry()),
            qPrintable(QStringLiteral("%1,%2").arg(p.magnifier()->x()).arg(p.magnifier()->y())));
        p.key(Qt::Key_Right);
        QCOMPARE(p.magnifier()->valueText(), "#0000FF");
        p.moveTo(QPoint(3, 4));
        QVERIFY(left.logical.contains(p.magnifier()->geometry()));
        // Below the right screen lies no screen: nothing to pick there.
        p.moveTo(QPoint(1000, 700));
        QCOMPARE(p.magnifier()->valueText(), "Outside the screen");
        p.click();
        QVERIFY(p.picking());
        p.moveTo(QPoint(1001, 10));
        p.click();
        QVERIFY(!p.picking());
        QCOMPARE(p.text("LblBGSum"), "FF0000");
    }

    // Beside the pointer, on the other side at the screen's edges, never off
    // the screen.
    void theMagnifierStaysOnTheScreen_data()
    {
        QTest::addColumn<QPointF>("pointer");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(100, 0, 400, 300);
        Q_UNUSED(screen)
        QTest::newRow("room below and right") << QPointF(200, 100) << QPoint(224, 124);
        QTest::newRow("at the right edge") << QPointF(480, 100) << QPoint(356, 124);
        QTest::newRow("at the bottom edge") << QPointF(200, 290) << QPoint(224, 166);
        QTest::newRow("in the bottom right corner") << QPointF(499, 299) << QPoint(375, 175);
        QTest::newRow("in the top left corner") << QPointF(100, 0) << QPoint(124, 24);
        QTest::newRow("a fraction of a pixel") << QPointF(200.5, 100.5) << QPoint(224, 124);
    }
    void theMagnifierStaysOnTheScreen()
    {
        QFETCH(QPointF, pointer);
        QFETCH(QPoint, expected);
        const QRect screen(100, 0, 400, 300);
        const QSize size(100, 100);
        const QPoint at = MagnifierPlace(pointer, size, screen);
        QCOMPARE(at, expected);
        QVERIFY(screen.contains(QRect(at, size)));
        QVERIFY(!QRect(at, size).contains(pointer.toPoint()));
    }
    void aMagnifierLargerThanTheScreenKeepsItsCorner()
    {
        QCOMPARE(
            MagnifierPlace(QPointF(50, 50), QSize(300, 300), QRect(0, 0, 200, 200)), QPoint(0, 0));
    }

    // The device pixels of a screen start where its logical place does.
    void devicePixelsOfAScreen()
    {
        const ScreenArea screen {QRect(1920, 0, 960, 540), 2.0};
        QCOMPARE(DeviceRect(screen), QRect(1920, 0, 1920, 1080));
        QCOMPARE(LogicalPoint(screen, QPoint(1921, 3)), QPointF(1920.5, 1.5));
        const std::vector<ScreenArea> screens = {{QRect(0, 0, 1920, 1080), 1.0}, screen};
        QCOMPARE(ScreenAt(screens, QPoint(3839, 1079)), &screens[1]);
        QCOMPARE(ScreenAt(screens, QPoint(1919, 0)), &screens[0]);
        QVERIFY(!ScreenAt(screens, QPoint(100, 1080)));
        QCOMPARE(DevicePoint(screens, QPointF(1920.5, 1.5)), QPoint(1921, 3));
        QCOMPARE(DevicePoint(screens, QPointF(2000.74, 2.2)), QPoint(2081, 4));
        QCOMPARE(DevicePoint(screens, QPointF(10.9, 20)), QPoint(10, 20));
        QCOMPARE(DevicePoint(screens, QPointF(100, 1200)), std::nullopt);
        // A position mapped at a fractional scale and back.
        const std::vector<ScreenArea> fractional = {{QRect(0, 0, 800, 600), 1.25}};
        for (const int x : {0, 1, 201, 999}) {
            const QPointF there = LogicalPoint(fractional[0], QPoint(x, 7));
            QCOMPARE(DevicePoint(fractional, there), QPoint(x, 7));
        }
    }

    // Where no program may read the screen, the desktop portal picks.
    void thePortalPicks_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("strip");
        QTest::addColumn<QString>("notice");
        QTest::newRow("an answer")
            << int(Outcome::Picked) << "1A2B3C FFFFFF 008080 00FFFF" << QString();
        QTest::newRow("a cancel") << int(Outcome::Cancelled) << "000000 FFFFFF 008080 00FFFF"
                                  << QString();
        QTest::newRow("an error or a malformed answer")
            << int(Outcome::Failed) << "000000 FFFFFF 008080 00FFFF"
            << "The desktop portal gave no colour.";
        QTest::newRow("no portal")
            << int(Outcome::Unavailable) << "000000 FFFFFF 008080 00FFFF" << QString();
    }
    void thePortalPicks()
    {
        QFETCH(int, outcome);
        QFETCH(QString, strip);
        QFETCH(QString, notice);
        Picking p;
        p.desktop->picking = Desktop::ScreenPicking::Portal;
        p.trigger("pickAction");
        QCOMPARE(p.desktop->portalRequests.size(), 1);
        QCOMPARE(p.desktop->portalRequests[0].data(), p.window.get());
        QVERIFY(!p.picking());
        QCOMPARE(p.desktop->screen.grabs, 0);
        QVERIFY(p.desktop->answerPortal(Outcome(outcome), 0x3C2B1A));
        QCOMPARE(p.valueStrip(), strip);
        QCOMPARE(p.noticeShown(), notice);
        QCOMPARE(p.undo()->count(), outcome == int(Outcome::Picked) ? 1 : 0);
        if (outcome == int(Outcome::Picked))
            QCOMPARE(p.undo()->undoText(), "Pick");
        QVERIFY(p.desktop->errors.isEmpty());
    }

    // While the desktop's picker is awaited a notice says so, and stays
    // through keys and clicks; Esc closes the request, the picks of a run
    // so far staying, and the notice goes.
    void thePortalIsAwaitedUntilEsc_data()
    {
        QTest::addColumn<bool>("wholeScheme");
        QTest::newRow("one pick") << false;
        QTest::newRow("a scheme run") << true;
    }
    void thePortalIsAwaitedUntilEsc()
    {
        QFETCH(bool, wholeScheme);
        Picking p;
        p.desktop->picking = Desktop::ScreenPicking::Portal;
        p.trigger(wholeScheme ? "pickSchemeAction" : "pickAction");
        if (wholeScheme)
            QVERIFY(p.desktop->answerPortal(Outcome::Picked, 0x010101));
        const QString waiting = "Waiting for the desktop's colour picker. Esc cancels.";
        QCOMPARE(p.noticeShown(), wholeScheme ? "Click the text\n" + waiting : waiting);
        QTest::keyClick(p.get("ScrollRed"), Qt::Key_Shift);
        QTest::mouseClick(p.get("LblBGSum"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(p.noticeShown().endsWith(waiting), true, 100);
        QCOMPARE(p.desktop->portalCancels, 0);
        QTest::keyClick(p.get("ScrollRed"), Qt::Key_Escape);
        QCOMPARE(p.desktop->portalCancels, 1);
        QCOMPARE(p.noticeShown(), QString());
        QVERIFY(!p.desktop->answerPortal(Outcome::Picked, 0x0000FF));
        QCOMPARE(p.valueStrip(),
            wholeScheme ? "010101 FFFFFF 008080 00FFFF" : "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(p.undo()->count(), wholeScheme ? 1 : 0);
        // Esc no longer cancels anything; the next pick asks again.
        QTest::keyClick(p.get("ScrollRed"), Qt::Key_Escape);
        QCOMPARE(p.desktop->portalCancels, 1);
        p.trigger("pickAction");
        QCOMPARE(p.desktop->portalRequests.size(), wholeScheme ? 3 : 2);
        QVERIFY(p.desktop->answerPortal(Outcome::Picked, 0x0000FF));
        QCOMPARE(p.text("LblBGSum"), "FF0000");
    }

    // No portal, or one too old to pick: the message offers to pick from an
    // image, which always works; Yes opens the image dialog.
    void noPortalOffersAnImage_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("yes");
        const QString none = "Picking from the screen needs the desktop portal, which this "
                             "desktop does not offer.";
        const QString old = "The desktop portal is too old to pick colours: its screenshot "
                            "portal is version 1, picking needs version 2.";
        QTest::newRow("no portal, Yes") << int(Outcome::Unavailable) << none << true;
        QTest::newRow("no portal, No") << int(Outcome::Unavailable) << none << false;
        QTest::newRow("too old, Yes") << int(Outcome::TooOld) << old << true;
    }
    void noPortalOffersAnImage()
    {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        QFETCH(bool, yes);
        Picking p;
        p.desktop->picking = Desktop::ScreenPicking::Portal;
        p.desktop->confirmAnswers = {yes};
        p.trigger("pickAction");
        QVERIFY(p.desktop->answerPortal(Outcome(outcome), 0, 1));
        QTRY_COMPARE(p.desktop->confirmations.size(), 1);
        QCOMPARE(p.desktop->confirmations[0],
            message + "\n\nPick the colour from an image instead (a screenshot, say)?");
        QCOMPARE(p.noticeShown(), QString());
        QCOMPARE(p.desktop->fileDialogs, yes ? QStringList {"image:"} : QStringList());
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
    }

    // A portal that never answers leaves the program as it was: the item
    // asks again.
    void aPortalThatNeverAnswers()
    {
        Picking p;
        p.desktop->picking = Desktop::ScreenPicking::Portal;
        p.trigger("pickAction");
        p.trigger("pickAction");
        QCOMPARE(p.desktop->portalRequests.size(), 2);
        p.scroll("ScrollRed", 9);
        QCOMPARE(p.text("LblBGSum"), "090000");
        QVERIFY(p.desktop->answerPortal(Outcome::Picked, 0x0000FF));
        QCOMPARE(p.text("LblBGSum"), "FF0000");
    }

    // Through the portal a whole scheme is four requests and one step; a
    // change made in between is a step of its own.
    void aPortalSchemeRun()
    {
        Picking p;
        p.desktop->picking = Desktop::ScreenPicking::Portal;
        p.trigger("pickSchemeAction");
        const QString waiting = "\nWaiting for the desktop's colour picker. Esc cancels.";
        QCOMPARE(p.noticeShown(), "Click the page background" + waiting);
        for (const TColor color : {0x010101, 0x020202}) {
            QVERIFY(p.desktop->answerPortal(Outcome::Picked, color));
        }
        QCOMPARE(p.noticeShown(), "Click a link" + waiting);
        QCOMPARE(p.undo()->count(), 1);
        QCOMPARE(p.undo()->undoText(), "Pick Scheme");
        p.scroll("ScrollRed", 200);
        QVERIFY(p.desktop->answerPortal(Outcome::Picked, 0x030303));
        QCOMPARE(p.undo()->count(), 3);
        QVERIFY(p.desktop->answerPortal(Outcome::Cancelled));
        QCOMPARE(p.desktop->portalRequests.size(), 4);
        QCOMPARE(p.valueStrip(), "C80101 020202 030303 00FFFF");
        QVERIFY(!p.desktop->answerPortal(Outcome::Picked, 0));
    }

    // A paste that finds no scheme takes one colour into the selected
    // property, composited over the background (for BGColor over white).
    void pastingOneColor_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("strip");
        QTest::newRow("hex, BGColor") << QByteArray("RBBGColor") << "#1a2b3c"
                                      << "1A2B3C FFFFFF 008080 00FFFF";
        QTest::newRow("bare hex, Text") << QByteArray("RBText") << " 1a2b3c\n"
                                        << "000000 1A2B3C 008080 00FFFF";
        QTest::newRow("rgb in quotes, Link") << QByteArray("RBLink") << "'rgb(26 43 60)';"
                                             << "000000 FFFFFF 1A2B3C 00FFFF";
        QTest::newRow("named, VLink") << QByteArray("RBVlink") << "teal"
                                      << "000000 FFFFFF 008080 008080";
        QTest::newRow("alpha over the background") << QByteArray("RBText") << "#ff000080"
                                                   << "000000 800000 008080 00FFFF";
        QTest::newRow("alpha for BGColor, over white") << QByteArray("RBBGColor") << "#ff000080"
                                                       << "FF7F7F FFFFFF 008080 00FFFF";
        // A scheme text still pastes as a scheme.
        QTest::newRow("a BODY tag") << QByteArray("RBText") << "<body bgcolor=\"#123456\">"
                                    << "123456 FFFFFF 008080 00FFFF";
        // A declaration as DevTools copies it is its colour; several are the
        // BODY's style.
        QTest::newRow("a declaration, Link") << QByteArray("RBLink") << "color: #1a2b3c;"
                                             << "000000 FFFFFF 1A2B3C 00FFFF";
        QTest::newRow("a declaration with alpha, BGColor")
            << QByteArray("RBBGColor") << "background-color: rgb(26 43 60 / 50%) !important;"
            << "8C959D FFFFFF 008080 00FFFF";
        QTest::newRow("a style attribute, VLink")
            << QByteArray("RBVlink") << "style=\"color: teal\""
            << "000000 FFFFFF 008080 008080";
        QTest::newRow("declarations, Link")
            << QByteArray("RBLink") << "margin: 0; background: #0f172a; color: #e2e8f0"
            << "0F172A E2E8F0 008080 00FFFF";
    }
    void pastingOneColor()
    {
        QFETCH(QByteArray, radio);
        QFETCH(QString, clipboard);
        QFETCH(QString, strip);
        Picking p;
        p.Editor::click(radio.constData());
        p.paste(clipboard);
        QCOMPARE(p.valueStrip(), strip);
        QCOMPARE(p.undo()->undoText(), "Paste");
        QCOMPARE(p.noticeShown(), QString());
        p.undo()->undo();
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
    }

    // No colour: the scheme stays, no box, a notice a screen reader hears;
    // colours the paste cannot place are counted.
    void aPasteThatFindsNothingSaysSo_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("notice");
        const QString none = QStringLiteral("No colours found in the clipboard.");
        const QString found = QStringLiteral(
            "%1 colours found, but not as a scheme or one colour. Copy one of them.");
        const QString foundOne = QStringLiteral(
            "1 colour found, but not as a scheme or one colour. Copy it on its own.");
        QTest::newRow("empty clipboard") << QString() << none;
        QTest::newRow("blanks") << " \n" << none;
        QTest::newRow("prose") << "Meet at noon." << none;
        QTest::newRow("two colours") << "#1a2b3c #ffffff" << found.arg(2);
        QTest::newRow("a colour then more") << "#1a2b3c;x" << foundOne;
        QTest::newRow("a sentence naming three")
            << "Use teal links on rgb(250 250 250), and #333 for text." << found.arg(3);
        QTest::newRow("10 MB, one colour at its end")
            << QString(10 * 1024 * 1024, QLatin1Char(' ')) + "#1a2b3c" << none;
    }
    void aPasteThatFindsNothingSaysSo()
    {
        QFETCH(QString, clipboard);
        QFETCH(QString, notice);
        // English as the program runs it: with its plural forms.
        const Translations english({QStringLiteral("en")});
        Picking p;
        p.paste(clipboard);
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(p.undo()->count(), 0);
        QVERIFY(p.desktop->errors.isEmpty());
        QCOMPARE(p.noticeShown(), notice);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(p.notice());
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::AlertMessage);
        QCOMPARE(a->text(QAccessible::Name), notice);
        QVERIFY(!a->state().invisible);
    }

    // The notice goes on the next key or click, or after a few seconds.
    void theNoticeGoes_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("a key") << 0;
        QTest::newRow("a click") << 1;
        QTest::newRow("a few seconds") << 2;
    }
    void theNoticeGoes()
    {
        QFETCH(int, way);
        Picking p;
        p.paste(QString());
        QVERIFY(p.notice()->isVisible());
        // Over the window, inside it, beside the tool bar.
        QVERIFY(p.get("ClientArea")->rect().contains(p.notice()->geometry()));
        QVERIFY(!p.notice()->geometry().intersects(p.get("PanelSB")->geometry()));
        if (way == 0)
            QTest::keyClick(p.get("ScrollRed"), Qt::Key_Shift);
        else if (way == 1)
            QTest::mouseClick(p.get("LblBGSum"), Qt::LeftButton);
        if (way < 2)
            QVERIFY(!p.notice()->isVisible());
        else
            QTRY_VERIFY_WITH_TIMEOUT(!p.notice()->isVisible(), Notice::ShownMs + 2000);
        p.paste(QString());
        QVERIFY(p.notice()->isVisible());
    }

    // The Enter Color box: starts on the selected property's value, shows
    // what the text gives as it is typed, Enter sets the property as one
    // step, Esc changes nothing.
    void enterColor_data()
    {
        QTest::addColumn<QByteArray>("radio");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("strip");
        QTest::newRow("hex") << QByteArray("RBBGColor") << "#1a2b3c"
                             << "#1A2B3C"
                             << "1A2B3C FFFFFF 008080 00FFFF";
        QTest::newRow("rgb, Text") << QByteArray("RBText") << "rgb(26 43 60)"
                                   << "#1A2B3C"
                                   << "000000 1A2B3C 008080 00FFFF";
        QTest::newRow("hsl, Link") << QByteArray("RBLink") << "hsl(120, 100%, 25%)"
                                   << "#008000"
                                   << "000000 FFFFFF 008000 00FFFF";
        QTest::newRow("alpha, VLink, over the background") << QByteArray("RBVlink") << "#ff000080"
                                                           << "#800000"
                                                           << "000000 FFFFFF 008080 800000";
        QTest::newRow("a declaration, Text") << QByteArray("RBText") << "color: #1a2b3c !important;"
                                             << "#1A2B3C"
                                             << "000000 1A2B3C 008080 00FFFF";
        QTest::newRow("two declarations") << QByteArray("RBText") << "margin: 0; color: #1a2b3c"
                                          << "Not a colour" << QString();
        QTest::newRow("not a colour") << QByteArray("RBBGColor") << "red car"
                                      << "Not a colour" << QString();
        QTest::newRow("two colours") << QByteArray("RBBGColor") << "#123 #456"
                                     << "Not a colour" << QString();
    }
    void enterColor()
    {
        QFETCH(QByteArray, radio);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, strip);
        Picking p;
        p.Editor::click(radio.constData());
        p.trigger("enterColorAction");
        auto *box = p.window->findChild<EnterColorBox *>("EnterColorBox");
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->windowTitle(), "Enter Color");
        auto *edit = box->findChild<QLineEdit *>("ColorEdit");
        const QString start = "#" +
            p.text(radio == "RBBGColor" ? "LblBGSum"
                    : radio == "RBText" ? "LblTextSum"
                    : radio == "RBLink" ? "LblLinkSum"
                                        : "LblVlinkSum");
        QCOMPARE(edit->text(), start);
        QCOMPARE(edit->selectedText(), start);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), typed);
        QCOMPARE(box->findChild<QLabel *>("ColorValue")->text(), shown);
        auto *ok = box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        QCOMPARE(ok->isEnabled(), !strip.isEmpty());
        if (!strip.isEmpty()) {
            QCOMPARE(WidgetColor(box->findChild<QLabel *>("ColorSwatch"), QPalette::Window),
                TColor(ValueTextColor(shown.mid(1).toStdString())));
        }
        QTest::keyClick(edit, Qt::Key_Return);
        if (strip.isEmpty()) {
            // Never an error box: the box stays, the scheme too.
            QVERIFY(box->isVisible());
            QVERIFY(p.desktop->errors.isEmpty());
            QTest::keyClick(edit, Qt::Key_Escape);
            QVERIFY(!box->isVisible());
            QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
            QCOMPARE(p.undo()->count(), 0);
            return;
        }
        QVERIFY(!box->isVisible());
        QCOMPARE(p.valueStrip(), strip);
        QCOMPARE(p.undo()->undoText(), "Enter Color");
        p.undo()->undo();
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
    }
    void enterColorEscChangesNothing()
    {
        Picking p;
        p.trigger("enterColorAction");
        auto *box = p.window->findChild<EnterColorBox *>("EnterColorBox");
        auto *edit = box->findChild<QLineEdit *>("ColorEdit");
        QTest::keyClicks(edit, "#123456");
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(p.valueStrip(), "000000 FFFFFF 008080 00FFFF");
        QCOMPARE(p.undo()->count(), 0);
        // Opened again, it starts from the property again.
        p.trigger("enterColorAction");
        QCOMPARE(edit->text(), "#000000");
    }

    // The new windows read in a light and a dark palette: every text at
    // 4.5:1 at least on what is painted under it.
    void theNewWindowsRead_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << lightPalette();
        QTest::newRow("dark") << darkPalette();
    }
    void theNewWindowsRead()
    {
        QFETCH(QPalette, palette);
        const QPalette before = QApplication::palette();
        QApplication::setPalette(palette);
        const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
        Picking p;
        p.paste(QString());
        QVERIFY2(shownContrast(p.notice(), p.notice()->foregroundRole()) >= 4.5, "notice");

        p.trigger("pickAction");
        p.moveTo(square(1));
        QVERIFY2(shownContrast(p.magnifier(), QPalette::ToolTipText) >= 4.5, "magnifier");
        p.key(Qt::Key_Escape);

        p.trigger("enterColorAction");
        auto *box = p.window->findChild<EnterColorBox *>("EnterColorBox");
        for (const QString &typed : {QStringLiteral("#123456"), QStringLiteral("no colour")}) {
            box->findChild<QLineEdit *>("ColorEdit")->setText(typed);
            for (QLabel *label : box->findChildren<QLabel *>()) {
                if (label->text().isEmpty())
                    continue;
                QVERIFY2(shownContrast(label, label->foregroundRole()) >= 4.5,
                    qPrintable(label->text()));
            }
            auto *edit = box->findChild<QLineEdit *>("ColorEdit");
            QVERIFY(plainRatio(edit->palette().color(QPalette::Text).rgb(),
                        edit->palette().color(QPalette::Base).rgb()) >= 4.5);
        }
        box->reject();
    }

    // At a larger desktop font every text of the new windows fits.
    void theNewWindowsFitALargerFont()
    {
        const QFont before = QApplication::font();
        QFont large = before;
        large.setPointSize(16);
        QApplication::setFont(large);
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        Picking p;
        p.Editor::click("RBVlink");
        p.trigger("pickAction");
        p.moveTo(square(2));
        Magnifier *m = p.magnifier();
        const QFontMetrics metrics(m->font());
        QStringList texts = m->lines();
        texts << m->prompt() << m->valueText();
        for (const QString &text : texts)
            QVERIFY2(metrics.horizontalAdvance(text) < m->width(), qPrintable(text));
        const int grid = Magnifier::SpanAt(m->view().zoom) * m->view().zoom;
        QVERIFY(m->height() > grid + texts.size() * metrics.height());
        p.key(Qt::Key_Escape);

        p.paste(QString());
        Notice *notice = p.notice();
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        QVERIFY(p.get("ClientArea")->rect().contains(notice->geometry()));

        p.trigger("enterColorAction");
        auto *box = p.window->findChild<EnterColorBox *>("EnterColorBox");
        QVERIFY(QTest::qWaitForWindowExposed(box));
        for (QWidget *w : box->findChildren<QWidget *>()) {
            if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w))
                QVERIFY2(w->width() >= w->sizeHint().width(), qPrintable(w->objectName()));
        }
        box->reject();
    }

    // By keyboard alone: Ctrl+E opens the box with the edit focused, Tab
    // reaches OK and Cancel, each control named for a screen reader.
    void theEnterColorBoxByKeyboard()
    {
        Picking p;
        p.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.window.get()));
        QTest::keyClick(p.window.get(), Qt::Key_E, Qt::ControlModifier);
        auto *box = p.window->findChild<EnterColorBox *>("EnterColorBox");
        QVERIFY(box && box->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto *edit = box->findChild<QLineEdit *>("ColorEdit");
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(a->text(QAccessible::Name), "Color:");
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(qobject_cast<QPushButton *>(QApplication::focusWidget())->text(), "OK");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(qobject_cast<QPushButton *>(QApplication::focusWidget())->text(), "Cancel");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!box->isVisible());
    }
};

QTEST_MAIN(TestPick)
#include "tst_pick.moc"
