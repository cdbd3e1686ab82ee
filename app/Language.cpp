#include "app/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>
#include <iterator>

namespace rankery::app {

namespace {

bool isTranslated(const QString &code)
{
    return std::ranges::any_of(
        TranslatedLanguages, [&](const char *language) { return code == QLatin1String(language); });
}

// Only the desktop's first language counts: a fallback list such as
// LANGUAGE=en_GB:de names English first, and English it is.
QString desktopLanguage()
{
    const QStringList languages = QLocale::system().uiLanguages();
    if (languages.isEmpty())
        return QStringLiteral("en");
    const QString code = QLocale(languages.first()).name().section(QLatin1Char('_'), 0, 0);
    return isTranslated(code) ? code : QStringLiteral("en");
}

struct Translators
{
    QTranslator program;
    QTranslator qt;
};

Translators &translators()
{
    static Translators *held = new Translators; // kept past the application object
    return *held;
}

} // namespace

QString ChosenLanguage(const QString &choice)
{
    const QString code = choice.trimmed().toLower();
    if (code == QLatin1String("en") || isTranslated(code))
        return code;
    return desktopLanguage();
}

QString InstallTranslations(const QString &choice)
{
    const QString language = ChosenLanguage(choice);
    Translators &held = translators();
    QCoreApplication::removeTranslator(&held.program);
    QCoreApplication::removeTranslator(&held.qt);
    // Numbers follow a language chosen over the desktop's; the desktop's own
    // locale (its country, its "C") stays when the languages agree.
    if (language != desktopLanguage())
        QLocale::setDefault(QLocale(language));
    else
        QLocale::setDefault(QLocale::system());
    if (language == QLatin1String("en"))
        return language;
    if (held.program.load(QStringLiteral(":/i18n/rankery_") + language))
        QCoreApplication::installTranslator(&held.program);
    if (held.qt.load(QStringLiteral("qtbase_") + language,
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&held.qt);
    return language;
}

} // namespace rankery::app
