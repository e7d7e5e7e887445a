#include "providers/social/local/LocalSocialSignIn.h"

#include "engine/assets/FileSource.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceClock.h"
#include "providers/EditedJson.h"
#include "providers/settings/Settings.h"
#include "providers/social/SocialToken.h"

namespace {

constexpr std::string_view IdentitiesFile = "backend/social-identities.json";
/// Enough to put the answer into the next frame.
constexpr float ShortestDelay = 0.001f;

std::string NameOf(SocialNetwork network) {
    return std::string(EnumName(network));
}

SocialLogin Failure(int httpStatus) {
    return {.outcome = SocialLogin::Outcome::Failed,
            .error = fmt::format("The sign-in service could not be reached ({})", httpStatus)};
}

} // namespace

void LocalSocialSignIn::State::Describe(Json::Fields& fields) {
    fields("logins", logins);
    fields("known", known);
}

LocalSocialSignIn::LocalSocialSignIn(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::filesystem::path LocalSocialSignIn::File() const {
    // Each device keeps its own logins, also where two share a folder.
    constexpr std::size_t DeviceDigits = 12;
    return _folder /
           fmt::format("social-logins-{}.json", SocialToken::Digest(Device::UniqueId()).substr(0, DeviceDigits));
}

std::string LocalSocialSignIn::IssueToken(SocialNetwork network, const SocialIdentity& identity, DateTime now) {
    const Settings& settings = Settings::Current();
    const SocialToken token{NameOf(network), identity.userId, identity.name, settings.backEndTitleId,
                            now.AddSeconds(SocialToken::LifetimeSeconds)};
    return token.Sign(settings.socialSignInKey);
}

void LocalSocialSignIn::Answer(const ServiceFault& fault, std::function<void()> answer) {
    if (!fault.silent) {
        _line.Deliver(std::max(fault.delaySeconds, ShortestDelay), std::move(answer));
    }
}

SocialLogin LocalSocialSignIn::LoginAs(SocialNetwork network, const SocialIdentity& identity) const {
    return {.outcome = SocialLogin::Outcome::SignedIn,
            .userId = identity.userId,
            .token = IssueToken(network, identity, DeviceClock::UtcNow())};
}

void LocalSocialSignIn::SignIn(SocialNetwork network, Callback<const SocialLogin&> onAnswer) {
    const ServiceFault fault = _line.TakeFault({"SignIn"});
    if (fault.httpStatus != 0) {
        Answer(fault, [onAnswer, login = Failure(fault.httpStatus)] { onAnswer(login); });
        return;
    }
    if (_sheet) {
        // One sheet at a time: the one that shows answers the earlier caller, and this one hears it was closed.
        Answer(fault, [onAnswer] { onAnswer(SocialLogin()); });
        return;
    }
    const auto chosen = [this, network, fault, onAnswer](const std::optional<SocialIdentity>& identity) {
        SocialLogin login;
        if (identity) {
            Remember(network, *identity);
            login = LoginAs(network, *identity);
        }
        Log::Info("Social sign-in with {}: {}", NameOf(network), identity ? "signed in" : "cancelled");
        Answer(fault, [onAnswer, login] { onAnswer(login); });
    };
    _sheet = SignInSheet::Show(network, Offered(network), {this, chosen});
}

void LocalSocialSignIn::RestoreLogin(SocialNetwork network, Callback<const SocialLogin&> onAnswer) {
    const ServiceFault fault = _line.TakeFault({"RestoreLogin"});
    SocialLogin login = fault.httpStatus != 0 ? Failure(fault.httpStatus) : SocialLogin();
    if (fault.httpStatus == 0) {
        const State state = Load();
        if (const auto found = state.logins.find(NameOf(network)); found != state.logins.end()) {
            login = LoginAs(network, found->second);
        }
    }
    Answer(fault, [onAnswer, login = std::move(login)] { onAnswer(login); });
}

void LocalSocialSignIn::SignOut(SocialNetwork network) {
    State state = Load();
    if (state.logins.erase(NameOf(network)) > 0) {
        Store(state);
    }
}

void LocalSocialSignIn::GetCredentialState(SocialNetwork network, const std::string& userId,
                                           Callback<SocialCredentialState, const std::string&> onAnswer) {
    const ServiceFault fault = _line.TakeFault({"GetCredentialState"});
    const State state = Load();
    const auto login = state.logins.find(NameOf(network));
    const bool isSignedIn = login != state.logins.end() && login->second.userId == userId;
    const SocialCredentialState credential =
        isSignedIn ? SocialCredentialState::Authorized : SocialCredentialState::NotFound;
    const std::string error = fault.httpStatus != 0 ? Failure(fault.httpStatus).error : "";
    Answer(fault, [onAnswer, credential, error] { onAnswer(credential, error); });
}

void LocalSocialSignIn::FetchDeferredAppLink(Callback<const std::string&> onAnswer) {
    // Nobody installs this game from a link.
    Answer(_line.TakeFault({"FetchDeferredAppLink"}), [onAnswer] { onAnswer(""); });
}

std::vector<SocialIdentity> LocalSocialSignIn::Offered(SocialNetwork network) const {
    using Directory = std::map<std::string, std::vector<SocialIdentity>>;
    std::vector<SocialIdentity> offered;
    if (Files::Exists(IdentitiesFile)) {
        const Directory people = EditedJson::Load<Directory>(IdentitiesFile);
        if (const auto found = people.find(NameOf(network)); found != people.end()) {
            offered = found->second;
        }
    }
    const State state = Load();
    if (const auto known = state.known.find(NameOf(network)); known != state.known.end()) {
        for (const SocialIdentity& identity : known->second) {
            if (std::ranges::count(offered, identity.userId, &SocialIdentity::userId) == 0) {
                offered.push_back(identity);
            }
        }
    }
    return offered;
}

void LocalSocialSignIn::Remember(SocialNetwork network, const SocialIdentity& identity) {
    State state = Load();
    state.logins[NameOf(network)] = identity;
    std::vector<SocialIdentity>& known = state.known[NameOf(network)];
    if (std::ranges::count(known, identity.userId, &SocialIdentity::userId) == 0) {
        known.push_back(identity);
    }
    Store(state);
}

LocalSocialSignIn::State LocalSocialSignIn::Load() const {
    const std::filesystem::path file = File();
    const std::optional<std::string> text = FolderSource(_folder).Read(file.filename().string());
    if (!text) {
        return {};
    }
    try {
        return Json::Parse<State>(*text).value_or(State());
    } catch (const JsonError&) {
        Log::Error("The social logins in {} cannot be read; the device is signed in nowhere", file.string());
        return {};
    }
}

void LocalSocialSignIn::Store(const State& state) const {
    AtomicFile::Write(File(), Json::ToText(state));
}
