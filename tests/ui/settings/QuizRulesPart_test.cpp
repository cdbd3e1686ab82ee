/*
 * Checks the settings part that holds the quiz's title and rules. Its values leave by two routes:
 * Collect gives the title, the count to hide and the look of the board as edits, while ApplyTo
 * writes the ranking and half points into a Settings object. The tests load values, read both
 * routes back, type bad counts, and count the signal that tells the preview to redraw.
 */
#include "ui/settings/QuizRulesPart.h"
#include "ui/settings/SettingEdits.h"

#include "support/Settings.h"
#include "support/SettingsTable.h"

#include "tests/common/Named.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

using test::Named;

// Collects into new edits and writes them as "Key=value" in their order, so that one comparison
// covers keys, values and order.
QStringList Lines(const QuizRulesPart &part)
{
    SettingEdits edits;
    part.Collect(edits);
    QStringList lines;
    for (const SettingEdits::Edit &edit : edits.Values())
        lines << QString::fromLatin1(edit.setting->key) + u'=' + edit.value;
    return lines;
}

TEST(QuizRulesPart, ShowsTheRulesAndGivesThemBack)
{
    const struct Case
    {
        const char *name;
        const char *ranking;
        qint32 halfPoints;
        const char *pageOrder;
        const char *boardFit;
        const char *revealStyle;
        // What ApplyTo gives back, which differs from the loaded text when the letter case does:
        // "Standard" returns as "standard".
        const char *rankingShown;
    } cases[] = {
        {"defaults", "dense", 0, "top", "set", "inplace", "dense"},
        {"each other choice", "standard", 1, "bottom", "fit", "spotlight", "standard"},
        {"the ranking in another letter case", "Standard", 0, "top", "set", "inplace", "standard"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        support::Settings values = support::DefaultSettings();
        // The ampersand has to survive the trip: Qt takes it as a shortcut mark in labels and
        // buttons, but a line edit keeps it as text.
        values.QuizTitle = QStringLiteral("Crown & Anchor");
        values.HideLast = 3;
        values.Ranking = QString::fromLatin1(c.ranking);
        values.HalfPoints = c.halfPoints;
        values.PageOrder = QString::fromLatin1(c.pageOrder);
        values.BoardFit = QString::fromLatin1(c.boardFit);
        values.RevealStyle = QString::fromLatin1(c.revealStyle);
        QuizRulesPart part;
        part.Load(values);

        EXPECT_EQ(part.title(), "Quiz");
        EXPECT_EQ(part.HalfPointsTicked(), c.halfPoints == 1);
        // Starts apart from the loaded values, so a match on the ranking shows what the part
        // wrote.
        support::Settings saved;
        part.ApplyTo(saved);
        EXPECT_EQ(saved.HalfPoints, c.halfPoints);
        EXPECT_EQ(saved.Ranking, c.rankingShown);
        // The list is exact, so it also shows that Ranking and HalfPoints are not among the edits;
        // they were read through ApplyTo above.
        EXPECT_EQ(Lines(part), QStringList({"QuizTitle=Crown & Anchor", "HideLast=3",
                                            QStringLiteral("PageOrder=") + c.pageOrder,
                                            QStringLiteral("BoardFit=") + c.boardFit,
                                            QStringLiteral("RevealStyle=") + c.revealStyle}));
    }
}

TEST(QuizRulesPart, ACountToHideThatIsNoNumberKeepsItsSettingAndOneOutOfRangeIsNamed)
{
    QuizRulesPart part;
    part.Load(support::DefaultSettings());
    QLineEdit &hide = Named<QLineEdit>(part, "Hide the last N places:");
    hide.setText(QStringLiteral("some"));
    // Text that is no number drops the key from the edits, so a save leaves the stored count
    // alone.
    EXPECT_FALSE(Lines(part).join(u' ').contains("HideLast"));

    // A number, but below the lowest value allowed, 0. It is reported with its box and not left
    // out.
    hide.setText(QStringLiteral("-1"));
    SettingEdits edits;
    part.Collect(edits);
    EXPECT_EQ(edits.Bad(), &hide);
    // The upper limit is not part of the check; a failure prints the whole message.
    EXPECT_TRUE(edits.Problem().startsWith("Hide the last N places must be a number from 0 to"))
        << edits.Problem().toStdString();
}

// Only what the board shows differently redraws the preview.
TEST(QuizRulesPart, SaysWhenTheBoardsLookChanges)
{
    QuizRulesPart part;
    part.Load(support::DefaultSettings());
    // Attached after Load, so signals raised while the controls are filled do not count.
    QSignalSpy changed(&part, &QuizRulesPart::Changed);
    Named<QLineEdit>(part, "Title:").setText(QStringLiteral("Friday"));
    Named<QCheckBox>(part, "Allow half points").setChecked(true);
    // The title and the half points rule leave the preview as it is.
    EXPECT_EQ(changed.count(), 0);
    Named<QLineEdit>(part, "Hide the last N places:").setText(QStringLiteral("2"));
    Named<QComboBox>(part, "Text size:").setCurrentIndex(1);
    // One signal for the count and one for the text size. setText replaces the whole text at once,
    // so it counts as a single change.
    EXPECT_EQ(changed.count(), 2);
}

} // namespace
} // namespace rankery::ui
