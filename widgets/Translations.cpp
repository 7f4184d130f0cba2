#include "widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace huedora {

namespace {

// A translator of "<name>_<language>.qm" from the folder, as QTranslator
// matches the language's variants ("de-AT", then "de"); nothing when there
// is no such file.
bool install(
    QCoreApplication &app, const QLocale &language, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&app);
    if (translator->load(language, name, QStringLiteral("_"), folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void InstallTranslations(QCoreApplication &app)
{
    // The desktop's languages in the order the user put them. English, the
    // program's own, ends the search: "en:de" reads English.
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English || language.language() == QLocale::C)
            return;
        if (!install(app, language, QStringLiteral("huedora"), QStringLiteral(":/i18n")))
            continue;
        // Qt's own texts (the colour and file dialogs, the message boxes'
        // buttons) in the same language.
        install(app, language, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        return;
    }
}

} // namespace huedora
