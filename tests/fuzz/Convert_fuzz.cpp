// libFuzzer target: number conversion of arbitrary text never crashes and
// fails only with 13 (not a number) or 6 (out of range).
#include "support/Convert.h"
#include "support/Failure.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace rankery::support;

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "violated: %s\n", what);
        std::abort();
    }
}

void convert(const QString &text)
{
    const bool numeric = IsNumeric(text);
    try {
        const double value = ToDouble(text);
        check(numeric, "ToDouble accepts only what IsNumeric accepts");
        check(std::isfinite(value), "ToDouble gives finite numbers");
    } catch (const Failure &failure) {
        check(!numeric, "IsNumeric text converts");
        check(failure.number() == err::TypeMismatch || failure.number() == err::Overflow,
              "ToDouble fails with 13 or 6");
    }
    try {
        const qint32 value = ToLong(text);
        check(numeric, "ToLong accepts only numbers");
        // The bound includes 0.5, so a tie such as 2.5 may become 2 or 3.
        check(std::fabs(static_cast<double>(value) - ToDouble(text)) <= 0.5,
              "ToLong rounds to nearest");
    } catch (const Failure &failure) {
        check(failure.number() == err::TypeMismatch || failure.number() == err::Overflow,
              "ToLong fails with 13 or 6");
        // Numeric text such as 3000000000 does not fit 32 bits and must fail with 6, not 13.
        check(!numeric || failure.number() == err::Overflow, "numbers fail only by overflow");
        check(!IsDecimal(text) || failure.number() == err::Overflow,
              "decimal text fails only by overflow");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    convert(QString::fromUtf8(bytes));
    // Bytes that are invalid UTF-8 turn into replacement characters above, while Latin-1 keeps
    // each byte as its own character.
    convert(QString::fromLatin1(bytes));
    return 0;
}
