/*
 * Passes answers on to the server process currently set, and drops them while none is.
 */
#include "live/MarkerRequest.h"

#include "live/ServerProcess.h"

namespace rankery::live {

MarkerRequests::MarkerRequests()
{
    // Lets a queued connection carry the request to another thread.
    qRegisterMetaType<MarkerRequest>();
}

void MarkerRequests::AnswerMarker(quint64 id, int status, const QJsonObject &body)
{
    if (ServerProcess *const process = m_process.load())
        process->AnswerMarker(id, status, body);
}

} // namespace rankery::live
