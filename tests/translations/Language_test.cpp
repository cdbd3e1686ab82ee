#include "app/Language.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Form.h"

#include "live/LiveJson.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/PrintQString.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QLabel>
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
        const char *tieBreak;
    } cases[] = {{"de", "Abbrechen", "Datei nicht gefunden", "Stechfrage"},
                 {"nl", "Annuleren", "Bestand niet gevonden", "Schiftingsvraag"},
                 {"fr", "Annuler", "Fichier introuvable", "Question subsidiaire"}};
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
        // So does the marking page with the quiz, with the house word for a tie-break
        // and every blank the page fills.
        const QJsonObject mark = live::MarkPageTexts();
        EXPECT_EQ(mark[QStringLiteral("lang")].toString(), QLatin1String(c.choice));
        EXPECT_EQ(mark[QStringLiteral("joker")].toString(), QStringLiteral("Joker"));
        EXPECT_TRUE(
            mark[QStringLiteral("highest")].toString().startsWith(QString::fromUtf8(c.tieBreak)));
        const QJsonObject english = [] {
            InstallTranslations(QStringLiteral("en"));
            return live::MarkPageTexts();
        }();
        ASSERT_EQ(InstallTranslations(QString::fromLatin1(c.choice)), QLatin1String(c.choice));
        for (auto word = english.begin(); word != english.end(); ++word)
            for (const char *blank : {"%1", "%2", "%3"})
                EXPECT_EQ(mark[word.key()].toString().contains(QLatin1String(blank)),
                          word.value().toString().contains(QLatin1String(blank)))
                    << word.key().toStdString() << " " << blank;
    }
    // English is the source: every text as the code writes it.
    EXPECT_EQ(InstallTranslations(QStringLiteral("en")), QStringLiteral("en"));
    EXPECT_EQ(translated("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    EXPECT_EQ(translated("Failure", "File not found"), QStringLiteral("File not found"));
    EXPECT_EQ(live::MarkPageTexts()[QStringLiteral("replaceWith")].toString(),
              QStringLiteral("Replace %1 with %2?"));
}

} // namespace
} // namespace rankery::app

namespace rankery::app {
namespace {

class LanguageChoice : public test::WindowFixture
{
};

// The settings window keeps the choice for the next start and says so; the
// window itself goes on in the language it opened in.
TEST_F(LanguageChoice, IsSavedAfterTheOtherKeysAndTakesEffectAtTheNextStart)
{
    ui::frmOptions &window = form<ui::frmOptions>().load();
    window.show();
    auto *choice = window.findChild<QComboBox *>(QStringLiteral("cboLanguage"));
    auto *note = window.findChild<QLabel *>(QStringLiteral("lblLanguageNote"));
    ASSERT_NE(choice, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(choice->currentData().toString(), QString()) << "the desktop's, by default";
    EXPECT_FALSE(note->isVisible());

    choice->setCurrentIndex(choice->findData(QStringLiteral("de")));
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("From the next start"));
    window.cmdSave_Click();

    EXPECT_EQ(settings().Language, QStringLiteral("de"));
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_TRUE(saved.endsWith("RevealStyle=inplace\nLanguage=de\n")) << saved.toStdString();
    EXPECT_EQ(QCoreApplication::translate("Failure", "File not found"),
              QStringLiteral("File not found"))
        << "no translation is loaded before the next start";

    // The next start reads it before any window shows.
    EXPECT_EQ(ChosenLanguage(settings().Language), QStringLiteral("de"));
}

} // namespace
} // namespace rankery::app
