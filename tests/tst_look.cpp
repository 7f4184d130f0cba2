// The look of the program's own windows on a desktop: readable texts in a
// light and a dark palette, the fixed layouts at a larger desktop font, and
// where the secondary windows open.
#include "app/About.h"
#include "app/Help_frm.h"
#include "app/Splash.h"
#include "tests/EditorFixture.h"
#include "tests/Palettes.h"
#include "tests/ProgramVersion.h"
#include "widgets/Placement.h"
#include "widgets/ReadableText.h"

#include "core/science/contrast.h"

#include <QtTest>
#include <QtWidgets>

#include <cmath>

using namespace huedora;

namespace {

// The tests compare colours as TColor, which holds red in the low byte: 0x0000FF is red and
// 0xFF0000 blue.
TColor colorOf(const QColor &color)
{
    return ToTColor(color);
}

// What a widget's text is drawn on, read from the window's pixels rather than
// worked out from palettes as the program does: the colour most of the
// widget's place shows, since a text covers only a small part of it.
TColor paintedBackground(const QImage &windowImage, const QWidget *widget)
{
    // The image is in device pixels and the widget's place in logical ones. At a ratio of 2, a
    // widget at 10,20 sized 50x10 covers the image from 20,40 for 100x20 pixels. Rounding outwards
    // can reach past the edge, so the place is cut to the image before pixels are read.
    const qreal ratio = windowImage.devicePixelRatio();
    const QRect place = QRectF(QPointF(widget->mapTo(widget->window(), QPoint(0, 0))) * ratio,
        QSizeF(widget->size()) * ratio)
                            .toAlignedRect()
                            .intersected(windowImage.rect());
    QHash<QRgb, int> counts;
    // A widget with no pixels in the image leaves this at 0, which comes back as black.
    QRgb most = 0;
    int mostCount = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x) {
            const QRgb pixel = windowImage.pixel(x, y);
            const int count = ++counts[pixel];
            // Counting and finding the maximum take one pass. On a tie, the colour that reached
            // the count first stays.
            if (count > mostCount) {
                most = pixel;
                mostCount = count;
            }
        }
    }
    return colorOf(QColor::fromRgb(most));
}

struct ShownText {
    // Built as window name, slash, object name, class and usually the start of the text.
    // everyTextReads looks for the window name as a prefix, so that part must stay first.
    QString where;
    TColor foreground;
    TColor background;
};

bool insidePreview(const QWidget *widget)
{
    // The walk starts at the widget itself, so the panel counts as part of the preview along with
    // everything inside it.
    for (; widget; widget = widget->parentWidget()) {
        if (widget->objectName() == QLatin1String("ColorPanel"))
            return true;
    }
    return false;
}

// Every text a window shows, with the colours it is drawn in. The preview
// shows the scheme as it is, and the splash's version number cycles
// through every colour: neither is the palette's to read on.
QList<ShownText> shownTexts(QWidget *window)
{
    QList<ShownText> texts;
    // Each window's pixels, the contrast window's too, which is the main
    // window's child.
    QHash<QWidget *, QImage> painted;
    // Grabbing a window is costly, so its image is kept for the other widgets in it. The cache
    // lives for one call of shownTexts: after a change of tab or palette a new call grabs afresh.
    const auto backgroundOf = [&](QWidget *w) {
        // The image must come from the widget's own window. A child window found by the walk is
        // not in the pixels of the window the walk began with.
        QWidget *own = w->window();
        if (!painted.contains(own))
            painted.insert(own, own->grab().toImage());
        return paintedBackground(painted.value(own), w);
    };
    // findChildren leaves out the window itself, so it is put in front. Texts of the contrast
    // window are listed under Main here, and again under its own name when everyTextReads passes
    // that window.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        // Controls on a tab page that is not current are not visible and are left out here, which
        // is why everyTextReads turns the pages of the help window.
        if (!w->isVisible() || insidePreview(w) || w->objectName() == QLatin1String("LblVersion"))
            continue;
        const QString where = window->objectName() + '/' + w->objectName() + ' ' +
            QString::fromLatin1(w->metaObject()->className());
        const QPalette &p = w->palette();
        // Blank texts have nothing to read and are dropped. The first 20 characters are enough to
        // find the text in a failure message.
        const auto add = [&](const QString &text, QPalette::ColorRole fg, TColor bg) {
            if (!text.trimmed().isEmpty())
                texts.append({where + " \"" + text.left(20) + '"', colorOf(p.color(fg)), bg});
        };
        // The order of the casts matters: a QPushButton is also a QAbstractButton, so it has to be
        // tried first to be judged on its button face rather than on the window behind it.
        if (auto *label = qobject_cast<QLabel *>(w)) {
            add(label->text(), w->foregroundRole(), backgroundOf(w));
        } else if (auto *push = qobject_cast<QPushButton *>(w)) {
            add(push->text(), QPalette::ButtonText, colorOf(p.color(QPalette::Button)));
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // Buttons other than push buttons, such as check boxes, are judged on the pixels
            // around their text.
            add(button->text(), w->foregroundRole(), backgroundOf(w));
        } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
            // The style decides the colour of a group box title, so the style is asked. The option
            // carries the box's palette and state to it, and the hint comes back as an int holding
            // a QRgb.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            const QColor title = QColor::fromRgba(
                QRgb(w->style()->styleHint(QStyle::SH_GroupBox_TextLabelColor, &option, w)));
            if (!group->title().isEmpty())
                texts.append({where, colorOf(title), backgroundOf(w)});
        } else if (auto *line = qobject_cast<QLineEdit *>(w)) {
            add(line->text(), QPalette::Text, colorOf(p.color(QPalette::Base)));
        } else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) {
            // The text area is drawn by the viewport, so its palette and background role count,
            // not those of the memo. The entry is added even when the memo is empty.
            const QPalette &vp = memo->viewport()->palette();
            texts.append({where, colorOf(vp.color(QPalette::Text)),
                colorOf(vp.color(memo->viewport()->backgroundRole()))});
        } else if (auto *tabs = qobject_cast<QTabBar *>(w)) {
            // Each tab text gives two entries and has to read on both: the colour most of the bar
            // shows, and the palette's Button colour.
            for (int i = 0; i < tabs->count(); ++i) {
                add(tabs->tabText(i), QPalette::WindowText, backgroundOf(w));
                add(tabs->tabText(i), QPalette::WindowText, colorOf(p.color(QPalette::Button)));
            }
        } else if (auto *bar = qobject_cast<QMenuBar *>(w)) {
            // All menu titles share one background, the colour most of the whole bar shows.
            for (QAction *menu : bar->actions())
                add(menu->text(), w->foregroundRole(), backgroundOf(w));
        }
    }
    return texts;
}

// The four windows as the program makes them, the main window on a fake
// desktop, with its contrast window open.
struct Windows {
    Editor editor;
    TFormSplash splash;
    THelpForm help;
    TAboutBox about;

    Windows()
    {
        // The main window has to know the other windows before showAll triggers its commands,
        // since the usage command opens the help window given here.
        editor.window->setWindows(&splash, &help, &about);
        // These names become the prefixes in ShownText::where that everyTextReads searches for.
        // The contrast window is not named here, as it is looked up by the name it already has.
        splash.setObjectName(QStringLiteral("Splash"));
        editor.window->setObjectName(QStringLiteral("Main"));
        help.setObjectName(QStringLiteral("Help"));
        about.setObjectName(QStringLiteral("About"));
    }
    void showAll()
    {
        splash.showPainted();
        editor.window->show();
        // Triggering the actions opens the contrast and help windows through the program's own
        // commands rather than by a direct show().
        editor.window->findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
        editor.window->findChild<QAction *>(QStringLiteral("HlpUsage"))->trigger();
        about.show();
    }
    QWidget *contrast() const
    {
        // Null when the main window has no such child, so callers trigger checkContrastAction
        // first.
        return editor.window->findChild<QWidget *>(QStringLiteral("ContrastWindow"));
    }
};

// The widgets a form places itself, by name, with their places relative to
// the form and their font sizes.
struct FormShape {
    // The maps are keyed by object name, so that the shape of a form at one font can be matched
    // with its shape at another.
    QSize size;
    QMap<QString, QRect> places;
    QMap<QString, int> fonts;
};

// Controls in a layout are placed by it, not by the form: only their fonts
// are compared. Some controls take the size of their text, and letters set
// side by side their left edges too.
FormShape shapeOf(QWidget *container, const QStringList &sizeFree,
    const QStringList &byAdvance = {}, bool laidOut = false)
{
    FormShape shape;
    shape.size = container->size();
    // The search goes through all levels, and places are mapped to the container, so a control
    // nested in a panel is measured from the form's corner too.
    for (QWidget *w : container->findChildren<QWidget *>()) {
        // Names are the keys of the maps, so unnamed widgets cannot be matched, and names with qt_
        // belong to Qt's own inner widgets.
        if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // A focus frame follows the focused control, wherever that is.
        if (qobject_cast<QFocusFrame *>(w))
            continue;
        QRect place(w->mapTo(container, QPoint(0, 0)), w->size());
        // An empty QSize is -1 by -1, a fixed mark in place of the real size. It is scaled like
        // the rest when compared: at a scale of 2, -1 against -2 is a difference of 1, just inside
        // the tolerance there. A row with a larger scale would fail on it.
        if (sizeFree.contains(w->objectName()))
            place.setSize(QSize());
        // Only the top edge is kept. The zeros stay zero at any scale, so they match, and this
        // replaces what the size rule above left.
        if (byAdvance.contains(w->objectName()))
            place = QRect(0, place.y(), 0, 0);
        if (!laidOut)
            shape.places[w->objectName()] = place;
        // Widgets that merely inherit their font are left out: the attribute is set only where a
        // font was given to the widget itself.
        if (w->testAttribute(Qt::WA_SetFont))
            shape.fonts[w->objectName()] = w->font().pixelSize();
    }
    return shape;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The bound is inclusive, so a tolerance of 0 asks for equality.
bool near(int actual, double expected, double tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

} // namespace

// The tests change the font and palette of the whole application, which windows take up when they
// are made. A test therefore sets them before it builds its windows, and cleanup puts them back so
// that no row depends on the one before.
class TestLook : public QObject {
    Q_OBJECT

    QFont originalFont;
    QPalette originalPalette;

private slots:
    void initTestCase()
    {
        // This runs once, before the data functions too, so those can copy originalFont.
        setProgramVersion();
        originalFont = QApplication::font();
        originalPalette = QApplication::palette();
    }
    void cleanup()
    {
        // Qt Test calls this after each data row, also when a check failed and left the test
        // early.
        QApplication::setFont(originalFont);
        QApplication::setPalette(originalPalette);
    }

    void readableOnKeepsTheHueAtTheNearestPassingLightness_data()
    {
        QTest::addColumn<TColor>("wanted");
        QTest::addColumn<TColor>("background");
        const std::pair<const char *, TColor> backgrounds[] = {
            {"light", 0xEFEFEF}, {"white", 0xFFFFFF}, {"dark", 0x202022}, {"black", 0}};
        // Red, green and blue as TColor values, and the splash's and the
        // About box's letters.
        const TColor colors[] = {0x0000FF, 0x00FF00, 0xFF0000, 0, 0xFFFFFF, 0x8000FF, 0xFF8080,
            0xA0A000, 0x000080, 0x008080, 0x808000};
        // Each colour is paired with each background: 11 colours on 4 backgrounds make 44 rows.
        for (const auto &[name, background] : backgrounds) {
            for (const TColor color : colors) {
                QTest::addRow("%06X on %s", unsigned(color), name) << color << background;
            }
        }
    }
    void readableOnKeepsTheHueAtTheNearestPassingLightness()
    {
        QFETCH(TColor, wanted);
        QFETCH(TColor, background);
        const TColor shown = ReadableOn(wanted, background);
        QVERIFY(ContrastRatio(shown, background) >= AA);
        // A colour that already reads must come back untouched. Black on white, at 21:1, is such a
        // case, and the checks below do not apply to it.
        if (ContrastRatio(wanted, background) >= AA) {
            QCOMPARE(shown, wanted);
            return;
        }
        const QColor want = ToQColor(wanted);
        const QColor got = ToQColor(shown);
        // Grey, black and white have no hue, so it is compared only where both colours have one.
        // The 2 degrees allow for rounding to whole channel values.
        if (want.hslSaturation() > 0 && got.lightness() > 0 && got.lightness() < 255)
            QVERIFY2(std::abs(got.hslHue() - want.hslHue()) <= 2,
                qPrintable(
                    QStringLiteral("hue %1 became %2").arg(want.hslHue()).arg(got.hslHue())));
        // The next colour nearer the wanted lightness would not read.
        const int step = Lightness(shown) < Lightness(wanted) ? 1 : -1;
        // The step leads from the shown lightness back towards the wanted one. If a colour of
        // lightness 60 was raised to 140, the next to try is 139.
        int nearer = Lightness(shown) + step;
        // Neighbouring lightnesses can round to the same colour. They are passed over, since the
        // same colour would pass again and prove nothing.
        while (WithLightness(wanted, nearer) == shown)
            nearer += step;
        // If this colour passed as well, ReadableOn would have moved further from the wanted
        // colour than it needed to.
        QVERIFY(ContrastRatio(WithLightness(wanted, nearer), background) < AA);
    }

    void everyTextReads_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("afterStart");
        // The first two rows start in the palette under test. The other two start in the opposite
        // one, to catch colours worked out once and not renewed on a change.
        QTest::newRow("light") << lightPalette() << false;
        QTest::newRow("dark") << darkPalette() << false;
        QTest::newRow("dark, switched to while running") << darkPalette() << true;
        QTest::newRow("light, switched to while running") << lightPalette() << true;
    }
    void everyTextReads()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, afterStart);
        // For a switch, the windows are built in the other palette first: a row testing dark
        // starts light.
        QApplication::setPalette(
            afterStart ? (palette == darkPalette() ? lightPalette() : darkPalette()) : palette);
        Windows w;
        w.showAll();
        if (afterStart) {
            QApplication::setPalette(palette);
            // Lets the events posted by the palette change arrive before any colour is read.
            QCoreApplication::processEvents();
        }
        QList<ShownText> texts;
        QTabWidget *tabs = w.help.findChild<QTabWidget *>(QStringLiteral("TabbedNotebook"));
        // Only the current page's controls are visible, so the walk is repeated for each page.
        // Texts outside the pages are then listed more than once, which does no harm.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            texts << shownTexts(&w.help);
        }
        for (QWidget *window :
            {static_cast<QWidget *>(&w.splash), static_cast<QWidget *>(w.editor.window.get()),
                w.contrast(), static_cast<QWidget *>(&w.about)})
            texts << shownTexts(window);
        // Failures are gathered rather than stopping at the first, so one run names every text
        // that does not read.
        QStringList failing;
        for (const ShownText &text : texts) {
            const double ratio = ContrastRatio(text.foreground, text.background);
            if (ratio < AA)
                failing << QStringLiteral("%1: %2 on %3, %4:1")
                               .arg(text.where, QString::fromStdString(ValueText(text.foreground)),
                                   QString::fromStdString(ValueText(text.background)),
                                   QString::fromStdString(RatioText(ratio)));
        }
        QVERIFY2(failing.isEmpty(), qPrintable(failing.join('\n')));
        // The walk saw the texts of all five windows.
        for (const char *window : {"Splash/", "Main/", "ContrastWindow/", "Help/", "About/"}) {
            QVERIFY2(std::any_of(texts.begin(), texts.end(),
                         [&](const ShownText &t) { return t.where.startsWith(window); }),
                window);
        }
        // Without these lookups the ratio check would pass just as well if the walk had missed
        // these labels.
        for (const char *label : {"LabelRedSlide", "LblBGSum", "RBBGColor", "Label9"}) {
            QVERIFY2(std::any_of(texts.begin(), texts.end(),
                         [&](const ShownText &t) { return t.where.contains(label); }),
                label);
        }
        // The preview keeps the scheme's colours as they are.
        QCOMPARE(w.editor.background("ColorPanel"), 0x000000);
        QCOMPARE(w.editor.fontColor("LblText"), 0xFFFFFF);
        // With red in the low byte, 0x808000 is the colour #008080 in HTML, and 0xFFFF00 below is
        // #00FFFF.
        QCOMPARE(w.editor.fontColor("LblLink"), 0x808000);
        QCOMPARE(w.editor.fontColor("LblVLink"), 0xFFFF00);
        for (const char *sample : {"LblText", "LblLink", "LblVLink"})
            QCOMPARE(w.editor.background(sample), 0x000000);
    }

    // The channel labels stay red, green and blue.
    void channelLabelsKeepTheirHues_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << lightPalette();
        QTest::newRow("dark") << darkPalette();
    }
    void channelLabelsKeepTheirHues()
    {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        Editor e;
        const std::pair<const char *, int> labels[] = {
            {"LabelRedSlide", 0}, {"LabelGreenSlide", 120}, {"LabelBlueSlide", 240}};
        for (const auto &[name, hue] : labels) {
            const QColor shown = ToQColor(e.fontColor(name));
            // Only the lightness may differ: #FF8080 still has hue 0 and full saturation, so it
            // would pass as red.
            QVERIFY2(shown.hslHue() == hue && shown.hslSaturation() == 255, name);
            const double ratio = ContrastRatio(
                e.fontColor(name), paintedBackground(e.window->grab().toImage(), e.get(name)));
            // The ratio is logged for information and not checked here; everyTextReads does that.
            qInfo("%s: %s, %s:1", name, ValueText(e.fontColor(name)).c_str(),
                RatioText(ratio).c_str());
        }
    }

    // The design's black texts: black where it reads, else the palette's
    // own text colour rather than a grey that would look disabled.
    void plainBlackTextsTakeThePalettesTextWhereBlackFails_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<TColor>("expected");
        QTest::newRow("light") << lightPalette() << TColor(0);
        QTest::newRow("dark") << darkPalette()
                              << colorOf(darkPalette().color(QPalette::WindowText));
    }
    void plainBlackTextsTakeThePalettesTextWhereBlackFails()
    {
        QFETCH(QPalette, palette);
        QFETCH(TColor, expected);
        QApplication::setPalette(palette);
        Editor e;
        TAboutBox about;
        for (const char *name : {"RBBGColor", "BGLbl", "LblBGSum", "VLinkLbl", "LblVlinkSum"})
            QCOMPARE(e.fontColor(name), expected);
        for (const char *name : {"ProductName", "Version", "Label2"}) {
            QCOMPARE(WidgetColor(about.findChild<QWidget *>(name), QPalette::WindowText), expected);
        }
    }

    void fixedLayoutsScaleWithTheDesktopFont_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<double>("scale");
        QFont points = originalFont;
        QFont pixels = originalFont;
        points.setPointSizeF(16);
        // The design is for 9 points, so the scale is the font's size over 9: here about 1.78.
        QTest::newRow("16 pt") << points << 16.0 / 9.0;
        points.setPointSizeF(9);
        QTest::newRow("9 pt: as designed") << points << 1.0;
        points.setPointSizeF(7);
        // 7 over 9 would be 0.78, but the layouts stop at the design size.
        QTest::newRow("7 pt: never smaller") << points << 1.0;
        // Pixels at 96 dpi: 24 px are 18 pt.
        pixels.setPixelSize(24);
        QTest::newRow("24 px") << pixels << 2.0;
    }
    void fixedLayoutsScaleWithTheDesktopFont()
    {
        QFETCH(QFont, font);
        QFETCH(double, scale);
        // The expected scale of the pixel row holds only at 96 dpi, so another resolution stops
        // the test here instead of giving puzzling sizes below.
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
        const QStringList sampleLines = {"LblText", "LblLink", "LblVLink"};
        const QStringList letters = {
            "Label1", "Label4", "Label5", "Label6", "Label7", "Label8", "Label9"};
        // The letters and the version stand by the advances of the captions
        // before them.
        const QStringList afterCaptions = letters + QStringList {"Label2"};
        // The forms are built anew on each call, under the font set at that moment. Their order in
        // the list is the index used below: editor, splash, About box, help.
        const auto shapes = [&] {
            QList<FormShape> all;
            Editor e;
            all << shapeOf(e.get("ClientArea"), sampleLines);
            TFormSplash splash;
            all << shapeOf(&splash, {});
            TAboutBox about;
            all << shapeOf(
                &about, afterCaptions + QStringList {"ProductName", "Version"}, afterCaptions);
            THelpForm help;
            all << shapeOf(&help, {}, {}, true);
            return all;
        };
        // The design is measured at 9 points set here, so the desktop's own font has no say in it.
        QFont designFont = originalFont;
        designFont.setPointSizeF(9);
        QApplication::setFont(designFont);
        const QList<FormShape> design = shapes();
        QCOMPARE(design[0].size, QSize(412, 320));
        QCOMPARE(design[1].size, QSize(310, 113));
        QCOMPARE(design[2].size, QSize(298, 231));
        QCOMPARE(design[3].size, QSize(405, 238));

        QApplication::setFont(font);
        const QList<FormShape> scaled = shapes();
        // Places follow each edge rounded; nested ones may add a pixel.
        const double tolerance = scale == 1.0 ? 0.0 : 1.0;
        for (int form = 0; form < design.size(); ++form) {
            const FormShape &d = design[form];
            const FormShape &s = scaled[form];
            // The size must be the product rounded to a whole pixel. At 16 points a width of 412
            // gives 732.4, so 732 passes and 733 does not.
            QVERIFY(near(s.size.width(), d.size.width() * scale, 0.5));
            QVERIFY(near(s.size.height(), d.size.height() * scale, 0.5));
            // The design's names lead. A control missing from the scaled form gives an empty
            // place, which fails unless its design place is close to zero as well.
            for (auto it = d.places.begin(); it != d.places.end(); ++it) {
                const QRect was = it.value();
                const QRect now = s.places.value(it.key());
                const QString what = QStringLiteral("%1: %2 became %3, scale %4")
                                         .arg(it.key())
                                         .arg(rectText(was), rectText(now))
                                         .arg(scale);
                QVERIFY2(near(now.x(), was.x() * scale, tolerance) &&
                        near(now.y(), was.y() * scale, tolerance) &&
                        near(now.width(), was.width() * scale, tolerance) &&
                        near(now.height(), was.height() * scale, tolerance),
                    qPrintable(what));
            }
            for (auto it = d.fonts.begin(); it != d.fonts.end(); ++it) {
                const int now = s.fonts.value(it.key());
                // A label's font shrunk to fit its width lands where the
                // font's hinting lets it, a little either side.
                const double expected = it.value() * scale;
                // The larger of 1 pixel and 8 percent is allowed. For an expected 40 pixels that
                // is 3.2; below 12.5 pixels the 1 pixel counts. At scale 1 the font must be the
                // same.
                QVERIFY2(near(now, expected, scale == 1.0 ? 0.0 : std::max(1.0, 0.08 * expected)),
                    qPrintable(QStringLiteral("%1: font %2 px became %3 px")
                                   .arg(it.key())
                                   .arg(it.value())
                                   .arg(now)));
            }
        }
    }

    // Worked by hand: a 1000 x 800 area unless the row says otherwise, an
    // 8-pixel gap, the menu bar 25 pixels high under a 20-pixel title bar.
    void placeBeside_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("expected");
        const QRect area(0, 0, 1000, 800);
        // The right side comes first: 100 + 400 + 8 = 508, and 508 + 300 still fits in 1000. The
        // tops are level.
        QTest::newRow("right") << QSize(300, 200) << QRect(100, 100, 400, 300) << area
                               << QPoint(508, 100);
        // On the right the window would end at 990 + 8 + 300 = 1298, so it goes left, to 600 - 8 -
        // 300 = 292.
        QTest::newRow("left, no room on the right")
            << QSize(300, 200) << QRect(600, 100, 390, 300) << area << QPoint(292, 100);
        // Neither side has 600 pixels free, so it goes below, at 100 + 300 + 8 = 408, with the
        // left edges level.
        QTest::newRow("below, no room at either side")
            << QSize(600, 200) << QRect(100, 100, 700, 300) << area << QPoint(100, 408);
        // Below, it would end at 1008, past 800, so it goes above, at 500 - 8 - 200 = 292.
        QTest::newRow("above, room nowhere else")
            << QSize(600, 200) << QRect(100, 500, 700, 300) << area << QPoint(100, 292);
        // Level with the frame's top it would end at 900, so it is raised to 800 - 200 = 600.
        QTest::newRow("right, pulled up onto the screen")
            << QSize(300, 200) << QRect(100, 700, 400, 100) << area << QPoint(508, 600);
        // The window is pushed into the bottom right corner, at 800 - 720 = 80 and 600 - 440 =
        // 160. The menu bar ends above 45, so it stays uncovered.
        QTest::newRow("no room: over the window, least of it, clear of the menu bar")
            << QSize(720, 440) << QRect(0, 0, 736, 605) << QRect(0, 0, 800, 600) << QPoint(80, 160);
        // At 900 wide it cannot fit in 800, so its left edge goes to the area's, while 300 + 8 =
        // 308 leaves room for its height.
        QTest::newRow("wider than the screen: below, the title bar on it")
            << QSize(900, 250) << QRect(0, 0, 400, 300) << QRect(0, 0, 800, 600) << QPoint(0, 308);
        // The room is counted from the area's own edges: 1508 + 300 = 1808 is still inside its
        // right end at 2000.
        QTest::newRow("area not at the origin") << QSize(300, 200) << QRect(1100, 100, 400, 300)
                                                << QRect(1000, 0, 1000, 800) << QPoint(1508, 100);
    }
    void placeBeside()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, frame);
        QFETCH(QRect, area);
        QFETCH(QPoint, expected);
        const QRect menuBar(frame.left(), frame.top() + 20, frame.width(), 25);
        QCOMPARE(PlaceBeside(size, frame, menuBar, area), expected);
    }

    void secondaryWindowsOpenBesideTheMainWindow_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<double>("points");
        for (const char *where : {"top left", "centre", "right edge", "bottom right"}) {
            QTest::addRow("%s", where) << QString::fromLatin1(where) << 9.0;
            QTest::addRow("%s, 16 pt", where) << QString::fromLatin1(where) << 16.0;
        }
    }
    void secondaryWindowsOpenBesideTheMainWindow()
    {
        QFETCH(QString, where);
        QFETCH(double, points);
        QFont font = originalFont;
        font.setPointSizeF(points);
        QApplication::setFont(font);
        Windows w;
        QWidget *main = w.editor.window.get();
        main->show();
        // The frame's size, with the desktop's decorations, is read below, so the window has to be
        // on the screen first.
        QVERIFY(QTest::qWaitForWindowExposed(main));
        const QRect area = main->screen()->availableGeometry();
        const QSize size = main->frameGeometry().size();
        // The row "top left" matches no branch below and keeps this corner. In the others,
        // QRect::right() and bottom() are the last pixels inside, hence the added 1: for an area
        // ending at 999, a window 400 wide goes to 600.
        QPoint at = area.topLeft();
        if (where == "centre")
            at = area.center() - QPoint(size.width(), size.height()) / 2;
        else if (where == "right edge")
            at = QPoint(area.right() + 1 - size.width(), area.top() + 40);
        else if (where == "bottom right")
            at = area.bottomRight() + QPoint(1, 1) - QPoint(size.width(), size.height());
        main->move(at);
        QCoreApplication::processEvents();
        auto *menu = w.editor.get<QMenuBar>("MainMenu");

        for (const char *command : {"HlpUsage", "checkContrastAction"}) {
            // The second opening starts from a closed window that was moved to the corner, so a
            // place merely remembered would show.
            for (int opening = 0; opening < 2; ++opening) {
                // Taken afresh for each opening, since an earlier one may have moved the main
                // window.
                const QRect before = main->frameGeometry();
                main->findChild<QAction *>(QString::fromLatin1(command))->trigger();
                // Where neither side had room for the contrast window but
                // the screen has room for both, the main window moved to
                // make it, and is still all on the screen.
                const QRect frame = main->frameGeometry();
                if (frame != before)
                    QVERIFY(area.contains(frame) && area.contains(before));
                const QRect menuBar(menu->mapToGlobal(QPoint(0, 0)), menu->size());
                QVERIFY(frame.contains(menuBar));
                // The command is a plain char pointer. Through QByteArray the text is compared,
                // not the address.
                QWidget *window = command == QByteArray("HlpUsage")
                    ? static_cast<QWidget *>(&w.help)
                    : w.contrast();
                QVERIFY(window->isVisible());
                const QRect placed = window->frameGeometry();
                const QString what = QStringLiteral("%1 at %2 beside %3 in %4")
                                         .arg(QString::fromLatin1(command), rectText(placed),
                                             rectText(frame), rectText(area));
                // The menu bar must stay free in every case, even where there is no room beside
                // the main window.
                QVERIFY2(!placed.intersects(menuBar), qPrintable(what));
                QVERIFY2(area.contains(placed.topLeft()), qPrintable(what));
                // A window larger than the screen cannot be all on it.
                if (placed.width() <= area.width() && placed.height() <= area.height())
                    QVERIFY2(area.contains(placed), qPrintable(what));
                const int gap = 8;
                // Any one side with room for the window and the gap is enough. With the area
                // ending at 999 and the frame at 499, the right side has 500 - 8 = 492 pixels for
                // the window's width. If no side has room, overlapping the frame is allowed.
                const bool room = area.right() - frame.right() - gap >= placed.width() ||
                    frame.left() - area.left() - gap >= placed.width() ||
                    area.bottom() - frame.bottom() - gap >= placed.height() ||
                    frame.top() - area.top() - gap >= placed.height();
                if (room)
                    QVERIFY2(!placed.intersects(frame), qPrintable(what));
                window->close();
                // Moved away while closed, it opens beside the main window
                // again.
                window->move(area.topLeft());
            }
        }
    }

    // The preview paints its colours itself: each sample line looks as a
    // label of the same text, font and colours does, on every background, but
    // for the rounding of a blend.
    void sampleLinesLookAsLabels_data()
    {
        QTest::addColumn<QString>("scheme");
        // The schemes cover light on dark, dark on light, and in "mid" a text one step from its
        // background, where strong link colours stand beside it.
        QTest::newRow("design") << "BGCOLOR=#000000 TEXT=#FFFFFF LINK=#008080 VLINK=#00FFFF";
        QTest::newRow("light") << "BGCOLOR=#FFFFEE TEXT=#202020 LINK=#0000EE VLINK=#551A8B";
        QTest::newRow("mid") << "BGCOLOR=#808080 TEXT=#7F7F7F LINK=#FF0000 VLINK=#00FF00";
    }
    void sampleLinesLookAsLabels()
    {
        QFETCH(QString, scheme);
        Editor e;
        e.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(e.window.get()));
        e.paste(scheme);
        for (const char *name : {"LblText", "LblLink", "LblVLink"}) {
            auto *sample = e.get<QLabel>(name);
            // An ordinary label serves as the reference. It takes over everything that affects its
            // drawing, so any difference comes from how the preview paints.
            QLabel label(sample->text());
            label.setFont(sample->font());
            label.setAlignment(sample->alignment());
            label.setFixedSize(sample->size());
            label.setAutoFillBackground(true);
            QPalette palette = label.palette();
            // The colours come from what the fixture reports for the sample, not from the scheme's
            // text, so this compares the painting and not the parsing.
            palette.setColor(QPalette::Window, ToQColor(e.background(name)));
            palette.setColor(QPalette::WindowText, ToQColor(e.fontColor(name)));
            label.setPalette(palette);
            // Both images are brought to one format without alpha, so the pixels can be compared
            // channel by channel.
            const QImage drawn = sample->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QImage expected = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(drawn.size(), expected.size());
            // The largest difference in any channel of any pixel. A single stray pixel is enough
            // to fail, where an average would hide it.
            int worst = 0;
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const QRgb a = drawn.pixel(x, y);
                    const QRgb b = expected.pixel(x, y);
                    worst = std::max({worst, std::abs(qRed(a) - qRed(b)),
                        std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                }
            }
            QVERIFY2(
                worst <= 1, qPrintable(QStringLiteral("%1 differs by %2").arg(name).arg(worst)));
        }
    }
};

// Makes the QApplication that fonts, palettes and widgets need, and runs the private slots. The
// include after it brings in the meta-object code that a Q_OBJECT class in a .cpp file requires.
QTEST_MAIN(TestLook)
#include "tst_look.moc"
