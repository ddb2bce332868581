#pragma once

#include <QByteArray>

namespace Corvane::Cipher {

/// AES-256 in CBC mode with PKCS7 padding. Throws for a key or vector of the wrong size, and for bad padding.
QByteArray DecryptAes256Cbc(const QByteArray& enciphered, const QByteArray& key, const QByteArray& iv);

}  // namespace Corvane::Cipher
