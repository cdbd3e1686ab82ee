#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

#include <optional>

namespace rankery::live {

enum class WsOpcode : quint8 {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA,
};

// The Sec-WebSocket-Accept value for a client's key; nothing when the key is
// not 16 bytes in base64.
std::optional<QByteArray> WebSocketAccept(QByteArrayView key);

// A whole unmasked frame as a server sends it.
QByteArray WebSocketFrame(WsOpcode opcode, QByteArrayView payload);

// One frame from a client, read from the front of the bytes that arrived.
struct ClientFrame
{
    enum class Result {
        Incomplete, // wait for more bytes
        Frame,
        Unmasked, // a client must mask every frame
        Malformed, // reserved bits or opcode, or a control frame that is fragmented or too long
        TooBig, // longer than the caller takes
    };
    Result Kind = Result::Incomplete;
    bool Final = false;
    quint8 Opcode = 0;
    QByteArray Payload; // unmasked
    qsizetype Size = 0; // bytes of the frame, header included
};
ClientFrame ReadClientFrame(QByteArrayView bytes, qint64 maxPayload);

} // namespace rankery::live
