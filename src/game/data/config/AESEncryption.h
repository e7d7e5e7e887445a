#pragma once

#include <string>
#include <string_view>

namespace Utilities::Encryption {

/// Turns a text into the Base64 of its AES-CBC ciphertext, and back. The key is derived from a pass phrase and a
/// salt. Nothing authenticates the text: this keeps it from a casual look, not from a determined one.
class AESEncryption {
public:
    struct Parameters {
        std::string password;
        std::string salt;
        std::string hashAlgorithm;
        int passwordIterations = 0;
        /// 16 characters.
        std::string initialVector;
        /// In bits: 128, 192 or 256.
        int keySize = 0;
    };

    /// Both answer the empty text for the empty text, and throw for unusable parameters. `Decrypt` also throws for
    /// what is not Base64, not whole blocks, or not made with this key.
    static std::string Encrypt(std::string_view plainText, const Parameters& parameters);
    static std::string Decrypt(std::string_view cipherText, const Parameters& parameters);
};

} // namespace Utilities::Encryption
