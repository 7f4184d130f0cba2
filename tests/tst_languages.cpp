// Every window in each language Huedora ships: no text cut off by its
// control, no English text left where the translation has one, and no
// letter given to two items of one menu.
#include "app/About.h"
#include "app/Help_frm.h"
#include "core/science/rowtext.h"
#include "editor/boxes/EnterColorBox.h"
#include "editor/options/OptionsModel.h"
#include "editor/pick/ImageWindow.h"
#include "editor/pick/Magnifier.h"
#include "tests/EditorFixture.h"
#include "widgets/Translations.h"

#include <QXmlStreamReader>
#include <QtTest>
#include <QtWidgets>

using namespace huedora;

namespace {

// The English texts the language's .ts file translates into something else.
QSet<QString> translatedSources(const QString &language)
{
    // HUEDORA_TS_DIR is a string literal joined to the file name at compile time; for "de" the
    // file opened is huedora_de.ts.
    QFile ts(QStringLiteral(HUEDORA_TS_DIR "/huedora_%1.ts").arg(language));
    // This ends the whole run, since an empty set would let every later check for English text
    // pass.
    if (!ts.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ts.fileName()));
    QSet<QString> sources;
    QXmlStreamReader xml(&ts);
    // Kept across the loop: in a .ts message the source element comes before its translation, so
    // this still holds the matching English text when the translation is read.
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // An entry with no translated text yet is left out, so a window may show its English.
            // Sources of three characters or fewer are left out too: "About" counts, "Yes" would
            // not.
            const QString translation = xml.readElementText();
            // "OK", "AA": the same in every language.
            if (!translation.isEmpty() && translation != source && source.size() > 3)
                sources.insert(source);
        }
    }
    return sources;
}

// The text as it is drawn, for measuring its width. An "&" goes when some other character follows
// it: "&File" becomes "File", and "A && B" becomes "A & B", because the second "&" of the pair is
// followed by a space.
QString plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

// Each source text of the language's .ts file with its translation.
QMap<QString, QString> translationsOf(const QString &language)
{
    QFile ts(QStringLiteral(HUEDORA_TS_DIR "/huedora_%1.ts").arg(language));
    if (!ts.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ts.fileName()));
    QMap<QString, QString> messages;
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            messages.insert(source, xml.readElementText());
    }
    return messages;
}

// A translation as it reads: no accelerator marks, no word joiners.
QString asRead(QString text)
{
    return plain(text).remove(QChar(0x2060));
}

// Lines of code quoted in the help (CSS) keep their own punctuation.
bool isCode(const QString &line)
{
    return line.contains(QLatin1Char('{')) || line.trimmed().startsWith(QLatin1String("a:"));
}

// What keeps a tab from being read or clicked: a tab cut by the bar's end or
// by its own width, or one a click on it does not choose.
QStringList tabProblems(QTabBar *bar, int index)
{
    QStringList problems;
    const QString text = bar->tabText(index);
    const QRect tab = bar->tabRect(index);
    const QRect shown = QRect(bar->mapTo(bar->window(), QPoint(0, 0)), bar->size())
                            .intersected(bar->window()->rect());
    if (!QRect(QPoint(0, 0), shown.size()).contains(tab))
        problems << QStringLiteral("tab \"%1\" at %2..%3 is cut by its bar, %4 px wide")
                        .arg(text)
                        .arg(tab.left())
                        .arg(tab.right())
                        .arg(shown.width());
    if (bar->fontMetrics().horizontalAdvance(plain(text).replace(QStringLiteral("&&"), "&")) >
        tab.width())
        problems << QStringLiteral("tab \"%1\" cuts its text").arg(text);
    return problems;
}

QStringList tabBarProblems(QTabBar *bar)
{
    QStringList problems;
    const int wasCurrent = bar->currentIndex();
    for (int i = 0; i < bar->count(); ++i) {
        // A tab out of view is brought into it by the scroll buttons, as a
        // user would; the bar has them only where the screen is too narrow.
        const QList<QToolButton *> arrows = bar->findChildren<QToolButton *>();
        for (int press = 0; press < 10 && !bar->rect().contains(bar->tabRect(i)); ++press) {
            QToolButton *arrow = arrows.value(bar->tabRect(i).left() < 0 ? 0 : 1);
            if (!arrow || !arrow->isVisible())
                break;
            arrow->click();
        }
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        if (bar->currentIndex() != i)
            problems << QStringLiteral("a click does not choose tab \"%1\"").arg(bar->tabText(i));
        problems << tabProblems(bar, i);
    }
    if (bar->usesScrollButtons()) {
        const QRect area = bar->window()->screen()->availableGeometry();
        if (bar->window()->width() < area.width())
            problems << QStringLiteral("the tabs scroll in a window narrower than the screen");
    } else if (bar->count() > 0 && bar->tabRect(bar->count() - 1).right() >= bar->width()) {
        problems << QStringLiteral("the tabs do not all show at once");
    }
    bar->setCurrentIndex(wasCurrent);
    return problems;
}

// Labels on one line of one window are written in one size: a caption
// shrunk to fit its place stands out from the rest of its line.
QStringList labelFontProblems(QWidget *window)
{
    QStringList problems;
    QList<QLabel *> labels;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->isVisibleTo(window) && !label->text().isEmpty() && label->pixmap().isNull() &&
            label->testAttribute(Qt::WA_SetFont))
            labels << label;
    }
    for (const QLabel *a : labels) {
        const QRect ra(a->mapTo(window, QPoint(0, 0)), a->size());
        for (const QLabel *b : labels) {
            const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
            const bool oneLine = a->parentWidget() == b->parentWidget() &&
                ra.center().y() >= rb.top() && ra.center().y() <= rb.bottom();
            if (a != b && oneLine && a->font().pixelSize() != b->font().pixelSize())
                problems << QStringLiteral("%1 \"%2\" is %3 px beside %4 \"%5\" at %6 px")
                                .arg(a->objectName(), a->text())
                                .arg(a->font().pixelSize())
                                .arg(b->objectName(), b->text())
                                .arg(b->font().pixelSize());
        }
        // A caption's text ends before what stands after it on its line.
        for (const QLabel *b : labels) {
            const QRect rb(b->mapTo(window, QPoint(0, 0)), b->size());
            const int end = ra.left() + a->contentsMargins().left() +
                a->fontMetrics().horizontalAdvance(plain(a->text()));
            const bool after = a->parentWidget() == b->parentWidget() &&
                ra.center().y() >= rb.top() && ra.center().y() <= rb.bottom() &&
                rb.left() > ra.left() && !(a->alignment() & Qt::AlignRight);
            if (a != b && after && end > rb.left())
                problems << QStringLiteral("%1 \"%2\" runs into %3 \"%4\"")
                                .arg(a->objectName(), a->text(), b->objectName(), b->text());
        }
    }
    return problems;
}

// The image window, open on a small image, the text being picked so that
// its magnifier offers the text's colour.
ImageWindow *openImageWindow(Editor &e, const QTemporaryDir &folder)
{
    const QString path = folder.filePath(QStringLiteral("known.png"));
    QImage image(64, 32, QImage::Format_RGB32);
    image.fill(QColor(0x1A, 0x2B, 0x3C));
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    e.click("RBText");
    e.desktop->fileAnswers = {path};
    e.window->findChild<QAction *>(QStringLiteral("pickImageAction"))->trigger();
    auto *window = e.window->findChild<ImageWindow *>(QStringLiteral("ImageWindow"));
    if (!window || !window->isVisible())
        qFatal("no image window");
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the image window is not active");
    return window;
}

// What a reader finds wrong with one window.
struct Walk {
    // A reference, so the set has to outlive the Walk.
    const QSet<QString> &english;
    // Gathered over all the windows instead of failing at once, so that one run names every
    // problem it finds.
    QStringList problems;

    // A text is reported when it equals a whole source, "&" included, so it must be passed as the
    // widget holds it and not through plain().
    void notEnglish(const QWidget *widget, const QString &what, const QString &text)
    {
        if (english.contains(text))
            problems << QStringLiteral("%1 %2 is in English: \"%3\"")
                            .arg(widget->objectName(), what, text);
    }

    void label(const QLabel *label)
    {
        const QString text = label->text();
        if (text.isEmpty() || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
            return;
        notEnglish(label, QStringLiteral("text"), text);
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        // A wrapping label is cut when its lines need more height than it has, a single line when
        // it is wider than the contents rectangle. One pixel is forgiven: in a room of 100 a text
        // of 101 passes and one of 102 is reported.
        const bool cut = label->wordWrap()
            ? label->heightForWidth(label->width()) > label->height()
            : metrics.horizontalAdvance(plain(text)) > room.width() + 1;
        if (cut)
            problems << QStringLiteral("%1 cuts \"%2\" (%3 px wide)")
                            .arg(label->objectName(), text)
                            .arg(room.width());
    }

    // The room the style leaves the text inside the control, against the
    // text's width: the style's minimum widths say nothing about cutting.
    void button(const QAbstractButton *button)
    {
        notEnglish(button, QStringLiteral("text"), button->text());
        if (button->text().isEmpty())
            return;
        auto *tool = qobject_cast<const QToolButton *>(button);
        // Such a button draws no text that could be cut, but its text has already been checked for
        // English above.
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        // Radio buttons and check boxes lose width to their indicator, so the style is asked for
        // their own contents rectangle. Other buttons, tool buttons among them, are measured as
        // push buttons.
        const QStyle::SubElement contents = qobject_cast<const QRadioButton *>(button)
            ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                                                      : QStyle::SE_PushButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        int need = button->fontMetrics().horizontalAdvance(plain(button->text()));
        // The icon shares the contents rectangle with the text. A text of 60 pixels beside an icon
        // of 16 needs 80, so a room of 79 is reported.
        if (!button->icon().isNull() && qobject_cast<const QPushButton *>(button))
            need += button->iconSize().width() + 4;
        if (need > room)
            problems << QStringLiteral("%1 cuts \"%2\" (%3 px of text in %4)")
                            .arg(button->objectName(), button->text())
                            .arg(need)
                            .arg(room);
    }

    // The items of a menu, each with a letter of its own, so that a key
    // picks one item and not the first of several.
    void actions(const QWidget *owner, const QList<QAction *> &actions)
    {
        // Local to this call, so a submenu starts afresh and may use a letter that its parent menu
        // uses.
        QMap<QChar, QString> letters;
        for (const QAction *action : actions) {
            if (action->isSeparator())
                continue;
            const QRegularExpressionMatch letter =
                QRegularExpression(QStringLiteral("&([^&])")).match(action->text());
            if (letter.hasMatch()) {
                // Case is ignored: "&Save" and "Re&set" both claim 's'.
                const QChar key = letter.captured(1).at(0).toLower();
                if (letters.contains(key))
                    problems << QStringLiteral("%1 gives '%2' to \"%3\" and \"%4\"")
                                    .arg(owner->objectName(), key, letters.value(key),
                                        action->text());
                // This replaces an earlier entry, so a third item with the same letter is reported
                // against the second.
                letters.insert(key, action->text());
            }
            notEnglish(owner, QStringLiteral("menu item"), action->text());
            notEnglish(owner, QStringLiteral("hint of ") + action->objectName(), action->toolTip());
            // The parameter hides the method of the same name, hence the "this->".
            if (action->menu())
                this->actions(action->menu(), action->menu()->actions());
        }
    }

    // The magnifier paints its texts: each translated, each within it.
    void magnifier(const Magnifier *magnifier)
    {
        const QFontMetrics metrics(magnifier->font());
        QFont bold = magnifier->font();
        bold.setBold(true);
        const QFontMetrics boldMetrics(bold);
        for (const QString &text : magnifier->texts()) {
            notEnglish(magnifier, QStringLiteral("text"), text);
            if (boldMetrics.horizontalAdvance(text) > magnifier->wantedSize().width())
                problems << QStringLiteral("the magnifier cuts \"%1\"").arg(text);
        }
    }

    void window(QWidget *window)
    {
        notEnglish(window, QStringLiteral("title"), window->windowTitle());
        // Descendants at any depth are visited. The pages of a tab widget that are not in front
        // are hidden and get skipped, so a caller has to bring each page forward and walk again.
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            if (!widget->isVisibleTo(window))
                continue;
            notEnglish(widget, QStringLiteral("hint"), widget->toolTip());
            notEnglish(widget, QStringLiteral("description"), widget->accessibleDescription());
            notEnglish(widget, QStringLiteral("name"), widget->accessibleName());
            if (auto *l = qobject_cast<QLabel *>(widget))
                label(l);
            else if (auto *b = qobject_cast<QAbstractButton *>(widget))
                button(b);
            else if (auto *page = qobject_cast<QTextEdit *>(widget))
                notEnglish(page, QStringLiteral("page"), page->toPlainText());
            else if (auto *plainPage = qobject_cast<QPlainTextEdit *>(widget))
                notEnglish(plainPage, QStringLiteral("page"), plainPage->toPlainText());
            else if (auto *bar = qobject_cast<QMenuBar *>(widget))
                actions(bar, bar->actions());
        }
    }
};

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // The sliders in HSL and OKLCH: captions, names, hints and the
    // descriptions that say where the scheme passes, in each language, and
    // every caption whole.
    void sliderSpacesAreTranslatedAndUncut_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("space");
        for (const char *language : {"de", "fr", "es", "ja"}) {
            for (const char *space : {"HSL", "OKLCH"})
                QTest::addRow("%s %s", language, space)
                    << QString::fromLatin1(language) << QString::fromLatin1(space);
        }
    }
    void sliderSpacesAreTranslatedAndUncut()
    {
        QFETCH(QString, language);
        QFETCH(QString, space);
        Translations translations({language});
        QCOMPARE(translations.language(), language);
        Editor e({}, translations.words());
        e.window->show();
        // A scheme that passes along part of each slider.
        e.paste(QStringLiteral("BGCOLOR=#3060A0 TEXT=#202020 LINK=#1A0DAB VLINK=#551A8B"));
        e.window->findChild<QAction *>(QStringLiteral("Sliders") + space)->trigger();
        QApplication::processEvents();
        Walk walk {translatedSources(language), {}};
        walk.window(e.window.get());
        walk.problems.removeDuplicates();
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(QLatin1Char('\n'))));
        for (const char *slider : {"ScrollRed", "ScrollGreen", "ScrollBlue"}) {
            const QString description = e.get(slider)->accessibleDescription();
            QVERIFY2(description.contains(QStringLiteral("AA")), qPrintable(description));
        }
    }

    void everyWindowIsTranslatedAndUncut_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"de", "fr", "es", "ja"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyWindowIsTranslatedAndUncut()
    {
        QFETCH(QString, language);
        // The desktop's first language with a translation; a region is
        // matched by its language.
        Translations translations({QStringLiteral("xx-YY"), language + QStringLiteral("-ZZ")});
        QCOMPARE(translations.language(), language);
        const QSet<QString> english = translatedSources(language);
        QVERIFY(english.size() > 100);

        Editor e({}, translations.words());
        e.window->show();
        // Rows that fail, so that their Fix buttons show.
        e.paste(QStringLiteral("BGCOLOR=#808080 TEXT=#909090 LINK=#707070 VLINK=#A0A0A0"));
        e.window->findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
        auto *contrast = e.window->findChild<QWidget *>(QStringLiteral("ContrastWindow"));
        QVERIFY(contrast && contrast->isVisible());
        THelpForm help;
        help.show();
        TAboutBox about;
        about.show();
        EnterColorBox enter(e.window.get());
        enter.show();
        QApplication::processEvents();

        QTemporaryDir images;
        ImageWindow *image = openImageWindow(e, images);

        Walk walk {english, {}};
        for (QWidget *window :
            {static_cast<QWidget *>(e.window.get()), contrast, static_cast<QWidget *>(&about),
                static_cast<QWidget *>(&enter), static_cast<QWidget *>(image)})
            walk.window(window);
        walk.actions(image, image->actions());
        // Both of what a click takes, said in the magnifier.
        for (const bool text : {false, true}) {
            e.window->findChild<OptionsModel *>()->setPickTextColor(text);
            walk.magnifier(image->magnifier());
        }
        auto *tabs = help.findChild<QTabWidget *>();
        QVERIFY(tabs);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            walk.notEnglish(tabs, QStringLiteral("tab"), tabs->tabText(page));
            walk.window(&help);
        }
        walk.problems.removeDuplicates();
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(QLatin1Char('\n'))));
    }

    // Every tab whole and reachable by a click, label fonts the size of the
    // labels beside them, and a contrast window that fits a laptop's
    // screen: in each language, at the design's font and at 16 pt. With
    // HUEDORA_GRAB_DIR set, each window's picture is saved there to look at.
    void everyWindowFitsItsTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("points");
        for (const char *language : {"en", "de", "fr", "es", "ja"}) {
            QTest::newRow(language) << QString::fromLatin1(language) << 0.0;
            QTest::addRow("%s, 16 pt", language) << QString::fromLatin1(language) << 16.0;
        }
    }
    void everyWindowFitsItsTexts()
    {
        QFETCH(QString, language);
        QFETCH(double, points);
        const QFont original = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(original); });
        if (points > 0) {
            QFont font = original;
            font.setPointSizeF(points);
            QApplication::setFont(font);
        }
        QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);
        Translations translations({language});
        Editor e;
        e.window->show();
        e.paste(QStringLiteral("BGCOLOR=#808080 TEXT=#909090 LINK=#707070 VLINK=#A0A0A0"));
        e.window->findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
        auto *contrast = e.window->findChild<QWidget *>(QStringLiteral("ContrastWindow"));
        QVERIFY(contrast && contrast->isVisible());
        THelpForm help;
        help.show();
        TAboutBox about;
        about.show();
        EnterColorBox enter(e.window.get());
        enter.show();
        QTemporaryDir images;
        ImageWindow *image = openImageWindow(e, images);
        QApplication::processEvents();
        const QList<QWidget *> windows = {
            e.window.get(), contrast, &help, &about, &enter, image, image->magnifier()};

        QStringList problems;
        // The help opens on its introduction, and shows all of its tab.
        auto *notebook = help.findChild<QTabWidget *>(QStringLiteral("TabbedNotebook"));
        QCOMPARE(notebook->currentIndex(), 4);
        problems << tabProblems(notebook->tabBar(), 4);
        for (QWidget *window : windows) {
            for (QTabBar *bar : window->findChildren<QTabBar *>())
                problems << tabBarProblems(bar);
            // Every tool shows, none in the overflow's menu.
            for (QToolBar *bar : window->findChildren<QToolBar *>()) {
                for (QAction *tool : bar->actions()) {
                    if (!bar->widgetForAction(tool)->isVisible())
                        problems << QStringLiteral("%1 hides \"%2\"")
                                        .arg(bar->objectName(), tool->text());
                }
            }
            problems << labelFontProblems(window);
        }
        // At 96 dpi in every language, a 1366 x 768 screen with a panel holds
        // it; at a larger font it is never taller than the screen, and scrolls.
        const int limit = points > 0 ? contrast->screen()->availableGeometry().height() : 700;
        if (contrast->height() > limit)
            problems << QStringLiteral("the contrast window is %1 px tall").arg(contrast->height());

        const QString folder = qEnvironmentVariable("HUEDORA_GRAB_DIR");
        if (!folder.isEmpty()) {
            const QString tag = QString::fromLatin1(QTest::currentDataTag())
                                    .remove(QLatin1Char(','))
                                    .replace(QLatin1Char(' '), QLatin1Char('_'));
            for (QWidget *window : windows) {
                const QString name = window->objectName().isEmpty()
                    ? QString::fromLatin1(window->metaObject()->className()).section(':', -1)
                    : window->objectName();
                window->grab().save(QStringLiteral("%1/%2_%3.png").arg(folder, name, tag));
            }
        }
        problems.removeDuplicates();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // F1 in the contrast window: the help on the main form's page, scrolled
    // to the section on the contrast window and Fix All, in each language;
    // F1 in the main window then shows the page last chosen.
    void f1InTheContrastWindowOpensItsSectionOfTheHelp_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *language : {"en", "de", "fr", "es", "ja"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void f1InTheContrastWindowOpensItsSectionOfTheHelp()
    {
        QFETCH(QString, language);
        Translations translations({language});
        Editor e;
        THelpForm help;
        e.window->setWindows(nullptr, &help, nullptr);
        e.window->show();
        e.window->findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
        auto *contrast = e.window->findChild<QWidget *>(QStringLiteral("ContrastWindow"));
        QApplication::setActiveWindow(contrast);
        QVERIFY(QTest::qWaitForWindowActive(contrast));
        QTest::keyClick(contrast, Qt::Key_F1);
        QVERIFY(help.isVisible());
        auto *tabs = help.findChild<QTabWidget *>(QStringLiteral("TabbedNotebook"));
        QCOMPARE(tabs->currentWidget()->objectName(), QStringLiteral("TabMain"));
        auto *memo = help.findChild<QPlainTextEdit *>(QStringLiteral("MemoMain"));
        QApplication::processEvents();
        const QTextBlock top = memo->cursorForPosition(QPoint(1, 1)).block();
        QVERIFY(top.blockNumber() > 0);
        // The heading names the window, and the section under it its Fix
        // All, as the window does.
        QString section;
        for (QTextBlock b = top.next(); b.isValid() && !b.text().isEmpty(); b = b.next())
            section += b.text();
        QVERIFY2(top.text().contains(contrast->windowTitle(), Qt::CaseInsensitive),
            qPrintable(top.text()));
        const QString fixAll = QCoreApplication::translate("huedora::ContrastWindow", "Fix All");
        QVERIFY2(section.contains(fixAll), qPrintable(section));
        if (language == QLatin1String("en"))
            QCOMPARE(top.text(), QStringLiteral("Contrast Window:"));
        // It opened clear of the main window's menu bar.
        auto *menu = e.window->findChild<QMenuBar *>(QStringLiteral("MainMenu"));
        QVERIFY(
            !help.frameGeometry().intersects(QRect(menu->mapToGlobal(QPoint(0, 0)), menu->size())));

        tabs->setCurrentIndex(2);
        e.window->findChild<QAction *>(QStringLiteral("HlpUsage"))->trigger();
        QCOMPARE(tabs->currentIndex(), 2);
    }

    // The words of the W3C's authorized WCAG translation and of the KDE and
    // GNOME glossaries, each where its source term stands.
    void glossaryTermsAreUsed_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("term");
        // Sources that begin so: the help's pages are long.
        const QString help = QStringLiteral("Screen Items:");
        const QString levels =
            QStringLiteral("normal text: %1 %2, %3 %4; large text: %1 %5, %3 %6");
        const struct {
            const char *language;
            QString source;
            const char *term;
        } rows[] = {
            {"de", help, "Kontrastverhältnis"},
            {"de", QStringLiteral("passes"), "erfüllt"},
            {"de", QStringLiteral("fails"), "nicht erfüllt"},
            {"de", levels, "großer Text"},
            {"de", QStringLiteral("&Hint Balloons"), "Kurzinfo"},
            {"de", QStringLiteral("Copy Scheme"), "Farbschema"},
            {"de", QStringLiteral("Bye! Bye!"), "Auf Wiedersehen"},
            {"fr", help, "rapport de contraste"},
            {"fr", levels, "texte de grande taille"},
            {"fr", QStringLiteral("passes"), "conforme"},
            {"fr", QStringLiteral("&Hint Balloons"), "Infobulles"},
            {"fr", QStringLiteral("&Save Settings"), "paramètres"},
            {"es", help, "relación de contraste"},
            {"es", levels, "texto grande"},
            {"es", QStringLiteral("Fix"), "Corregir"},
            {"es", QStringLiteral("Fix All"), "Corregir todo"},
            {"es", QStringLiteral("&Save Settings"), "configuración"},
            {"ja", help, "コントラスト比"},
            {"ja", levels, "大きな文字"},
            {"ja", QStringLiteral("passes"), "適合"},
            {"ja", QStringLiteral("fails"), "不適合"},
            {"ja", QStringLiteral("U&ndo"), "元に戻す(&U)"},
        };
        for (const auto &row : rows) {
            QTest::addRow("%s: %s", row.language, qPrintable(row.source.section('\n', 0, 0)))
                << QString::fromLatin1(row.language) << row.source << QString::fromUtf8(row.term);
        }
    }
    void glossaryTermsAreUsed()
    {
        QFETCH(QString, language);
        QFETCH(QString, source);
        QFETCH(QString, term);
        const QMap<QString, QString> messages = translationsOf(language);
        QStringList found;
        for (auto it = messages.begin(); it != messages.end(); ++it) {
            if (it.key() == source || (source.endsWith(':') && it.key().startsWith(source)))
                found << it.value();
        }
        QCOMPARE(found.size(), 1);
        QVERIFY2(asRead(found.front()).contains(asRead(term)), qPrintable(found.front()));
    }

    // One word for one thing: the words the glossary terms replace appear
    // nowhere, nor the casual register.
    void replacedWordsAreGone_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("pattern");
        const std::pair<const char *, const char *> rows[] = {{"de", "(?<!Farb)Schema"},
            {"de", "verfehl"}, {"de", "Hinweisblase"}, {"de", "Tschüss"}, {"fr", "grand texte"},
            {"fr", "réglage"}, {"fr", "[Bb]ulles d"}, {"es", "[Aa]rregl"}, {"es", "ajuste"},
            {"ja", "(?<!適)合格"}, {"ja", "大きなテキスト"}, {"ja", "の？"}};
        for (const auto &[language, pattern] : rows)
            QTest::addRow("%s: %s", language, pattern)
                << QString::fromLatin1(language) << QString::fromUtf8(pattern);
    }
    void replacedWordsAreGone()
    {
        QFETCH(QString, language);
        QFETCH(QString, pattern);
        const QRegularExpression word(pattern);
        QVERIFY(word.isValid());
        QStringList uses;
        const QMap<QString, QString> messages = translationsOf(language);
        for (const QString &translation : messages) {
            if (asRead(translation).contains(word))
                uses << translation.left(80);
        }
        QVERIFY2(uses.isEmpty(), qPrintable(uses.join('\n')));
    }

    // French sets a narrow no-break space before ; ! ? and a no-break space
    // before : and inside « »; Japanese writes its colons full-width. Ratios
    // (4,5:1) and the CSS the help quotes keep theirs.
    void punctuationFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("wrong");
        QTest::newRow("fr: ; ! ? without a narrow no-break space")
            << "fr" << QStringLiteral("[^\\x{202F}][;!?]");
        QTest::newRow("fr: : without a no-break space")
            << "fr" << QStringLiteral("(?<![\\d%][\\d])[^\\x{00A0}\\d]:");
        QTest::newRow("fr: « » without no-break spaces")
            << "fr" << QStringLiteral("«[^\\x{00A0}]|[^\\x{00A0}]»");
        QTest::newRow("ja: a colon after Japanese text")
            << "ja" << QStringLiteral("[^\\x{0000}-\\x{007F}）)]\\s*:|\\):|%\\d:");
    }
    void punctuationFollowsTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, wrong);
        const QRegularExpression mark(wrong);
        QVERIFY(mark.isValid());
        QStringList lines;
        const QMap<QString, QString> messages = translationsOf(language);
        for (const QString &translation : messages) {
            for (const QString &line : translation.split('\n')) {
                if (!isCode(line) && line.contains(mark))
                    lines << line.left(100);
            }
        }
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    }

    // English comes first where the desktop asks for it first, and no
    // translation is left installed once the object goes.
    void englishEndsTheSearch()
    {
        {
            // The search has to stop at "en-GB" with an empty language, leaving the German behind
            // it unused.
            Translations translations({QStringLiteral("en-GB"), QStringLiteral("de-DE")});
            QVERIFY(translations.language().isEmpty());
            QCOMPARE(QCoreApplication::translate("TAboutBox", "About"), QStringLiteral("About"));
        }
        {
            Translations translations({QStringLiteral("de-DE")});
            QVERIFY(QCoreApplication::translate("TAboutBox", "About") != QStringLiteral("About"));
        }
        // The block above has ended and destroyed its object, so German text here would mean a
        // translator stayed installed.
        QCOMPARE(QCoreApplication::translate("TAboutBox", "About"), QStringLiteral("About"));
    }

    // Core's sentences come in the language too, with its decimal comma,
    // and in English again once the translation goes.
    void coreSentencesSpeakTheLanguage()
    {
        {
            Translations translations({QStringLiteral("de-DE")});
            const Words &german = translations.words();
            QCOMPARE(QString::fromStdString(ShownRatio(german, 4.5)), QStringLiteral("4,50:1"));
            QCOMPARE(QString::fromStdString(
                         RowNeed(german, ContrastRow::TextOnBackground, TargetLevel::LevelAA)),
                QStringLiteral("4,5:1 für normalen Text (AA)"));
            // The window builds its sentences in the words it is given.
            Editor e({}, german);
            e.window->findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
            QVERIFY(e.window->findChild<QLabel *>(QStringLiteral("Sentence0"))
                        ->text()
                        .contains(QStringLiteral("21,00:1")));
        }
        const Translations english({QStringLiteral("en-GB")});
        QCOMPARE(
            QString::fromStdString(ShownRatio(english.words(), 4.5)), QStringLiteral("4.50:1"));
        QCOMPARE(QString::fromStdString(
                     RowNeed(english.words(), ContrastRow::TextOnBackground, TargetLevel::LevelAA)),
            QStringLiteral("4.5:1 for normal text (AA)"));
    }

    // English has plural forms of its own for the texts with a count, and
    // the file that holds them has every such text the translations have.
    void englishCountsInTheSingularToo()
    {
        const Translations english({QStringLiteral("en-US")});
        const char *source =
            "%n colours found, but not as a scheme or one colour. Copy one of them.";
        QCOMPARE(QCoreApplication::translate("huedora::TColor_Scan", source, nullptr, 1),
            QStringLiteral(
                "1 colour found, but not as a scheme or one colour. Copy it on its own."));
        QCOMPARE(QCoreApplication::translate("huedora::TColor_Scan", source, nullptr, 3),
            QStringLiteral(
                "3 colours found, but not as a scheme or one colour. Copy one of them."));
        const auto counted = [](const QString &path) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(path));
            QSet<QString> sources;
            QXmlStreamReader xml(&file);
            bool numerus = false;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("message"))
                    numerus =
                        xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                else if (xml.isStartElement() && xml.name() == QLatin1String("source") && numerus)
                    sources << xml.readElementText();
            }
            return sources;
        };
        const QSet<QString> plural =
            counted(QStringLiteral(HUEDORA_TS_DIR "/plurals/huedora_en.ts"));
        QVERIFY(!plural.isEmpty());
        QCOMPARE(plural, counted(QStringLiteral(HUEDORA_TS_DIR "/huedora_de.ts")));
    }
};

// The macro makes a QApplication before the test object, which the widgets need.
QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
