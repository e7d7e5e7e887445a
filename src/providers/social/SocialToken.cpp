/*
 * Turns an identity into a signed line of text and back again. Sign writes the fields as JSON,
 * encodes them in Base64 and appends a dot and a keyed hash of that encoded text. Check goes the
 * other way and decodes the payload after the signature has matched, so text that was not signed
 * with the key never reaches the JSON parser. Describe names the fields for both directions.
 */
#include "providers/social/SocialToken.h"

#include "engine/core/Base64.h"
#include "engine/core/Strings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace {

std::string Signature(std::string_view payload, const std::string& key) {
    // Sized for the largest digest OpenSSL can give, then cut to what HMAC reports: 32 bytes for
    // SHA-256, hence 64 hex characters.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(payload.data()),
         payload.size(), reinterpret_cast<unsigned char*>(digest.data()), &length);
    digest.resize(length);
    return Strings::ToHex(digest);
}

bool SameText(std::string_view one, std::string_view other) {
    // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
    // Its running time does not tell where the texts differ.
    return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

} // namespace

std::string SocialToken::Digest(std::string_view text) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
           reinterpret_cast<unsigned char*>(digest.data()));
    return Strings::ToHex(digest);
}

void SocialToken::Describe(Json::Fields& fields) {
    fields("network", network);
    fields("userId", userId);
    fields("name", name);
    fields("audience", audience);
    fields("expires", expires);
}

std::string SocialToken::Sign(const std::string& key) const {
    const std::string payload = Base64::Encode(Json::ToText(*this));
    return payload + "." + Signature(payload, key);
}

std::optional<SocialToken> SocialToken::Check(std::string_view token, const std::string& key, SocialNetwork network,
                                              const std::string& audience, DateTime now) {
    // Base64 has no dot in its alphabet, so the first dot is the one that Sign put in.
    const std::size_t dot = token.find('.');
    if (key.empty() || dot == std::string_view::npos ||
        !SameText(token.substr(dot + 1), Signature(token.substr(0, dot), key))) {
        return std::nullopt;
    }
    try {
        const std::optional<SocialToken> claims = Json::Parse<SocialToken>(Base64::Decode(token.substr(0, dot)));
        // A token is already refused at the very moment it expires, since now must be strictly
        // earlier.
        const bool holds = claims && claims->network == EnumName(network) && claims->audience == audience &&
                           !claims->userId.empty() && now < claims->expires;
        return holds ? claims : std::nullopt;
    } catch (const std::exception&) {
        // Only a token that this key signed gets here, so this is a fault of the service that issued it.
        return std::nullopt;
    }
}
