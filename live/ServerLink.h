#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

namespace rankery::live {

// The program and its page server talk in messages: a kind byte, the
// payload's length in four bytes (most significant first) and the payload.
// The program writes on the server's standard input, the server on its
// standard output.
enum class LinkKind : char {
    // From the program.
    Board = 'B', // the board's data as the page reads it
    Count = 'Q', // asks for the counts
    Answer = 'A', // {"id":n,"status":http status,"body":{...}}: the answer to a request
    // From the server.
    Counts = 'C', // "<open connections> <push clients>"
    Request = 'R', // {"id":n,"token":"..","method":"..","path":"..","body":{..} or null}
};

inline constexpr qsizetype kLinkHeaderBytes = 5;
inline constexpr qint64 kMaxLinkPayload = 64 << 20; // far beyond a board of 1,000 teams
// What the server sends is small: a request holds at most one body of
// kMaxMarkerBody bytes. Anything longer is a fault of the server.
inline constexpr qint64 kMaxServerPayload = 64 << 10;

// A marker's request body, and its token: 128 bits as lowercase hex.
inline constexpr qint64 kMaxMarkerBody = 4096;
inline constexpr qsizetype kMarkerTokenChars = 32;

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

enum class LinkParse {
    Incomplete, // wait for more bytes
    Message,
    Broken, // longer than the reader takes: the link is at fault
};

// The first whole message of the bytes, which lose it.
inline LinkParse TakeLinkMessage(QByteArray &in, qint64 maxPayload, LinkKind *kind,
                                 QByteArray *payload)
{
    if (in.size() < kLinkHeaderBytes)
        return LinkParse::Incomplete;
    quint32 size = 0;
    for (qsizetype i = 1; i < kLinkHeaderBytes; ++i)
        size = (size << 8) | static_cast<quint8>(in[i]);
    if (size > maxPayload)
        return LinkParse::Broken;
    if (in.size() < kLinkHeaderBytes + static_cast<qsizetype>(size))
        return LinkParse::Incomplete;
    *kind = static_cast<LinkKind>(in[0]);
    *payload = in.mid(kLinkHeaderBytes, size);
    in.remove(0, kLinkHeaderBytes + size);
    return LinkParse::Message;
}

} // namespace rankery::live
