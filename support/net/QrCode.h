#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <vector>

namespace rankery::support {

// A QR code as a square of modules, row by row, true for dark.
struct QrCode
{
    qint32 Size = 0; // modules on a side; 0 when the text could not be encoded
    std::vector<bool> Dark;

    bool IsDark(qint32 x, qint32 y) const
    {
        return Dark[static_cast<std::size_t>(y) * static_cast<std::size_t>(Size)
                    + static_cast<std::size_t>(x)];
    }
};

// Encodes the text (an address) at medium error correction.
QrCode EncodeQr(const QByteArray &text);

} // namespace rankery::support
