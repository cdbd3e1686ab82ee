/*
 * Drives the settings part that edits the board's fonts, colours and sizes, and reads back what it
 * would hand over for saving. The fixture loads known values, a test changes a control found by
 * its label, and the part then answers through the collected edits, its hints or its getters.
 * Collecting also carries the range check: the edits hold the values with their keys, and the
 * first control at fault with its message. Nothing is stored here, so the tests end at the edits
 * and the widgets.
 */
#include "ui/settings/BoardLookPart.h"
#include "ui/settings/SettingEdits.h"
#include "ui/settings/SettingsControls.h"

#include "support/Settings.h"
#include "support/SettingsTable.h"

#include "tests/common/Named.h"
#include "tests/common/WindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

using test::Named;

// The keys and values of the edits, "Key=value" in their order.
QStringList Lines(const SettingEdits &edits)
{
    QStringList lines;
    for (const SettingEdits::Edit &edit : edits.Values())
        lines << QString::fromLatin1(edit.setting->key) + u'=' + edit.value;
    return lines;
}

class BoardLookPartTest : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function; this macro passes it
        // on, so the part is not loaded on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        values = support::DefaultSettings();
        values.FontName = QStringLiteral("Liberation Serif");
        values.FontSize = QStringLiteral("13");
        // The colours run from 1 to 5 and the sizes from 11 to 16 without repeats, so two fields
        // swapped on the way in or out change the lines compared.
        values.FColorA = 1;
        values.BColorA = 2;
        values.FColorB = 3;
        values.BColorB = 4;
        values.BackGround = 5;
        values.CellPadX = 11;
        values.CellPadY = 12;
        values.LeftMargin = 13;
        values.RightMargin = 14;
        values.LabelWidth = 15;
        values.Footer = 16;
        part.Load(values);
    }

    // Starts from empty edits on each call, so the result reflects the controls as they stand and
    // a problem found by an earlier call does not linger.
    SettingEdits collected() const
    {
        SettingEdits edits;
        part.Collect(edits);
        return edits;
    }

    support::Settings values;
    BoardLookPart part;
};

TEST_F(BoardLookPartTest, GivesBackWhatItShowsInTheOrderASaveStoresIt)
{
    EXPECT_EQ(Named<QComboBox>(part, "Font Name:").currentText(), "Liberation Serif");
    EXPECT_EQ(Named<QComboBox>(part, "Font Size:").currentText(), "13"); // not in the list
    EXPECT_EQ(settings::SwatchColour(Named<QLabel>(part, "Colour (Screen Settings)")), 5);
    EXPECT_EQ(Lines(collected()),
              QStringList({"FontName=Liberation Serif", "FontSize=13", "FColorA=1", "BColorA=2",
                           "FColorB=3", "BColorB=4", "BackGround=5", "CellPadX=11", "CellPadY=12",
                           "LeftMargin=13", "RightMargin=14", "LabelWidth=15", "Footer=16"}));
    // Null means that no control was found at fault.
    EXPECT_EQ(collected().Bad(), nullptr);

    // A box without a number keeps its setting: it is left out.
    Named<QLineEdit>(part, "Right:").setText(QStringLiteral("wide"));
    EXPECT_FALSE(Lines(collected()).join(u' ').contains("RightMargin"));
}

TEST_F(BoardLookPartTest, TheFirstValueOutOfRangeIsTheOneNamed)
{
    // Just below the range of 1 to 1000. Unlike "wide" above, it is a number, so it is reported
    // and not left out.
    Named<QLineEdit>(part, "Width:").setText(QStringLiteral("0"));
    EXPECT_EQ(collected().Bad(), &Named<QLineEdit>(part, "Width:"));
    EXPECT_EQ(collected().Problem(), "Width must be a number from 1 to 1000");

    // The width is still 0, so two boxes are now wrong. The font size is named because it comes
    // second in the save order and the width twelfth.
    Named<QComboBox>(part, "Font Size:").setEditText(QStringLiteral("300"));
    EXPECT_EQ(collected().Bad(), &Named<QComboBox>(part, "Font Size:"));
    EXPECT_EQ(collected().Problem(), "Font size must be a number from 6 to 200");
}

// The hints count pixels on the board's screen, whatever its density.
TEST_F(BoardLookPartTest, HintsFollowTheScreensDotsPerInch)
{
    // There are 1440 twips to an inch: at 96 dots per inch that is 15 to a pixel, so 300 twips
    // make 20 pixels; at 144 it is 10, so they make 30.
    Named<QLineEdit>(part, "Left Margin:").setText(QStringLiteral("300"));
    Named<QLineEdit>(part, "Footer:").setText(QStringLiteral("abc"));
    const struct Case
    {
        double dpi;
        const char *units;
        const char *margin;
    } cases[] = {
        {96, "Sizes are in twips, 15 to a pixel on this screen.", "twips = 20 px"},
        {144, "Sizes are in twips, 10 to a pixel on this screen.", "twips = 30 px"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dpi);
        part.ShowHints(c.dpi, values);
        EXPECT_EQ(part.Units(), c.units);
        EXPECT_EQ(part.Hint("LeftMargin"), c.margin);
        // The number 16 comes from the settings passed to ShowHints, since the box itself holds no
        // number to show.
        EXPECT_EQ(part.Hint("Footer"), "not a number: keeps 16");
        EXPECT_EQ(part.Hint("LabelWidth"), "larger = narrower number cells");
        EXPECT_EQ(part.Hint("FontSize"), "points");
    }
}

TEST_F(BoardLookPartTest, AColourButtonChangesOnlyItsSwatchAndSaysSo)
{
    QSignalSpy changed(&part, &BoardLookPart::Changed);
    QPushButton &button = Named<QPushButton>(part, "Fore Colour (Secondary Display Colour)...");
    colours.chooseNext(std::nullopt); // cancelled
    button.click();
    EXPECT_EQ(changed.count(), 0);
    colours.chooseNext(0x123456);
    button.click();
    EXPECT_EQ(changed.count(), 1);
    // Both dialogs opened on the loaded FColorB, 3: the cancelled one left the colour as it was.
    EXPECT_EQ(colours.initials(), (std::vector<qint32>{3, 3}));
    EXPECT_EQ(settings::SwatchColour(Named<QLabel>(part, "Fore Colour (Secondary Display Colour)")),
              0x123456);
    // The back colours keep the 2 and 4 loaded for BColorA and BColorB.
    EXPECT_EQ(part.LineColourA(), 2);
    EXPECT_EQ(part.LineColourB(), 4);
}

} // namespace
} // namespace rankery::ui
