/*
 * Checks the preview of the board in the settings window. Draw takes a full set of values and
 * produces an image of the primary screen's size, which the part then shows scaled down to a
 * chosen width. Values that cannot be used go to KeepLastGood instead, which changes the note and
 * leaves the image. A separate note warns when a line colour would resemble a place's colour in
 * greyscale.
 */
#include "ui/settings/BoardPreview.h"
#include "ui/settings/PreviewPart.h"

#include "support/Settings.h"

#include "tests/common/WindowFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

class PreviewPartTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        // The sample's Joker line needs the Joker picture, as the board does.
        ASSERT_TRUE(QFile::copy(QStringLiteral(RANKERY_PROGRAM_DIR "/JOKER.BMP"),
                                folder.file(QStringLiteral("JOKER.BMP"))));
    }
};

TEST_F(PreviewPartTest, DrawsWithTheValuesGivenAndLeavesTheSettingsInUse)
{
    PreviewPart part(services());
    // A copy taken before drawing, to show afterwards that the preview's values did not reach the
    // settings in use.
    const support::Settings inUse = settings();
    support::Settings values = inUse;
    // Green sits in the middle byte, so it reads the same whether red or blue comes first.
    values.BackGround = 0x00FF00;
    values.FontSize.clear(); // drawn at the default size
    values.DebugMode = QStringLiteral("1");
    part.Draw(values);

    // The note is printed on failure because it is the part's own text about the drawing.
    ASSERT_FALSE(part.Image().isNull()) << part.Note().toStdString();
    EXPECT_EQ(part.Image().size(), QGuiApplication::primaryScreen()->geometry().size());
    EXPECT_EQ(part.Image().pixelColor(1, 1), QColor(0, 255, 0)); // the board's colour
    EXPECT_EQ(part.Note(), QStringLiteral("Drawn as the board draws it, on a screen of %1 x %2 "
                                          "pixels.")
                               .arg(part.Image().width())
                               .arg(part.Image().height()));
    EXPECT_TRUE(settings() == inUse);
    EXPECT_TRUE(messages.boxes().empty());

    // A value that cannot be stored keeps the last good picture.
    const QImage good = part.Image();
    part.KeepLastGood(QStringLiteral("Width must be a number from 1 to 1000"));
    // QImage compares by content, so this holds even if the part made a new but equal image.
    EXPECT_EQ(part.Image(), good);
    EXPECT_EQ(part.Note(),
              "Width must be a number from 1 to 1000: the preview shows the last good values.");
}

TEST_F(PreviewPartTest, KeepsTheScreensProportionsAtAnyWidth)
{
    PreviewPart part(services());
    part.Draw(settings());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    for (const int width : {PreviewPart::FullWidth, PreviewPart::NarrowestWidth}) {
        SCOPED_TRACE(width);
        part.SetWidth(width);
        // Multiplying first keeps the integer division exact enough: 400 wide on a 1600 x 900
        // screen gives 400 * 900 / 1600 = 225, while 900 / 1600 first would give 0.
        EXPECT_EQ(part.ShownSize(), QSize(width, width * screen.height() / screen.width()));
    }
}

TEST_F(PreviewPartTest, NamesThePlacesALineColourLooksLikeInGreyscale)
{
    PreviewPart part(services());
    // The arguments are the two line colours, odd lines first. Black and white resemble no place,
    // so the note is empty.
    part.ShowGreyscaleNote(0x000000, 0xFFFFFF);
    EXPECT_EQ(part.GreyscaleNote(), QString());
    part.ShowGreyscaleNote(0x000000, 0x00FF00); // even lines in place 1's green
    EXPECT_TRUE(part.GreyscaleNote().startsWith("In greyscale these colours look like the green "
                                                "of place 1 (even lines)"))
        << part.GreyscaleNote().toStdString();
}

} // namespace
} // namespace rankery::ui
