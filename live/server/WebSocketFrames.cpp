/*
 * Builds and parses single WebSocket frames and computes the handshake's answer, keeping no state
 * between calls. ReadClientFrame looks only at the front of the bytes and removes nothing: after a
 * Frame result, Size tells how many bytes it took, and after Incomplete the same bytes must be
 * passed again with more behind them. Joining fragments is left to the caller, as maxPayload
 * bounds one frame only.
 */
#include "live/server/WebSocketFrames.h"

#include <QCryptographicHash>

namespace rankery::live {

namespace {

constexpr QByteArrayView kAcceptSalt = "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
constexpr qint64 kMaxControlPayload = 125;

// Where char is signed, a byte such as 0x81 would otherwise turn negative and spoil the lengths
// put together from it.
quint8 Byte(QByteArrayView bytes, qsizetype at)
{
    return static_cast<quint8>(bytes[at]);
}

} // namespace

std::optional<QByteArray> WebSocketAccept(QByteArrayView key)
{
    const auto decoded = QByteArray::fromBase64Encoding(key.toByteArray(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != 16)
        return std::nullopt;
    // The hash covers the key's base64 text as it was received; the decoded bytes serve only for
    // the length check.
    return QCryptographicHash::hash(key.toByteArray() + kAcceptSalt.toByteArray(),
                                    QCryptographicHash::Sha1)
        .toBase64();
}

QByteArray WebSocketFrame(WsOpcode opcode, QByteArrayView payload)
{
    QByteArray frame;
    const auto size = static_cast<quint64>(payload.size());
    // The longest header is 10 bytes: two, and a length of eight.
    frame.reserve(payload.size() + 10);
    frame += static_cast<char>(0x80 | static_cast<quint8>(opcode));
    // A size of 125 stands in the second byte itself, 300 becomes 126, 0x01, 0x2C, and from 65536
    // on 127 leads eight bytes.
    if (size < 126) {
        frame += static_cast<char>(size);
    } else if (size <= 0xFFFF) {
        frame += static_cast<char>(126);
        frame += static_cast<char>(size >> 8);
        frame += static_cast<char>(size & 0xFF);
    } else {
        frame += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8)
            frame += static_cast<char>((size >> shift) & 0xFF);
    }
    frame += payload;
    return frame;
}

ClientFrame ReadClientFrame(QByteArrayView bytes, qint64 maxPayload)
{
    using Result = ClientFrame::Result;
    // Kind starts as Incomplete, so the early returns below ask for more bytes, even with Final
    // and Opcode already filled in.
    ClientFrame frame;
    if (bytes.size() < 2)
        return frame;
    const quint8 first = Byte(bytes, 0);
    const quint8 second = Byte(bytes, 1);
    frame.Final = (first & 0x80) != 0;
    frame.Opcode = first & 0x0F;
    const bool control = (frame.Opcode & 0x08) != 0;
    const bool known = frame.Opcode <= 0x2 || (frame.Opcode >= 0x8 && frame.Opcode <= 0xA);
    if ((first & 0x70) != 0 || !known || (control && !frame.Final)) {
        frame.Kind = Result::Malformed;
        return frame;
    }
    if ((second & 0x80) == 0) {
        frame.Kind = Result::Unmasked;
        return frame;
    }
    quint64 length = second & 0x7F;
    qsizetype at = 2;
    if (length == 126 || length == 127) {
        const qsizetype bytesOfLength = length == 126 ? 2 : 8;
        if (bytes.size() < at + bytesOfLength)
            return frame;
        length = 0;
        for (qsizetype i = 0; i < bytesOfLength; ++i)
            length = (length << 8) | Byte(bytes, at + i);
        at += bytesOfLength;
    }
    if (control && length > kMaxControlPayload) {
        frame.Kind = Result::Malformed;
        return frame;
    }
    // Compared unsigned and before the cast below: a length with its top bit set would turn
    // negative there and pass for a frame that has arrived.
    if (length > static_cast<quint64>(maxPayload)) {
        frame.Kind = Result::TooBig;
        return frame;
    }
    if (bytes.size() < at + 4 + static_cast<qsizetype>(length))
        return frame;
    const QByteArrayView mask = bytes.sliced(at, 4);
    at += 4;
    frame.Payload = bytes.sliced(at, static_cast<qsizetype>(length)).toByteArray();
    // The four mask bytes repeat, so payload byte 5 is combined with mask byte 1.
    for (qsizetype i = 0; i < frame.Payload.size(); ++i)
        frame.Payload[i] = static_cast<char>(frame.Payload[i] ^ mask[i % 4]);
    frame.Size = at + static_cast<qsizetype>(length);
    frame.Kind = Result::Frame;
    return frame;
}

} // namespace rankery::live
