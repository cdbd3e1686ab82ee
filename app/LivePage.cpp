#include "app/LivePage.h"

#include "live/LiveService.h"
#include "support/Globals.h"
#include "support/MessageBox.h"

#include <QCoreApplication>

namespace rankery::app {

namespace {

// Every interface (empty), so phones on the venue's network reach it. The
// system tests keep it on loopback by naming the address in
// RANKERY_LIVE_ADDRESS.
QString listenAddress()
{
    return QString::fromLatin1(qgetenv("RANKERY_LIVE_ADDRESS"));
}

} // namespace

bool ApplyLivePage(live::LiveService &service)
{
    if (AppSettings().LivePage != 1) {
        service.Stop();
        return true;
    }
    if (service.IsRunning() && service.Port() == AppSettings().LivePort)
        return true;

    QString reason;
    if (service.Start(listenAddress(), static_cast<quint16>(AppSettings().LivePort), &reason))
        return true;
    support::MsgBox(QCoreApplication::translate(
                        "LivePage", "The live page cannot use port %1: %2.\n\nRankery goes on "
                                    "without it. Choose another port in the settings.")
                        .arg(AppSettings().LivePort)
                        .arg(reason),
                    support::MsgButtons::OK, support::MsgIcon::Exclamation,
                    QCoreApplication::translate("LivePage", "Live page"));
    return false;
}

} // namespace rankery::app
