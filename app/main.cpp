#include "HuedoraVersion.h"
#include "app/About.h"
#include "app/Help_frm.h"
#include "app/Splash.h"
#include "editor/main/Colr_frm.h"
#include "widgets/Steady.h"
#include "widgets/Translations.h"

#include <QApplication>
#include <QIcon>

#include <csignal>

using namespace huedora;

int main(int argc, char *argv[])
{
#ifdef SIGXFSZ
    // Past a file size limit (ulimit -f) a write then fails and is reported,
    // instead of the signal ending the program with its work unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    QApplication app(argc, argv);
    // Memory that stays flat however long the program runs (widgets/Steady.h).
    MakeSteady();
    QApplication::setApplicationName(QStringLiteral("Huedora"));
    QApplication::setApplicationVersion(QStringLiteral(HUEDORA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.huedora.Huedora"));
    // The splash is the main window: closing it, and only it, ends the run.
    QApplication::setQuitOnLastWindowClosed(false);

    TFormSplash FormSplash;
    FormSplash.showPainted();

    // After the splash's first paint, which shows no text to translate.
    const Translations translations;

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/huedora.svg")));
    TColor_Scan Color_Scan(nullptr, translations.words());
    THelpForm HelpForm;
    TAboutBox AboutBox;
    // A click on the splash while the windows were being built hands over.
    Color_Scan.setWindows(&FormSplash, &HelpForm, &AboutBox, FormSplash.handOverAsked());

    return QApplication::exec();
}
