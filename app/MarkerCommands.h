#pragma once

#include <QString>

// The markers' command-line actions, run without any window; the running
// program sees their change at the marker's next request.
namespace rankery::data {
class DBObject;
}
namespace rankery::support {
class Logging;
}

namespace rankery::app {

// The link a marker's phone opens: http://<address>:<port>/mark#<token>.
QString MarkerLink(const QString &token, quint16 port);

// --marker-link NAME: adds the marker when new and prints a new link on the
// live page's port; an older link of the marker stops working. 0 done, 1
// failed, with the cause from the database or the log.
int RunMarkerLink(data::DBObject &database, const support::Logging &log, const QString &name,
                  quint16 port);

// --remove-marker NAME: ends the marker's access. 0 done, 1 failed.
int RunRemoveMarker(data::DBObject &database, const QString &name);

} // namespace rankery::app
