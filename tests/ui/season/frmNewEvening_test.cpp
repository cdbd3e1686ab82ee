// The New Evening window: what the host unticks goes, and a failure is told.

#include "ui/season/frmNewEvening.h"
#include "ui/widgets/Form.h"

#include "tests/common/WindowFixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace rankery::test {
namespace {

// Runs the real window against a database holding one round, one team and one result, then checks
// the rows left, the archive files and the messages shown.
class NewEveningWindowTest : public WindowFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only leaves that function; this check ends the set-up
        // here too.
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        settings().QuizTitle = QStringLiteral("Friday Quiz");
        followSettings();
        const data::Round round = AddRound(QStringLiteral("Music"));
        AddResult(round.RoundID, AddTeam(QStringLiteral("Owls")).TeamID, 7);
    }

    // Opens the window, unticks what is given and presses Start; gives the
    // archive the window reports.
    QString startWith(bool keepTeams, bool keepRounds)
    {
        ui::frmNewEvening &window = form<ui::frmNewEvening>().load();
        // Must be set before exec(), which blocks until the window closes; the steps run while it
        // is open. Both boxes start ticked, so one click unticks.
        OnModal([&](QWidget *) {
            EXPECT_TRUE(window.lblWhat->text().contains(QStringLiteral("Friday Quiz")));
            EXPECT_TRUE(window.chkKeepTeams->isChecked());
            EXPECT_TRUE(window.chkKeepRounds->isChecked());
            if (!keepTeams)
                window.chkKeepTeams->click();
            if (!keepRounds)
                window.chkKeepRounds->click();
            window.cmdStart->click();
            // When the start fails the window stays open, and without this exec() would not
            // return.
            if (window.isVisible())
                window.reject();
        });
        window.exec();
        return window.ArchivePath();
    }

    // Reads rounds, teams and results from the database file, in that order: "1,1,1" after SetUp.
    QString counts()
    {
        return QueryOn(databasePath(),
                       QStringLiteral("SELECT (SELECT count(*) FROM Rounds)||','||(SELECT count(*) "
                                      "FROM Teams)||','||(SELECT count(*) FROM Results)"));
    }

    QStringList archives() const
    {
        // Hidden files are listed too, so a leftover one would upset the count.
        return QDir(folder.file(QStringLiteral("Evenings"))).entryList(QDir::Files | QDir::Hidden);
    }
};

TEST_F(NewEveningWindowTest, StartsTheNewEveningWithoutWhatWasUnticked)
{
    // Only the teams are unticked: the round stays, and the result goes with its team, giving
    // "1,0,0".
    const QString archive = startWith(false, true);
    EXPECT_EQ(counts(), QStringLiteral("1,0,0"));
    ASSERT_EQ(archives().size(), 1);
    EXPECT_EQ(archive, folder.file(QStringLiteral("Evenings/") + archives().front()));
    EXPECT_TRUE(archives().front().endsWith(QStringLiteral(" Friday Quiz.MDB")));
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts().front().contains(archives().front()));
}

TEST_F(NewEveningWindowTest, AnArchiveThatFailsIsToldAndChangesNothing)
{
    // A plain file takes the name of the archive folder, so no archive can be written there.
    QFile blocker(folder.file(QStringLiteral("Evenings")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Both boxes are unticked, so any clearing despite the failure would show in the counts.
    EXPECT_TRUE(startWith(false, false).isEmpty());
    EXPECT_EQ(counts(), QStringLiteral("1,1,1"));
    ASSERT_EQ(messages.prompts().size(), 1);
    EXPECT_TRUE(messages.prompts().front().startsWith(
        QStringLiteral("No new evening was started, and this evening is as it was.")));
}

} // namespace
} // namespace rankery::test
