// Every window in each language Huedora ships: no text cut off by its
// control, no English text left where the translation has one, and no
// letter given to two items of one menu.
#include "app/About.h"
#include "app/Help_frm.h"
#include "core/science/rowtext.h"
#include "editor/EnterColorBox.h"
#include "tests/EditorFixture.h"
#include "widgets/Translations.h"

#include <QtTest>
#include <QtWidgets>

using namespace huedora;

namespace {

// The English texts the language's .ts file translates into something else.
QSet<QString> translatedSources(const QString &language)
{
    QFile ts(QStringLiteral(HUEDORA_TS_DIR "/huedora_%1.ts").arg(language));
    if (!ts.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(ts.fileName()));
    QSet<QString> sources;
    QXmlStreamReader xml(&ts);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            // "OK", "AA": the same in every language.
            if (!translation.isEmpty() && translation != source && source.size() > 3)
                sources.insert(source);
        }
    }
    return sources;
}

QString plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

// What a reader finds wrong with one window.
struct Walk {
    const QSet<QString> &english;
    QStringList problems;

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
        if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QStyle::SubElement contents = qobject_cast<const QRadioButton *>(button)
            ? QStyle::SE_RadioButtonContents
            : qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                                                      : QStyle::SE_PushButtonContents;
        const int room = button->style()->subElementRect(contents, &option, button).width();
        int need = button->fontMetrics().horizontalAdvance(plain(button->text()));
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
        QMap<QChar, QString> letters;
        for (const QAction *action : actions) {
            if (action->isSeparator())
                continue;
            const QRegularExpressionMatch letter =
                QRegularExpression(QStringLiteral("&([^&])")).match(action->text());
            if (letter.hasMatch()) {
                const QChar key = letter.captured(1).at(0).toLower();
                if (letters.contains(key))
                    problems << QStringLiteral("%1 gives '%2' to \"%3\" and \"%4\"")
                                    .arg(owner->objectName(), key, letters.value(key),
                                        action->text());
                letters.insert(key, action->text());
            }
            notEnglish(owner, QStringLiteral("menu item"), action->text());
            notEnglish(owner, QStringLiteral("hint of ") + action->objectName(), action->toolTip());
            if (action->menu())
                this->actions(action->menu(), action->menu()->actions());
        }
    }

    void window(QWidget *window)
    {
        notEnglish(window, QStringLiteral("title"), window->windowTitle());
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

        Editor e;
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

        Walk walk {english, {}};
        for (QWidget *window : {static_cast<QWidget *>(e.window.get()), contrast,
                 static_cast<QWidget *>(&about), static_cast<QWidget *>(&enter)})
            walk.window(window);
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

    void shots_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<double>("points");
        for (const char *language : {"en", "de", "fr", "es", "ja"}) {
            QTest::newRow(language) << QString::fromLatin1(language) << 0.0;
            QTest::addRow("%s 16", language) << QString::fromLatin1(language) << 16.0;
        }
    }
    void shots()
    {
        QFETCH(QString, language);
        QFETCH(double, points);
        const QFont original = QApplication::font();
        if (points > 0) {
            QFont f = original;
            f.setPointSizeF(points);
            QApplication::setFont(f);
        }
        Translations translations({language});
        Editor e;
        e.window->show();
        e.paste(QStringLiteral("BGCOLOR=#808080 TEXT=#909090 LINK=#707070 VLINK=#A0A0A0"));
        e.window->findChild<QAction *>(QStringLiteral("checkContrastAction"))->trigger();
        auto *contrast = e.window->findChild<QWidget *>(QStringLiteral("ContrastWindow"));
        THelpForm help;
        help.show();
        TAboutBox about;
        about.show();
        QApplication::processEvents();
        const QString dir = qEnvironmentVariable("HUEDORA_GRAB_DIR");
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
        help.grab().save(dir + "/help_" + tag + ".png");
        about.grab().save(dir + "/about_" + tag + ".png");
        contrast->grab().save(dir + "/contrast_" + tag + ".png");
        e.window->grab().save(dir + "/main_" + tag + ".png");
        qInfo("%s: contrast %dx%d help %dx%d about %dx%d screen %dx%d", qPrintable(tag), contrast->width(), contrast->height(),
            help.width(), help.height(), about.width(), about.height(), contrast->screen()->availableGeometry().width(), contrast->screen()->availableGeometry().height());
        QApplication::setFont(original);
    }

    // English comes first where the desktop asks for it first, and no
    // translation is left installed once the object goes.
    void englishEndsTheSearch()
    {
        {
            Translations translations({QStringLiteral("en-GB"), QStringLiteral("de-DE")});
            QVERIFY(translations.language().isEmpty());
            QCOMPARE(QCoreApplication::translate("TAboutBox", "About"), QStringLiteral("About"));
        }
        {
            Translations translations({QStringLiteral("de-DE")});
            QVERIFY(QCoreApplication::translate("TAboutBox", "About") != QStringLiteral("About"));
        }
        QCOMPARE(QCoreApplication::translate("TAboutBox", "About"), QStringLiteral("About"));
    }

    // Core's sentences come in the language too, with its decimal comma,
    // and in English again once the translation goes.
    void coreSentencesSpeakTheLanguage()
    {
        {
            Translations translations({QStringLiteral("de-DE")});
            QCOMPARE(QString::fromStdString(ShownRatio(4.5)), QStringLiteral("4,50:1"));
            QCOMPARE(QString::fromStdString(
                         RowNeed(ContrastRow::TextOnBackground, TargetLevel::LevelAA)),
                QStringLiteral("4,5:1 für normalen Text (AA)"));
        }
        QCOMPARE(QString::fromStdString(ShownRatio(4.5)), QStringLiteral("4.50:1"));
        QCOMPARE(
            QString::fromStdString(RowNeed(ContrastRow::TextOnBackground, TargetLevel::LevelAA)),
            QStringLiteral("4.5:1 for normal text (AA)"));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
