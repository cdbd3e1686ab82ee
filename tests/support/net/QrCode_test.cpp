#include "support/net/QrCode.h"

#include <gtest/gtest.h>

namespace rankery::support {
namespace {

// The three finder squares (a dark ring, a light ring, a dark centre) sit in
// the corners of every QR code; a scanner finds the code by them.
bool HasFinder(const QrCode &code, qint32 left, qint32 top)
{
    for (qint32 y = 0; y < 7; ++y) {
        for (qint32 x = 0; x < 7; ++x) {
            const qint32 ring = std::max(std::abs(x - 3), std::abs(y - 3));
            if (code.IsDark(left + x, top + y) != (ring != 2))
                return false;
        }
    }
    return true;
}

TEST(QrCode, AnAddressGivesASquareWithItsFinders)
{
    const QrCode code = EncodeQr("http://192.168.1.20:8765/");
    ASSERT_EQ(code.Size, 25); // version 2 holds 26 bytes at medium correction
    ASSERT_EQ(code.Dark.size(), 25u * 25u);
    EXPECT_TRUE(HasFinder(code, 0, 0));
    EXPECT_TRUE(HasFinder(code, code.Size - 7, 0));
    EXPECT_TRUE(HasFinder(code, 0, code.Size - 7));
    EXPECT_FALSE(HasFinder(code, code.Size - 7, code.Size - 7));

    const QrCode longer = EncodeQr("http://[2001:db8:1234:5678:9abc:def0:1234:5678]:8765/");
    EXPECT_GT(longer.Size, code.Size);
}

} // namespace
} // namespace rankery::support
