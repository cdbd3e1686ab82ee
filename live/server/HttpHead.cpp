/*
 * Splits the text of a request head into its parts and answers questions about them, without
 * touching a socket. ParseHead comes first and gives either a complete HttpHead or nothing; Body
 * and the lookups then work on that. It stores field names in lower case while Field and Count
 * compare bytes exactly, so callers must ask in lower case. Repeated fields stay separate and in
 * order, which lets Count and Body notice them.
 */
#include "live/server/HttpHead.h"

#include <QList>

namespace rankery::live {

namespace {

// The characters of a field name (RFC 9110 "tchar").
bool IsTokenChar(char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

bool IsToken(QByteArrayView text)
{
    // Without this an empty text would pass the loop and count as a token.
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!IsTokenChar(c))
            return false;
    }
    return true;
}

constexpr qsizetype kMaxLengthDigits = 18; // fits a qint64 whatever the digits

} // namespace

QByteArray HttpHead::Field(QByteArrayView name) const
{
    for (const auto &[field, value] : Fields) {
        if (field == name)
            return value;
    }
    return {};
}

qsizetype HttpHead::Count(QByteArrayView name) const
{
    qsizetype count = 0;
    for (const auto &field : Fields)
        count += field.first == name ? 1 : 0;
    return count;
}

QByteArray HttpHead::Path() const
{
    // "/board.json?x=1" gives "/board.json"; nothing is percent-decoded.
    const qsizetype query = Target.indexOf('?');
    return query < 0 ? Target : Target.left(query);
}

std::optional<HttpHead> ParseHead(QByteArrayView text)
{
    HttpHead head;
    bool first = true;
    for (QByteArray line : text.toByteArray().split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        if (first) {
            first = false;
            const QList<QByteArray> parts = line.split(' ');
            // split keeps empty parts, so two spaces in a row make four parts and the line is
            // refused.
            if (parts.size() != 3 || !IsToken(parts[0]) || parts[1].isEmpty()
                || (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0"))
                return std::nullopt;
            head.Method = parts[0];
            head.Target = parts[1];
            head.Version = parts[2];
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        // Covers a missing colon (-1) and an empty name (0); "Host : a" fails too, since a space
        // is no token character.
        if (colon <= 0 || !IsToken(line.left(colon)))
            return std::nullopt; // also a line folded onto the last, which starts with a space
        QByteArray value = line.mid(colon + 1).trimmed();
        // trimmed has already taken these from the ends where they count as whitespace, so a CR
        // found here is inside the value.
        if (value.contains('\r') || value.contains('\0'))
            return std::nullopt;
        head.Fields.emplace_back(line.left(colon).toLower(), std::move(value));
    }
    if (first)
        return std::nullopt;
    return head;
}

BodyKind Body(const HttpHead &head)
{
    if (head.Count("transfer-encoding") > 0)
        return BodyKind::BadLength;
    std::optional<qint64> length;
    for (const auto &[field, value] : head.Fields) {
        if (field != "content-length")
            continue;
        if (value.isEmpty() || value.size() > kMaxLengthDigits)
            return BodyKind::BadLength;
        for (const char c : value) {
            if (c < '0' || c > '9')
                return BodyKind::BadLength; // a sign, a list, a space
        }
        const qint64 number = value.toLongLong();
        // Compared as numbers, so "5" and "05" agree, while "5" and "6" are refused.
        if (length && *length != number)
            return BodyKind::BadLength;
        length = number;
    }
    // A length of 0 is the same as no length: no body follows.
    return length.value_or(0) > 0 ? BodyKind::Body : BodyKind::None;
}

bool HasToken(QByteArrayView value, QByteArrayView token)
{
    // "keep-alive, Upgrade" holds "upgrade": each part is trimmed and compared whole, so
    // "upgraded" wouldn't match.
    for (const QByteArray &part : value.toByteArray().split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace rankery::live
