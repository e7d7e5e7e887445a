/*
 * Makes random tokens with OpenSSL's generator and SHA-256 digests of credentials, both given back
 * as hexadecimal text.
 */
#include "providers/backend/local/Tokens.h"

#include "engine/core/Strings.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

std::string Tokens::Draw(int bytes) {
    std::string token(bytes, '\0');
    // Any result but 1 means that the bytes were not drawn, and the token would still be all
    // zeros.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(token.data()), bytes) != 1) {
        throw std::runtime_error("The system gave no random bytes");
    }
    return Strings::ToHex(token);
}

std::string Tokens::Fingerprint(const std::string& credential) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(credential.data()), credential.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return Strings::ToHex(digest);
}
