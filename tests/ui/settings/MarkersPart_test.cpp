// The settings window's markers: added by name, a new link (code and text)
// each time one is shown, removed only on Yes.
#include "ui/settings/MarkersPart.h"

#include "data/DBObject.h"
#include "data/MarkerDAO.h"
#include "support/MessageBox.h"

#include "tests/common/Named.h"
#include "tests/common/ProgramFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {

// Holds a markers part on the program fixture's own database, so that a test can compare what the
// window shows with what is stored.
class MarkersPartTest : public ProgramFixture
{
protected:
    // Takes the 32 hex digits from the end of the link shown. If the link has another form, or
    // there is none, the capture is empty, which the size check in the test reports.
    QString token() const
    {
        return QRegularExpression(QStringLiteral(":8765/mark#([0-9a-f]{32})$"))
            .match(part.LinkText())
            .captured(1);
    }
    QPushButton &button(const char *text) { return Named<QPushButton>(part, text); }

    // The port comes from a function, here fixed at 8765, the number that token() looks for in the
    // link.
    ui::MarkersPart part{connection(), [] { return quint16(8765); }};
};

TEST_F(MarkersPartTest, AddShowLinkAndRemoveReachTheDatabaseAtOnce)
{
    part.Load();
    EXPECT_TRUE(part.Names().isEmpty());
    // The spaces around the name are dropped before it is listed.
    Named<QLineEdit>(part, "Marker's name").setText(QStringLiteral("  Sam  "));
    button("Add").click();
    EXPECT_EQ(part.Names(), QStringList{"Sam"});
    // Kept now because the next link shown replaces this text.
    const QString first = token();
    ASSERT_EQ(first.size(), 32) << part.LinkText().toStdString();
    EXPECT_TRUE(part.HasCode());
    EXPECT_TRUE(data::MarkerDAO(connection()).FindByToken(first));

    // Every link shown is a new one; the one before stops working.
    button("Show link").click();
    const QString second = token();
    EXPECT_NE(second, first);
    EXPECT_FALSE(data::MarkerDAO(connection()).FindByToken(first));
    EXPECT_TRUE(data::MarkerDAO(connection()).FindByToken(second));

    messages.answerNext(support::MsgAnswer::No);
    button("Remove").click();
    // The only prompt so far: adding a marker and showing a new link asked nothing.
    EXPECT_EQ(messages.prompts(), QStringList{"Remove Sam? Sam's link stops working at once."});
    EXPECT_EQ(part.Names(), QStringList{"Sam"});
    messages.answerNext(support::MsgAnswer::Yes);
    button("Remove").click();
    EXPECT_TRUE(part.Names().isEmpty());
    // Removal ends the link still in force, the second one, and clears it from the window.
    EXPECT_FALSE(data::MarkerDAO(connection()).FindByToken(second));
    EXPECT_TRUE(part.LinkText().isEmpty());
}

} // namespace
} // namespace rankery::test
