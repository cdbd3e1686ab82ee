#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace rankery::live {

// What the program tells its page server, on the server's standard input:
// a kind byte, the payload's length in four bytes (most significant first)
// and the payload.
enum class LinkKind : char {
    Board = 'B', // the board's data as the page reads it
    Count = 'Q', // asks for one line "counts <open connections> <push clients>\n"
};

inline constexpr qsizetype kLinkHeaderBytes = 5;
inline constexpr qint64 kMaxLinkPayload = 64 << 20; // far beyond a board of 1,000 teams

inline QByteArray LinkMessage(LinkKind kind, QByteArrayView payload = {})
{
    QByteArray message;
    message.reserve(kLinkHeaderBytes + payload.size());
    message += static_cast<char>(kind);
    const auto size = static_cast<quint32>(payload.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        message += static_cast<char>((size >> shift) & 0xFF);
    message += payload;
    return message;
}

} // namespace rankery::live
