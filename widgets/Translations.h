#pragma once

#include "core/words.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QTranslator;

namespace huedora {

// The program's translation and Qt's own (its dialogs and message box
// buttons) for the first of the languages it has one for, installed while
// this lives. The languages are the desktop's, in the user's order, as
// QLocale::system().uiLanguages() gives them from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG. English, the program's own, ends the search: "en:de"
// reads English. Core's sentences take its words (words()) where they are
// built.
class Translations {
public:
    explicit Translations(const QStringList &languages = QLocale::system().uiLanguages());
    ~Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The language whose translation is installed ("de"), or empty.
    const QString &language() const { return m_language; }
    // What builds core's sentences in that language, with its numbers.
    const Words &words() const { return m_words; }

private:
    bool install(const QLocale &language, const QString &name, const QString &folder);

    std::vector<std::unique_ptr<QTranslator>> m_translators;
    QString m_language;
    Words m_words;
};

} // namespace huedora
