#include "About.h"
#include "Colr_frm.h"
#include "FakeDesktop.h"
#include "Help_frm.h"
#include "Splash.h"
#include "WidgetColors.h"

#include <QtTest>
#include <QtWidgets>

using namespace huedora;

class TestApp : public QObject {
    Q_OBJECT

    QTemporaryDir config;

private slots:
    void initTestCase()
    {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }

    void splashAnimationSteps()
    {
        TFormSplash splash;
        auto *version = splash.findChild<QLabel *>("LblVersion");
        QCOMPARE(splash.color(), 0);
        QCOMPARE(WidgetColor(version, QPalette::WindowText), 0);
        const TColor first[] = {0x080CF0, 0x1019E0, 0x1826D0, 0x2033C0};
        for (TColor expected : first) {
            splash.TmrColorTimer();
            QCOMPARE(splash.color(), expected);
            QCOMPARE(WidgetColor(version, QPalette::WindowText), expected);
        }
        // The 32nd step passes $FFFFFF: back to black, and the cycle restarts.
        for (int step = 5; step < 32; ++step) {
            splash.TmrColorTimer();
            QVERIFY(splash.color() > 0 && splash.color() <= 0xFFFFFF);
        }
        splash.TmrColorTimer();
        QCOMPARE(splash.color(), 0);
        QCOMPARE(WidgetColor(version, QPalette::WindowText), 0);
        splash.TmrColorTimer();
        QCOMPARE(splash.color(), 0x080CF0);
    }

    void splashTimerTicksEvery100ms()
    {
        TFormSplash splash;
        splash.show();
        auto *timer = splash.findChild<QTimer *>("TmrColor");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 100);
        QTRY_COMPARE(splash.color(), 0x080CF0);
        splash.hide();
        QVERIFY(!timer->isActive());
    }

    void splashShowsAtOnceCentredAndOnTop()
    {
        TFormSplash splash;
        splash.showPainted();
        QVERIFY(splash.isVisible());
        QCOMPARE(splash.size(), QSize(310, 113));
        QVERIFY(splash.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!splash.findChild<QLabel *>("ProgramIcon")->pixmap().isNull());
        const QRect screen = splash.screen()->availableGeometry();
        QVERIFY(qAbs(splash.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(splash.geometry().center().y() - screen.center().y()) <= 1);
    }

    void handOverShowsTheEditorOnce()
    {
        TFormSplash splash;
        splash.showPainted();
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        editor.setWindows(&splash, nullptr, nullptr);
        auto *timer = editor.findChild<QTimer *>("TmrSplash");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 5000);
        QVERIFY(timer->isSingleShot());
        QVERIFY(splash.isVisible());
        QVERIFY(!editor.isVisible());
        timer->start(0);
        QTRY_VERIFY(editor.isVisible());
        QVERIFY(!splash.isVisible());
        QVERIFY(!splash.findChild<QTimer *>("TmrColor")->isActive());
        QVERIFY(!timer->isActive());
        // Shown again later by hand, the splash stays: nothing hands over twice.
        splash.show();
        QTest::qWait(50);
        QVERIFY(splash.isVisible());
    }

    void helpOpensOnIntroductionThenKeepsThePage()
    {
        THelpForm help;
        auto *tabs = help.findChild<QTabWidget *>("TabbedNotebook");
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions,
            QStringList({"Main Form", "Custom Colors", "Cut && Paste", "About", "Introduction"}));
        QCOMPARE(help.windowTitle(), "HelpForm");
        help.show();
        QCOMPARE(tabs->currentIndex(), 4);
        for (const char *memo : {"MemoMain", "MemoCsutom", "MemoCnP", "MemoAbout", "MemoIntro"}) {
            auto *box = help.findChild<QPlainTextEdit *>(memo);
            QVERIFY2(box && box->isReadOnly() && !box->toPlainText().isEmpty(), memo);
        }
        QVERIFY(help.findChild<QPlainTextEdit *>("MemoIntro")
                    ->toPlainText()
                    .startsWith("\nWelcome to Color Huedora 1.3 for Windows 3.1"));
        tabs->setCurrentIndex(2);
        help.close();
        QVERIFY(!help.isVisible());
        help.show();
        QCOMPARE(tabs->currentIndex(), 2);
    }

    void aboutBoxOkHides()
    {
        TAboutBox about;
        QCOMPARE(about.windowTitle(), "About");
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        auto *ok = about.findChild<QPushButton *>("OKButton");
        QVERIFY(ok->hasFocus());
        QVERIFY(ok->isDefault());
        QCOMPARE(about.findChild<QLabel *>("Label2")->text(), "1.3 for Windows 3.1");
        QVERIFY(!about.findChild<QLabel *>("ProgramIcon")->pixmap().isNull());
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!about.isVisible());
        about.show();
        QVERIFY(about.isVisible());
    }

    void helpAndAboutCommandsShowTheirWindows()
    {
        TColor_Scan editor(std::make_unique<FakeDesktop>());
        THelpForm help;
        TAboutBox about;
        editor.setWindows(nullptr, &help, &about);
        editor.show();
        editor.findChild<QAction *>("HlpUsage")->trigger();
        QVERIFY(help.isVisible());
        help.hide();
        QTest::mouseClick(editor.findChild<QToolButton *>("SBHelp"), Qt::LeftButton);
        QVERIFY(help.isVisible());
        QVERIFY(!about.isVisible());
        editor.findChild<QAction *>("HlpAbout")->trigger();
        QVERIFY(editor.isVisible() && help.isVisible() && about.isVisible());
        help.close();
        about.close();
        QVERIFY(editor.isVisible());
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
