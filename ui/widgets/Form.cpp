/*
 * Builds the set of services that windows receive and closes windows through their holders; a
 * holder outlives its window, so form() can load that window again.
 */
#include "ui/widgets/Form.h"

#include <QCoreApplication>
#include <QEvent>

namespace rankery::ui {

Windows::Windows(data::DBObject &database, data::Evening &evening, support::Logging &log,
                 render::BoardPublisher &board, support::Settings &settings,
                 const QString &programFolder, const QString &sharedFolder, Shell &shell,
                 PrinterSystem &printers)
    : m_services{database, evening, log,      board,         shell,
                 printers, *this,   settings, programFolder, sharedFolder}
{
}

Windows::~Windows()
{
    UnloadAll();
}

bool Windows::Unload(const QWidget *window)
{
    // An unloaded holder's window() is null too, so a null argument would match it and report an
    // unload.
    if (!window)
        return false;
    for (const auto &[type, holder] : m_holders) {
        if (holder->window() == window) {
            holder->unload();
            return true;
        }
    }
    return false;
}

void Windows::UnloadAll()
{
    for (auto held = m_holders.rbegin(); held != m_holders.rend(); ++held)
        held->second->unload();
    // unload() only queues the deletion with deleteLater; without this call the windows would live
    // until the event loop ran again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace rankery::ui
