/*
 * Deciphers a whole text in one call through OpenSSL's EVP interface, turning each failure into an
 * exception.
 */
#include "platform/cipher.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

namespace Corvane {
namespace {

constexpr int kKeySize = 32;
constexpr int kBlockSize = 16;

const unsigned char* Bytes(const QByteArray& array) {
    return reinterpret_cast<const unsigned char*>(array.constData());
}

}  // namespace

QByteArray Cipher::DecryptAes256Cbc(const QByteArray& enciphered, const QByteArray& key, const QByteArray& iv) {
    // OpenSSL takes key and vector as bare pointers without a length and reads 32 and 16 bytes, so
    // shorter arrays would be read past their end.
    if (key.size() != kKeySize || iv.size() != kBlockSize) {
        throw std::invalid_argument("The cipher needs a key of 32 bytes and a vector of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // OpenSSL may write up to one block more than it is given, hence the extra room.
    QByteArray plain(enciphered.size() + kBlockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int body = 0;
    int tail = 0;
    // The steps must run in this order, and && stops at the first failure. The last one checks and
    // strips the padding.
    const bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv)) &&
                    EVP_DecryptUpdate(context.get(), out, &body, Bytes(enciphered), enciphered.size()) &&
                    EVP_DecryptFinal_ex(context.get(), out + body, &tail);
    if (!ok) throw std::runtime_error("The text cannot be deciphered");
    // For a text of 20 bytes, enciphered as 32, the buffer has 48 bytes, body is 16 and tail 4, so
    // the first 20 are kept.
    return plain.left(body + tail);
}

}  // namespace Corvane
