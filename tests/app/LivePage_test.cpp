/*
 * Switches the live page on and off, both through the settings window and by calling
 * app::ApplyLivePage directly, and checks the result with real HTTP requests on loopback. The
 * fixture's settings hold the tick and the port; the window's save button or ApplyLivePage carries
 * them to the live service that test::TestLive() returns. That service is not a fixture member, so
 * the fixture stops it after a test. The loopback address has to be in the environment before a
 * page is started.
 */
#include "app/LivePage.h"
#include "ui/settings/LivePagePart.h"
#include "ui/settings/frmOptions.h"
#include "ui/widgets/Form.h"

#include "live/LiveService.h"

#include "tests/app/AppTesting.h"
#include "tests/common/Named.h"
#include "tests/common/WindowFixture.h"
#include "tests/live/LiveClient.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>

#include <gtest/gtest.h>

namespace rankery {
namespace {

using test::Named;
using ui::frmOptions;

// Opens a new connection for the one request. A port where nobody answers gives 0, which the tests
// use to tell a stopped page from one that returns an HTTP error.
int StatusOf(quint16 port, const QByteArray &path)
{
    live::test::LiveClient client(port);
    client.Send("GET " + path + " HTTP/1.1\r\nHost: " + client.Host() + "\r\n\r\n");
    return client.Read().Status;
}

// The live page as the settings window and start-up switch it, kept on
// loopback.
class LivePageSetting : public test::WindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WindowFixture::SetUp());
        qputenv("RANKERY_LIVE_ADDRESS", "127.0.0.1");
    }
    // The window goes first and the service next, while the fixture's settings still exist; the
    // base class is torn down last.
    void TearDown() override
    {
        form<frmOptions>().unload();
        test::TestLive().Stop();
        qunsetenv("RANKERY_LIVE_ADDRESS");
        WindowFixture::TearDown();
    }

    // Pending events are handled before the window is returned, so its widgets can be read at
    // once. The form holder keeps the window; the caller gets a reference and may call this again
    // to look at the saved state.
    frmOptions &open()
    {
        frmOptions &window = form<frmOptions>().load();
        window.show();
        QCoreApplication::processEvents();
        return window;
    }
};

TEST_F(LivePageSetting, TheWindowShowsTheTickThePortAndTheAddressWithItsCode)
{
    frmOptions &window = open();
    const ui::LivePagePart &live = window.LiveFrame();
    QCheckBox &tick = Named<QCheckBox>(window, "Live page");
    QLineEdit &port = Named<QLineEdit>(window, "Port:");
    // Without any saved choice the page is off, yet the port, the address and its code are already
    // filled in, so the host can see them before ticking.
    EXPECT_FALSE(tick.isChecked());
    EXPECT_EQ(port.text(), "8765");
    EXPECT_TRUE(live.AddressText().contains(":8765/"));
    EXPECT_FALSE(live.AddressEnabled()); // greyed while the tick is off
    ASSERT_FALSE(live.Code().isNull());

    tick.setChecked(true);
    port.setText(QStringLiteral("9000"));
    EXPECT_TRUE(live.AddressEnabled());
    EXPECT_TRUE(live.AddressText().contains(QStringLiteral("http://")));
    EXPECT_TRUE(live.AddressText().contains(QStringLiteral(":9000/")));
    // The code is drawn black on white, with a white margin around it.
    const QImage code = live.Code().toImage();
    EXPECT_EQ(code.pixelColor(0, 0), QColor(Qt::white));
    // The scan runs along the middle row and stops at the first black pixel. An image left blank
    // would pass the corner check above but fail here.
    bool dark = false;
    for (int x = 0; x < code.width() && !dark; ++x)
        dark = code.pixelColor(x, code.height() / 2) == QColor(Qt::black);
    EXPECT_TRUE(dark);

    // 70000 is above 65535, so the message takes the place of the address while the host is still
    // typing, before anything is saved.
    port.setText(QStringLiteral("70000"));
    EXPECT_EQ(live.AddressText(), "The port is a number from 1 to 65535.");
}

TEST_F(LivePageSetting, SavingTheTickServesThePageAtOnceAndUntickingStopsIt)
{
    const quint16 port = test::FreePort();
    frmOptions &window = open();
    Named<QCheckBox>(window, "Live page").setChecked(true);
    Named<QLineEdit>(window, "Port:").setText(QString::number(port));
    Named<QPushButton>(window, "Save Settings").click();

    EXPECT_EQ(settings().LivePage, 1);
    EXPECT_EQ(settings().LivePort, port);
    EXPECT_TRUE(messages.prompts().isEmpty());
    // Nothing waits between the click and this check: saving has to start the page before the
    // click returns.
    ASSERT_TRUE(test::TestLive().IsRunning());
    EXPECT_EQ(StatusOf(port, "/"), 200);

    frmOptions &again = open();
    EXPECT_TRUE(Named<QCheckBox>(again, "Live page").isChecked());
    EXPECT_EQ(Named<QLineEdit>(again, "Port:").text(), QString::number(port));
    Named<QCheckBox>(again, "Live page").setChecked(false);
    Named<QPushButton>(again, "Save Settings").click();
    EXPECT_EQ(settings().LivePage, 0);
    EXPECT_FALSE(test::TestLive().IsRunning());
    EXPECT_EQ(StatusOf(port, "/"), 0);
}

// 0 and 65536 lie just outside the two ends of the range; the other texts are no whole positive
// number. A refused port leaves the old one in the settings instead of clearing it.
TEST_F(LivePageSetting, APortOutsideTheRangeKeepsThePortInUse)
{
    for (const char *text : {"0", "65536", "abc", "", "80.5", "-1"}) {
        SCOPED_TRACE(text);
        // Set anew for each text, so that a port wrongly taken from one text cannot affect the
        // check of the next.
        settings().LivePort = 8765;
        frmOptions &window = open();
        Named<QLineEdit>(window, "Port:").setText(QString::fromLatin1(text));
        Named<QPushButton>(window, "Save Settings").click();
        EXPECT_EQ(settings().LivePort, 8765);
    }
}

// One clear message, and the program goes on without the page.
TEST_F(LivePageSetting, ATakenPortGivesOneMessageAndNothingIsServed)
{
    // Port 0 lets the system pick a free port. The listener lives until the end of the test, so
    // the live page cannot get that port in between.
    QTcpServer taken;
    ASSERT_TRUE(taken.listen(QHostAddress::LocalHost, 0));
    settings().LivePage = 1;
    settings().LivePort = taken.serverPort();

    EXPECT_FALSE(app::ApplyLivePage(test::TestLive(), settings()));
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].title, "Live page");
    // The check stops at the colon, because the reason after it may differ between systems.
    EXPECT_TRUE(messages.boxes()[0].prompt.startsWith(
        QStringLiteral("The live page cannot use port %1: ").arg(settings().LivePort)));
    EXPECT_EQ(messages.boxes()[0].icon, support::MsgIcon::Exclamation);
    EXPECT_FALSE(test::TestLive().IsRunning());

    // Another port, saved in the window, works at once.
    const quint16 port = test::FreePort();
    // The tick needs no click here, as LivePage was set to 1 above. The box count must stay at 1,
    // so the successful save adds no message of its own.
    frmOptions &window = open();
    Named<QLineEdit>(window, "Port:").setText(QString::number(port));
    Named<QPushButton>(window, "Save Settings").click();
    EXPECT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(StatusOf(port, "/board.json"), 200);
}

TEST_F(LivePageSetting, TheSamePortKeepsTheRunningPage)
{
    settings().LivePage = 1;
    settings().LivePort = test::FreePort();
    ASSERT_TRUE(app::ApplyLivePage(test::TestLive(), settings()));
    // An open push connection is the witness: a restart would drop it, even if the page came back
    // on the same port. Its first message is read before the settings are applied again, so the
    // connection is known to work by then.
    live::test::LiveClient push(static_cast<quint16>(settings().LivePort));
    ASSERT_TRUE(push.OpenPush());
    ASSERT_TRUE(push.NextMessage());

    EXPECT_TRUE(app::ApplyLivePage(test::TestLive(), settings())); // saved again, unchanged
    EXPECT_FALSE(push.ClosedWithin(200));
    EXPECT_EQ(test::TestLive().PushClients(), 1);
}

} // namespace
} // namespace rankery
