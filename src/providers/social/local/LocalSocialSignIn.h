#pragma once

#include "engine/core/DateTime.h"
#include "providers/ServiceLine.h"
#include "providers/social/SocialSignIn.h"
#include "providers/social/local/SignInSheet.h"

#include <filesystem>

/// The social networks' sign-in on the player's own machine. The sheet offers the networks' people from
/// "backend/social-identities.json" and whoever was named on this device; each device's logins, and the credentials
/// taken back from it, are kept in files of its own in the data folder. Tokens are signed with the key of the settings,
/// for the game's title alone.
class LocalSocialSignIn final : public SocialSignIn, public Owner {
public:
    /// The key and title id are the settings' at the time of the call.
    explicit LocalSocialSignIn(std::filesystem::path folder);

    void SignIn(SocialNetwork network, Callback<const SocialLogin&> onAnswer) override;
    void RestoreLogin(SocialNetwork network, Callback<const SocialLogin&> onAnswer) override;
    void SignOut(SocialNetwork network) override;
    void GetCredentialState(SocialNetwork network, const std::string& userId,
                            Callback<SocialCredentialState, const std::string&> onAnswer) override;
    void FetchDeferredAppLink(Callback<const std::string&> onAnswer) override;
    void LogAppActivation(SocialNetwork network) override;
    void HearRevocations(SocialNetwork network, Callback<const std::string&> onRevoked) override;
    void StopHearingRevocations(const Owner& owner) override;

    /// Takes back the credential that the device is signed in with, as the player can in the network's own settings:
    /// the device is signed out, the identity's state is Revoked until it signs in here again, and those who listen
    /// hear of it. False when the device is signed in nowhere on that network.
    bool Revoke(SocialNetwork network);
    /// Hands the credential that the device is signed in with over to another maker's game: its state is Transferred
    /// until the identity signs in here again. False when the device is signed in nowhere on that network.
    bool Transfer(SocialNetwork network);
    /// How often the game told the network that it came to the front on this device.
    int Activations(SocialNetwork network) const;

    /// The calls go by their names: "SignIn", "RestoreLogin", "GetCredentialState", "FetchDeferredAppLink". A fault
    /// with a status fails the call.
    ServiceLine& Line() { return _line; }

    /// The token that the sheet's choice would give, for tests and tools.
    static std::string IssueToken(SocialNetwork network, const SocialIdentity& identity, DateTime now);

    /// By network name: the people that the sheet offers on every device. Throws `ContentError` when the file is
    /// faulty.
    using Directory = std::map<std::string, std::vector<SocialIdentity>>;
    static Directory LoadDirectory();

private:
    struct State {
        void Describe(Json::Fields& fields);

        /// By network name: the identity that the device is signed in with.
        std::map<std::string, SocialIdentity> logins;
        /// By network name: the identities that the device has signed in with, ever.
        std::map<std::string, std::vector<SocialIdentity>> known;
    };

    /// By network name and user id: the credentials that no longer hold as they were signed in.
    using Credentials = std::map<std::string, std::map<std::string, SocialCredentialState>>;
    struct Listener {
        SocialNetwork network;
        Callback<const std::string&> onRevoked;
    };

    std::vector<SocialIdentity> Offered(SocialNetwork network) const;
    void Answer(const ServiceFault& fault, std::function<void()> answer);
    SocialLogin LoginAs(SocialNetwork network, const SocialIdentity& identity) const;
    void Remember(SocialNetwork network, const SocialIdentity& identity);
    std::optional<std::string> MarkCredential(SocialNetwork network, SocialCredentialState mark);
    std::filesystem::path File(std::string_view stem) const;
    State Load() const;
    void Store(const State& state) const;
    Credentials LoadCredentials() const;
    template <class Kept>
    Kept ReadFile(const std::filesystem::path& file, std::string_view otherwise) const;
    void StoreCredentials(const Credentials& credentials) const;

    std::filesystem::path _folder;
    ServiceLine _line;
    Ref<SignInSheet> _sheet;
    std::vector<Listener> _listeners;
};
