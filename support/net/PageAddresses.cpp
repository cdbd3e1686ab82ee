/*
 * Reads this machine's interface addresses and makes two lists from them: the URLs to open the
 * page at, and the Host values that count as its own. Both functions start from a fresh
 * InterfaceAddresses call and store nothing, so their results can differ when the network changes
 * in between. The URL list leaves out link-local and IPv6 loopback addresses; the host list keeps
 * every address found.
 */
#include "support/net/PageAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>
#include <netinet/in.h>

namespace rankery::support {

namespace {

struct InterfaceAddress
{
    QString Text; // as an address is written in a URL's host, IPv6 in brackets
    bool Ipv6 = false;
    bool Loopback = false;
    bool LinkLocal = false;
};

// The addresses of the interfaces that are up and running, read from the
// system each time: the venue's network may change during the evening.
QList<InterfaceAddress> InterfaceAddresses()
{
    QList<InterfaceAddress> found;
    ifaddrs *list = nullptr;
    if (::getifaddrs(&list) != 0)
        return found;
    // Frees the system's list on each way out; set up only after success, as a failed call leaves
    // nothing to free.
    const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owner(list, &::freeifaddrs);
    for (const ifaddrs *entry = list; entry; entry = entry->ifa_next) {
        // An interface may have no address, so the null test must come before sa_family is read.
        if (!entry->ifa_addr || (entry->ifa_flags & IFF_UP) == 0
            || (entry->ifa_flags & IFF_RUNNING) == 0)
            continue;
        char text[INET6_ADDRSTRLEN] = {};
        InterfaceAddress address;
        if (entry->ifa_addr->sa_family == AF_INET) {
            const auto *in = reinterpret_cast<const sockaddr_in *>(entry->ifa_addr);
            ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
            address.Text = QString::fromLatin1(text);
            // After ntohl the first octet is the top byte: 0x7F000001 shifted by 24 gives 127, so
            // the whole 127 block counts as loopback.
            address.Loopback = (ntohl(in->sin_addr.s_addr) >> 24) == 127;
        } else if (entry->ifa_addr->sa_family == AF_INET6) {
            const auto *in = reinterpret_cast<const sockaddr_in6 *>(entry->ifa_addr);
            ::inet_ntop(AF_INET6, &in->sin6_addr, text, sizeof text);
            address.Text = QStringLiteral("[%1]").arg(QString::fromLatin1(text));
            address.Ipv6 = true;
            address.Loopback = IN6_IS_ADDR_LOOPBACK(&in->sin6_addr);
            // Such an address needs a zone to be reached, which Text does not carry.
            address.LinkLocal = IN6_IS_ADDR_LINKLOCAL(&in->sin6_addr) || in->sin6_scope_id != 0;
        } else {
            continue;
        }
        found << address;
    }
    return found;
}

} // namespace

QStringList PageAddresses(quint16 port)
{
    QStringList ipv4;
    QStringList ipv6;
    QStringList loopback;
    for (const InterfaceAddress &address : InterfaceAddresses()) {
        const QString url = QStringLiteral("http://%1:%2/").arg(address.Text).arg(port);
        if (address.Loopback) {
            if (!address.Ipv6 && !loopback.contains(url))
                loopback << url;
        } else if (!address.Ipv6) {
            ipv4 << url;
        } else if (!address.LinkLocal) {
            ipv6 << url;
        }
    }
    QStringList all = ipv4 + ipv6;
    all.removeDuplicates();
    // Empty when there is no IPv4 loopback either.
    return all.isEmpty() ? loopback : all;
}

QList<QByteArray> OwnHosts(quint16 port)
{
    QList<QByteArray> names{QByteArrayLiteral("localhost")};
    for (const InterfaceAddress &address : InterfaceAddresses())
        names << address.Text.toLatin1().toLower();
    QList<QByteArray> hosts;
    const QByteArray suffix = ':' + QByteArray::number(port);
    for (const QByteArray &name : names) {
        if (hosts.contains(name + suffix))
            continue; // an address on two interfaces
        hosts << name + suffix;
        // Clients leave HTTP's default port out of the Host header.
        if (port == 80)
            hosts << name;
    }
    return hosts;
}

} // namespace rankery::support
