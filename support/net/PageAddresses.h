#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtGlobal>

namespace rankery::support {

// The page's addresses on this machine, http://<address>:<port>/, one for
// each address of a network interface that is up, IPv4 ones first; loopback
// only when there is no other.
QStringList PageAddresses(quint16 port);

// Every Host header a visitor of this machine's page may send, in lower
// case: each address of an interface that is up (IPv6 ones in brackets) and
// "localhost", each with ":<port>", and also bare when the port is 80.
QList<QByteArray> OwnHosts(quint16 port);

} // namespace rankery::support
