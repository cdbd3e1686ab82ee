#include "app/Language.h"

#include "live/LiveJson.h"

#include "tests/ui/PrintQString.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QLocale>

#include <gtest/gtest.h>

namespace rankery::app {
namespace {

// Each test leaves the program in English, as the other tests expect it.
class Language : public ::testing::Test
{
protected:
    void TearDown() override
    {
        InstallTranslations(QStringLiteral("en"));
        QLocale::setDefault(QLocale::system());
    }
};

QString translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

TEST_F(Language, AChosenLanguageHoldsOverTheDesktops)
{
    const struct
    {
        const char *choice;
        const char *language;
    } cases[] = {{"de", "de"}, {"NL", "nl"}, {" fr ", "fr"}, {"en", "en"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        EXPECT_EQ(ChosenLanguage(QString::fromLatin1(c.choice)), QLatin1String(c.language));
    }
    // A language without a translation is the desktop's, as an empty choice.
    EXPECT_EQ(ChosenLanguage(QStringLiteral("sv")), ChosenLanguage(QString()));
}

// Rankery's own texts and Qt's standard buttons speak the same language,
// and numbers follow it.
TEST_F(Language, LoadsTheProgramsAndQtsTexts)
{
    const struct
    {
        const char *choice;
        const char *cancel;
        const char *notFound;
    } cases[] = {{"de", "Abbrechen", "Datei nicht gefunden"},
                 {"nl", "Annuleren", "Bestand niet gevonden"},
                 {"fr", "Annuler", "Fichier introuvable"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.choice);
        ASSERT_EQ(InstallTranslations(QString::fromLatin1(c.choice)), QLatin1String(c.choice));
        EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancel));
        EXPECT_EQ(translated("Failure", "File not found"), QString::fromUtf8(c.notFound));
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
        // The live page gets its words with the board, and the Joker keeps its name.
        const QJsonObject page = live::PageTexts();
        EXPECT_EQ(page[QStringLiteral("lang")].toString(), QLatin1String(c.choice));
        EXPECT_EQ(page[QStringLiteral("joker")].toString(), QStringLiteral("Joker"));
        EXPECT_NE(page[QStringLiteral("find")].toString(), QStringLiteral("Find my team"));
    }
    // English is the source: every text as the code writes it.
    EXPECT_EQ(InstallTranslations(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(translated("Failure", "File not found"), QStringLiteral("File not found"));
}

} // namespace
} // namespace rankery::app
