#include "widgets/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace huedora {

namespace {

std::string translate(const char *context, const char *source)
{
    return QCoreApplication::translate(context, source).toStdString();
}

} // namespace

Translations::Translations(const QStringList &languages)
{
    for (const QString &name : languages) {
        const QLocale language(name);
        // English, the program's own, ends the search, and so does "C"; a
        // language Qt does not know is passed over.
        if (language.language() == QLocale::English || name == QLatin1String("C") ||
            name == QLatin1String("POSIX"))
            break;
        if (language.language() == QLocale::C)
            continue;
        if (!install(language, QStringLiteral("huedora"), QStringLiteral(":/i18n")))
            continue;
        m_language = QLocale::languageToCode(language.language());
        // Qt's own texts (the colour and file dialogs, the message boxes'
        // buttons) in the same language, where Debian's qt6-translations-l10n
        // has put them.
        install(
            language, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        // The sentences core builds, in the same language and its numbers.
        const QString point = language.decimalPoint();
        m_words = {translate,
            point.size() == 1 && point.at(0).unicode() < 0x80
                ? static_cast<char>(point.at(0).unicode())
                : '.'};
        return;
    }
    // English, whose texts are the sources' own but for their plural forms.
    install(QLocale(QLocale::English), QStringLiteral("huedora"), QStringLiteral(":/i18n"));
}

Translations::~Translations()
{
    for (const auto &translator : m_translators)
        QCoreApplication::removeTranslator(translator.get());
}

// A translator of "<name>_<language>.qm" from the folder, as QTranslator
// matches the language's variants ("de-AT", then "de").
bool Translations::install(const QLocale &language, const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_translators.push_back(std::move(translator));
    return true;
}

} // namespace huedora
