/*
 * Checks the settings part that switches the live page on and chooses its port. The tick box and
 * the port box feed the address text and the code picture, which the part works out again when
 * either changes. ApplyTo is the way out: it writes the tick and the port into a Settings object
 * that the caller supplies. Labels find the controls, and pixel colours tell a greyed code from an
 * active one.
 */
#include "ui/settings/LivePagePart.h"

#include "support/Settings.h"
#include "support/SettingsTable.h"

#include "tests/common/Named.h"

#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace rankery::ui {
namespace {

using test::Named;

// Whether the code has a module of that colour along its middle row.
bool HasModule(const LivePagePart &part, const QColor &colour)
{
    // One row through the middle is enough to meet the code's modules, and it avoids the blank
    // border at the top and bottom.
    const QImage code = part.Code().toImage();
    for (int x = 0; x < code.width(); ++x) {
        if (code.pixelColor(x, code.height() / 2) == colour)
            return true;
    }
    return false;
}

TEST(LivePagePart, ShowsTheAddressesPhonesOpenGreyedUntilTicked)
{
    support::Settings values = support::DefaultSettings();
    values.LivePage = 0;
    values.LivePort = 8765;
    LivePagePart part;
    part.Load(values);
    EXPECT_EQ(part.title(), "Live Page");
    EXPECT_FALSE(part.IsOn());
    EXPECT_FALSE(part.AddressEnabled());
    const QStringList lines = part.AddressText().split(u'\n');
    // The heading and at least one address. How many more there are depends on the machine's
    // network, so the loop checks the form of each and not their number.
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.front(), "Once ticked and saved, phones open:");
    for (const QString &address : lines.mid(1)) {
        EXPECT_TRUE(address.startsWith("http://")) << address.toStdString();
        EXPECT_TRUE(address.endsWith(":8765/")) << address.toStdString();
    }
    ASSERT_EQ(part.Code().size(), QSize(LivePagePart::CodePixels, LivePagePart::CodePixels));
    EXPECT_EQ(part.Code().toImage().pixelColor(0, 0), QColor(Qt::white)); // the quiet zone
    // Unticked, the code is drawn in grey with no black along the row; the tick below brings black
    // in.
    EXPECT_TRUE(HasModule(part, QColor(160, 160, 160)));
    EXPECT_FALSE(HasModule(part, QColor(Qt::black)));

    Named<QCheckBox>(part, "Live page").setChecked(true);
    EXPECT_TRUE(part.IsOn());
    EXPECT_TRUE(part.AddressEnabled());
    EXPECT_TRUE(part.AddressText().startsWith("Phones open:\nhttp://"));
    EXPECT_TRUE(HasModule(part, QColor(Qt::black)));
}

TEST(LivePagePart, APortIsAWholeNumberFrom1To65535)
{
    const struct Case
    {
        const char *typed;
        // No value stands for text that is not a usable port.
        std::optional<qint32> port;
    } cases[] = {
        {"1", 1},
        {"65535", 65535},
        {"9000", 9000},
        {"0", std::nullopt},
        {"65536", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"80.5", std::nullopt},
        {"-1", std::nullopt},
    };
    support::Settings values = support::DefaultSettings();
    values.LivePage = 1;
    values.LivePort = 8765;
    LivePagePart part;
    part.Load(values);
    QLineEdit &box = Named<QLineEdit>(part, "Port:");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // The same part serves all the cases, so text and code must follow the box each time it
        // changes. After 9000, typing 0 has to remove a code that was there.
        box.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(part.Port(), c.port);
        support::Settings saved = values;
        // The opposite of what the part shows, so the 1 found afterwards must have been written by
        // ApplyTo.
        saved.LivePage = 0;
        part.ApplyTo(saved);
        EXPECT_EQ(saved.LivePage, 1);
        // Typing 9000 saves 9000; typing 65536 gives no port, and 8765 remains.
        EXPECT_EQ(saved.LivePort, c.port.value_or(8765)); // else the port in use stays
        if (c.port) {
            EXPECT_TRUE(part.AddressText().contains(QStringLiteral(":%1/").arg(*c.port)));
            EXPECT_FALSE(part.Code().isNull());
        } else {
            EXPECT_EQ(part.AddressText(), "The port is a number from 1 to 65535.");
            // With no valid port there is no address to encode, so the picture is null, not
            // greyed.
            EXPECT_TRUE(part.Code().isNull());
        }
    }
}

} // namespace
} // namespace rankery::ui
