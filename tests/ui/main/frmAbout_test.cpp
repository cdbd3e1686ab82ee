/*
 * Checks what the about window shows, its size and how it closes. Each test loads the form through
 * the fixture, and the form serves both as the about window and as the splash, told apart by
 * whether cmdClose is visible.
 */
#include "ui/main/frmAbout.h"
#include "ui/widgets/Form.h"
#include "ui/widgets/Pictures.h"
#include "ui/widgets/Screen.h"

#include "support/Version.h"

#include "tests/common/WindowFixture.h"
#include "tests/ui/PrintQString.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace rankery::test {
namespace {
using ui::frmAbout;

class AboutWindowTest : public WindowFixture
{
};

TEST_F(AboutWindowTest, NamesTheProgramItsVersionAndCopyright)
{
    frmAbout &about = form<frmAbout>().load();
    EXPECT_EQ(about.lblProductName->text(), QStringLiteral("Rankery"));
    EXPECT_EQ(
        about.lblVersion->text(),
        QStringLiteral("%1.%2.%3").arg(version::Major).arg(version::Minor).arg(version::Revision));
    EXPECT_EQ(about.lblCopyRight->text(), QString::fromUtf8(version::LegalCopyright));
    EXPECT_FALSE(about.lblCopyRight->text().isEmpty());
    EXPECT_EQ(about.cmdClose->text(), QStringLiteral("Close"));
    ASSERT_FALSE(about.imgIcon->pixmap().isNull());
    EXPECT_EQ(about.imgIcon->pixmap().size(), ui::Picture(QStringLiteral("Program")).size());
}

// The host learns where the database, the settings and the Joker picture
// are: beside the program, or in their own data folder for an installed copy.
TEST_F(AboutWindowTest, SaysWhereTheDataIs)
{
    // Set before the form is loaded, so that the folder is there when the label gets its text.
    programFolder = QStringLiteral("/home/quizmaster/.local/share/Rankery/");
    frmAbout &about = form<frmAbout>().load();
    QString shown = about.lblDataFolder->text();
    // U+200B is the zero-width space, which lets a long path wrap without showing. Removing it
    // leaves the text as the eye reads it.
    shown.remove(QChar(0x200B));
    EXPECT_EQ(shown, QStringLiteral("Your data is in\n/home/quizmaster/.local/share/Rankery/"));
    // The window has not been shown, so isVisible() would be false here. isVisibleTo asks whether
    // the label would appear along with its window.
    EXPECT_TRUE(about.lblDataFolder->isVisibleTo(&about));
    EXPECT_TRUE(about.rect().contains(about.lblDataFolder->geometry()));
    EXPECT_FALSE(about.lblDataFolder->geometry().intersects(about.cmdClose->geometry()));
    programFolder.clear();
}

TEST_F(AboutWindowTest, IsABorderlessWindowOfItsDesignSize)
{
    frmAbout &about = form<frmAbout>().load();
    EXPECT_TRUE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about.size(), QSize(ui::Px(5190), ui::Px(3375)));
    EXPECT_EQ(about.cmdClose->geometry(), ui::PxRect(4140, 2205, 960, 375));
}

TEST_F(AboutWindowTest, CloseUnloadsTheWindow)
{
    frmAbout &about = form<frmAbout>().load();
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::mouseClick(about.cmdClose, Qt::LeftButton);
    EXPECT_FALSE(form<frmAbout>().isLoaded());
}

TEST_F(AboutWindowTest, EscapeClosesTheAboutWindowButNotTheSplash)
{
    frmAbout &splash = form<frmAbout>().load();
    // Hiding the button is all that makes this the splash. Escape must then leave the window
    // loaded and visible.
    splash.cmdClose->setVisible(false);
    splash.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
    QTest::keyClick(&splash, Qt::Key_Escape);
    // Fatal, because the lines below go on using the splash reference, which needs the form to be
    // loaded.
    ASSERT_TRUE(form<frmAbout>().isLoaded());
    EXPECT_TRUE(splash.isVisible());

    // Same window and same key as before, so the button's visibility alone decides whether Escape
    // unloads it.
    splash.cmdClose->setVisible(true);
    QTest::keyClick(&splash, Qt::Key_Escape);
    EXPECT_FALSE(form<frmAbout>().isLoaded());
}

} // namespace
} // namespace rankery::test
