#pragma once

class QCoreApplication;

namespace huedora {

// Installs the program's translation and Qt's own (its dialogs and message
// box buttons) for the desktop's language, as QLocale::system().uiLanguages()
// gives it from LANGUAGE, LC_ALL, LC_MESSAGES and LANG. English needs none:
// the program's texts are English.
void InstallTranslations(QCoreApplication &app);

} // namespace huedora
