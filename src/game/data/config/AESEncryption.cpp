/*
 * Encrypts and decrypts text with OpenSSL's AES in CBC mode. Both directions share one path:
 * `DeriveKey` makes the key from the pass phrase and salt, `StartCipher` checks the parameters and
 * sets up the context, and `Transform` runs the bytes through it. Base64 is applied after
 * encrypting and undone before decrypting. Every problem found by `Require` leaves as a
 * `std::runtime_error`.
 */
#include "game/data/config/AESEncryption.h"

#include "engine/core/Base64.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Utilities::Encryption {
namespace {

using Parameters = AESEncryption::Parameters;
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

constexpr std::size_t BlockSize = 16;

// The values are those that `EVP_CipherInit_ex` expects for its direction argument, so they must
// not be renumbered.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw std::runtime_error(problem);
    }
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hash(const std::string& algorithm, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    Require(EVP_Q_digest(nullptr, algorithm.c_str(), nullptr, bytes.data(), bytes.size(), digest, &size),
            "there is no such hash algorithm");
    return {digest, digest + size};
}

/// PBKDF1, carried on past the length of the hash by numbered blocks.
std::string DeriveKey(const Parameters& parameters) {
    std::string seed = Hash(parameters.hashAlgorithm, parameters.password + parameters.salt);
    // The hashes before and after the loop count as iterations too. For 5, the loop runs for 2, 3
    // and 4, which makes five hashes in all; 0, 1 and 2 all give two.
    for (int iteration = 2; iteration < parameters.passwordIterations; ++iteration) {
        seed = Hash(parameters.hashAlgorithm, seed);
    }
    std::string key = Hash(parameters.hashAlgorithm, seed);
    // For a 256-bit key 32 bytes are needed: a 20-byte hash gets block 1 and grows to 40, while a
    // 32-byte hash gets none. The cipher reads only as many bytes as its key has.
    for (int block = 1; std::ssize(key) < parameters.keySize / 8; ++block) {
        key += Hash(parameters.hashAlgorithm, std::to_string(block) + seed);
    }
    return key;
}

CipherContext StartCipher(const Parameters& parameters, Direction direction) {
    const EVP_CIPHER* cipher = EVP_get_cipherbyname(fmt::format("aes-{}-cbc", parameters.keySize).c_str());
    Require(cipher, "AES has no key of this size");
    // OpenSSL gets a bare pointer without a length and reads a whole block from it, so the size
    // must be checked first.
    Require(parameters.initialVector.size() == BlockSize, "the initial vector must have 16 characters");

    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string key = DeriveKey(parameters);
    const bool started = context && EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key),
                                                      Bytes(parameters.initialVector), static_cast<int>(direction));
    // Comes before the check below, so that this copy of the key is wiped even when the start
    // fails.
    OPENSSL_cleanse(key.data(), key.size());
    Require(started, "the cipher could not be started");
    return context;
}

std::string Transform(std::string_view input, const Parameters& parameters, Direction direction) {
    const CipherContext context = StartCipher(parameters, direction);
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32. The extra block leaves room
    // for that.
    std::string output(input.size() + BlockSize, '\0');
    auto* const bytes = reinterpret_cast<unsigned char*>(output.data());
    int bodySize = 0;
    int tailSize = 0;
    Require(EVP_CipherUpdate(context.get(), bytes, &bodySize, Bytes(input), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(context.get(), bytes + bodySize, &tailSize),
            "the text is damaged, or was enciphered with another key");
    // Cuts off the unused room. For 5 bytes encrypted, the body is 0 and the tail 16, so 21 bytes
    // shrink to 16.
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

std::string AESEncryption::Encrypt(std::string_view plainText, const Parameters& parameters) {
    // Empty text is answered before the parameters are looked at.
    return plainText.empty() ? "" : Base64::Encode(Transform(plainText, parameters, Direction::Encrypt));
}

std::string AESEncryption::Decrypt(std::string_view cipherText, const Parameters& parameters) {
    return cipherText.empty() ? "" : Transform(Base64::Decode(cipherText), parameters, Direction::Decrypt);
}

} // namespace Utilities::Encryption
