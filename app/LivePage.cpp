#include "app/LivePage.h"

#include "app/MarkerQueue.h"

#include "data/DBObject.h"
#include "live/LiveService.h"
#include "support/MessageBox.h"
#include "support/Settings.h"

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

void ConnectMarkerDesk(live::LiveService &service, data::DBObject &db, data::Evening &evening,
                       std::function<void()> saved)
{
    // One desk a service: a program started again in the same run answers
    // each request once, not once per start.
    const QString name = QStringLiteral("markerDesk");
    delete service.Markers().findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    auto *queue = new MarkerQueue(service.Markers(), db, evening, std::move(saved));
    queue->setObjectName(name);
    // On the window thread, where every save is made.
    QObject::connect(&service.Markers(), &live::MarkerRequests::MarkerRequested, queue,
                     &MarkerQueue::Take);
}

bool ApplyLivePage(live::LiveService &service, const support::Settings &settings)
{
    if (settings.LivePage != 1) {
        service.Stop();
        return true;
    }
    if (service.IsRunning() && service.Port() == settings.LivePort)
        return true;

    QString reason;
    if (service.Start(listenAddress(), static_cast<quint16>(settings.LivePort), &reason))
        return true;
    support::MsgBox(QCoreApplication::translate(
                        "LivePage", "The live page cannot use port %1: %2.\n\nRankery goes on "
                                    "without it. Choose another port in the settings.")
                        .arg(settings.LivePort)
                        .arg(reason),
                    support::MsgButtons::OK, support::MsgIcon::Exclamation,
                    QCoreApplication::translate("LivePage", "Live page"));
    return false;
}

} // namespace rankery::app
