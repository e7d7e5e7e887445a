#pragma once

#include "engine/core/Callback.h"

#include <string>

/// The networks whose accounts a player may bring to the game.
enum class SocialNetwork { Facebook, Apple };

/// How a sign-in ended.
struct SocialLogin {
    enum class Outcome { SignedIn, Cancelled, Failed };

    bool SignedIn() const { return outcome == Outcome::SignedIn; }

    Outcome outcome = Outcome::Cancelled;
    /// The identity's own id in its network; empty unless signed in.
    std::string userId;
    /// What the back end takes as proof of the identity, for a while; empty unless signed in. Never log it.
    std::string token;
    /// Why it failed, in the player's words.
    std::string error;
};

/// Whether an identity that once signed in on this device may still do so.
enum class SocialCredentialState { Revoked, Authorized, NotFound, Transferred };

/// The sign-in services of the social networks. Each keeps the device's login to its network from one run to the
/// next; the game's back end checks every token itself.
class SocialSignIn {
public:
    /// The one that the application chose. Throws when it chose none.
    static SocialSignIn& Current();
    /// It must outlive the engine.
    static void Use(SocialSignIn& service);

    virtual ~SocialSignIn() = default;

    // Every answer comes on the main thread, and never inside the call.

    /// Shows the network's own sign-in sheet over the game, where the player chooses an identity. Closing the sheet
    /// in any other way answers Cancelled.
    virtual void SignIn(SocialNetwork network, Callback<const SocialLogin&> onAnswer) = 0;
    /// The device's login to the network with a fresh token, without asking the player; Cancelled when there is
    /// none.
    virtual void RestoreLogin(SocialNetwork network, Callback<const SocialLogin&> onAnswer) = 0;
    /// Ends the device's login to the network.
    virtual void SignOut(SocialNetwork network) = 0;
    /// The error is empty unless the state could not be had, and then the state means nothing.
    virtual void GetCredentialState(SocialNetwork network, const std::string& userId,
                                    Callback<SocialCredentialState, const std::string&> onAnswer) = 0;
    /// The address that led the player to install the game; empty when there is none.
    virtual void FetchDeferredAppLink(Callback<const std::string&> onAnswer) = 0;
    /// Tells the network that the game came to the front, which it counts as a visit of the player's.
    virtual void LogAppActivation(SocialNetwork network) = 0;
    /// From now on `onRevoked` hears, with the network's own words, whenever the credential that this device signed
    /// in with is taken back while the game runs. The state of the credential is Revoked from then on.
    virtual void HearRevocations(SocialNetwork network, Callback<const std::string&> onRevoked) = 0;
    /// Ends all that `HearRevocations` started for this owner.
    virtual void StopHearingRevocations(const Owner& owner) = 0;
};
