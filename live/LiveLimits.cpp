/*
 * Turns a LiveLimits into command-line arguments and back, with both directions walking one table
 * of prefixes and member pointers, so an entry there is written and read alike.
 */
#include "live/LiveLimits.h"

#include <array>
#include <utility>
#include <variant>

namespace rankery::live {

namespace {

using Member = std::variant<qint32 LiveLimits::*, qint64 LiveLimits::*>;

// The "=" belongs to each prefix, so no name can match as the start of a longer one. A limit
// without an entry here is not passed on and keeps its default on the reading side.
constexpr std::array<std::pair<const char *, Member>, 11> kNames{{
    {"--connections=", &LiveLimits::MaxConnections},
    {"--per-address=", &LiveLimits::MaxPerAddress},
    {"--line-bytes=", &LiveLimits::MaxLineBytes},
    {"--header-bytes=", &LiveLimits::MaxHeaderBytes},
    {"--idle-ms=", &LiveLimits::IdleMilliseconds},
    {"--head-ms=", &LiveLimits::HeadMilliseconds},
    {"--unread-output=", &LiveLimits::MaxUnreadOutput},
    {"--ping-ms=", &LiveLimits::PingMilliseconds},
    {"--answer-ms=", &LiveLimits::AnswerMilliseconds},
    {"--waiting=", &LiveLimits::MaxWaiting},
    {"--entries-per-second=", &LiveLimits::EntriesPerSecond},
}};

} // namespace

QStringList LimitArguments(const LiveLimits &limits)
{
    QStringList arguments;
    for (const auto &[name, member] : kNames) {
        const qint64 value
            = std::visit([&](auto m) { return static_cast<qint64>(limits.*m); }, member);
        arguments << QString::fromLatin1(name) + QString::number(value);
    }
    return arguments;
}

LiveLimits LimitsFromArguments(const QStringList &arguments)
{
    LiveLimits limits;
    // When an argument is repeated, the last valid value wins; one that matches no prefix is
    // ignored.
    for (const QString &argument : arguments) {
        for (const auto &[name, member] : kNames) {
            const QLatin1StringView prefix(name);
            if (!argument.startsWith(prefix))
                continue;
            bool ok = false;
            const qint64 value = argument.mid(prefix.size()).toLongLong(&ok);
            // Zero, a negative, or text that is no number or overflows qint64 changes nothing:
            // "--waiting=0" leaves MaxWaiting at 64.
            if (!ok || value <= 0)
                continue;
            std::visit(
                [&](auto m) {
                    using Type = std::remove_reference_t<decltype(limits.*m)>;
                    limits.*m = static_cast<Type>(value);
                },
                member);
        }
    }
    return limits;
}

} // namespace rankery::live
