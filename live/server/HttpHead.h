#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <utility>
#include <vector>

namespace rankery::live {

// One request head as it arrived: the request line's three parts and the
// header fields, names in lower case and values without the spaces around
// them.
struct HttpHead
{
    QByteArray Method;
    QByteArray Target;
    QByteArray Version;
    std::vector<std::pair<QByteArray, QByteArray>> Fields;

    // The first value of the field, empty when it is missing.
    QByteArray Field(QByteArrayView name) const;
    qsizetype Count(QByteArrayView name) const;
    // The target without its query.
    QByteArray Path() const;
};

// Reads a request head (its lines end in CRLF or LF; the blank line that ends
// it is not part of the text). Nothing when it is not HTTP/1.x as written:
// a request line of three parts, fields of a token name, a colon and a value,
// no line folded onto the one before.
std::optional<HttpHead> ParseHead(QByteArrayView text);

// What a head says about a body. Nothing here takes one, so both a body and a
// length that cannot be trusted end the connection: a Content-Length that is
// not a plain decimal number of at most 18 digits, two that differ, and any
// Transfer-Encoding (it would make the end of the request a matter of
// opinion between this server and whatever stands in front of it).
enum class BodyKind {
    None,
    Body,
    BadLength,
};
BodyKind Body(const HttpHead &head);

// True when the comma-separated value holds the token, ignoring case.
bool HasToken(QByteArrayView value, QByteArrayView token);

} // namespace rankery::live
