#pragma once

#include "engine/assets/Json.h"
#include "engine/core/DateTime.h"
#include "providers/social/SocialSignIn.h"

/// What a sign-in token vouches for: an identity of a network, to one game, until it expires. The sign-in service
/// signs it and the back end checks it, with a key that they share.
struct SocialToken {
    /// How long a token is good for once issued.
    static constexpr int LifetimeSeconds = 3600;

    void Describe(Json::Fields& fields);

    /// The signed text, which holds no secret but lets anybody log in as the identity until it expires.
    std::string Sign(const std::string& key) const;
    /// None for a token that is not well formed, not signed with the key, for another network or game, or expired.
    static std::optional<SocialToken> Check(std::string_view token, const std::string& key, SocialNetwork network,
                                            const std::string& audience, DateTime now);

    /// Hexadecimal SHA-256, for ids that must not give away what they were made from.
    static std::string Digest(std::string_view text);

    std::string network;
    std::string userId;
    /// The name that the identity goes by.
    std::string name;
    /// The title id of the game that may take it.
    std::string audience;
    DateTime expires;
};
