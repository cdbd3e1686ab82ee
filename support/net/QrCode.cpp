/*
 * Encodes text with libqrencode and copies the module bytes into a QrCode that owns its data.
 */
#include "support/net/QrCode.h"

#include <qrencode.h>

#include <memory>

namespace rankery::support {

QrCode EncodeQr(const QByteArray &text)
{
    QrCode code;
    // Version 0 lets the library pick the smallest size that fits.
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeString8bit(text.constData(), 0, QR_ECLEVEL_M), &QRcode_free);
    // On failure Size stays 0 and Dark empty.
    if (!encoded || encoded->width <= 0)
        return code;
    code.Size = encoded->width;
    const std::size_t modules
        = static_cast<std::size_t>(code.Size) * static_cast<std::size_t>(code.Size);
    code.Dark.resize(modules);
    for (std::size_t i = 0; i < modules; ++i)
        code.Dark[i] = (encoded->data[i] & 1) != 0; // the lowest bit is the module's colour
    return code;
}

} // namespace rankery::support
