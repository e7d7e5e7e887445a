/*
 * Plays the part of the social networks with a sheet on the screen and JSON files in one folder.
 * Each asynchronous call first takes its fault from the service line, works out its result and
 * hands it to Answer, which delivers it later through the same line. Logins and credential marks
 * live in separate files that are read afresh on each use and written back whole, so one method
 * sees at once what another stored. A mark outlives the login it was made for, until Remember
 * clears it at the next sign-in of that identity.
 */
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
constexpr std::string_view LoginsStem = "logins";
constexpr std::string_view CredentialsStem = "credentials";
constexpr std::string_view ActivationsStem = "activations";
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

std::filesystem::path LocalSocialSignIn::File(std::string_view stem) const {
    // Each device keeps its own logins, also where two share a folder.
    constexpr std::size_t DeviceDigits = 12;
    // The first 12 hex digits of the hashed device id tell the devices' files apart without
    // showing the id itself, as in "social-logins-" followed by the digits and ".json".
    return _folder /
           fmt::format("social-{}-{}.json", stem, SocialToken::Digest(Device::UniqueId()).substr(0, DeviceDigits));
}

std::string LocalSocialSignIn::IssueToken(SocialNetwork network, const SocialIdentity& identity, DateTime now) {
    const Settings& settings = Settings::Current();
    // The values go by position, so their order must follow the order of the fields in
    // SocialToken: network, user id, name, audience, expiry.
    const SocialToken token{NameOf(network), identity.userId, identity.name, settings.backEndTitleId,
                            now.AddSeconds(SocialToken::LifetimeSeconds)};
    return token.Sign(settings.socialSignInKey);
}

// A silent fault drops the answer altogether, and the caller then hears nothing. Otherwise the
// answer is never given inside the call itself: a delay of 0 becomes 0.001 seconds, while a delay
// of 2.5 stays as it is.
void LocalSocialSignIn::Answer(const ServiceFault& fault, std::function<void()> answer) {
    if (!fault.silent) {
        _line.Deliver(std::max(fault.delaySeconds, ShortestDelay), std::move(answer));
    }
}

// Signs a new token on each call, so a restored login gets the full lifetime again, counted from
// the device clock's present time.
SocialLogin LocalSocialSignIn::LoginAs(SocialNetwork network, const SocialIdentity& identity) const {
    return {.outcome = SocialLogin::Outcome::SignedIn,
            .userId = identity.userId,
            .token = IssueToken(network, identity, DeviceClock::UtcNow())};
}

void LocalSocialSignIn::SignIn(SocialNetwork network, Callback<const SocialLogin&> onAnswer) {
    // Taken before anything else, so that the fault belongs to this call even though the player
    // may close the sheet much later.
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
    // Runs when the sheet closes. The choice is stored before the answer goes out, so a caller
    // that asks for the credential's state from its callback finds the login there. The fault's
    // delay counts from the closing of the sheet, not from the call.
    const auto chosen = [this, network, fault, onAnswer](const std::optional<SocialIdentity>& identity) {
        SocialLogin login;
        if (identity) {
            Remember(network, *identity);
            login = LoginAs(network, *identity);
        }
        Log::Info("Social sign-in with {}: {}", NameOf(network), identity ? "signed in" : "cancelled");
        Answer(fault, [onAnswer, login] { onAnswer(login); });
    };
    // Passing this as the owner ties the callback to this object, which the lambda also captures.
    _sheet = SignInSheet::Show(network, Offered(network), {this, chosen});
}

void LocalSocialSignIn::RestoreLogin(SocialNetwork network, Callback<const SocialLogin&> onAnswer) {
    const ServiceFault fault = _line.TakeFault({"RestoreLogin"});
    // Without a fault and without a stored login, the answer is a default SocialLogin, the same
    // one that a closed sheet gives.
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
    // Writes the file just when there was a login to remove. The identity stays among the known
    // ones, so the sheet offers it again next time.
    if (state.logins.erase(NameOf(network)) > 0) {
        Store(state);
    }
}

// A mark outranks the login. After Revoke the login is gone, yet the answer is Revoked and not
// NotFound; after Transfer the login is still there, yet the answer is Transferred. An identity
// with neither a login nor a mark gets NotFound.
void LocalSocialSignIn::GetCredentialState(SocialNetwork network, const std::string& userId,
                                           Callback<SocialCredentialState, const std::string&> onAnswer) {
    const ServiceFault fault = _line.TakeFault({"GetCredentialState"});
    const State state = Load();
    const auto login = state.logins.find(NameOf(network));
    const bool isSignedIn = login != state.logins.end() && login->second.userId == userId;
    SocialCredentialState credential = isSignedIn ? SocialCredentialState::Authorized : SocialCredentialState::NotFound;
    const Credentials marked = LoadCredentials();
    if (const auto ofNetwork = marked.find(NameOf(network)); ofNetwork != marked.end()) {
        if (const auto mark = ofNetwork->second.find(userId); mark != ofNetwork->second.end()) {
            credential = mark->second;
        }
    }
    const std::string error = fault.httpStatus != 0 ? Failure(fault.httpStatus).error : "";
    // With a fault status the state is still worked out and passed along, so the caller has to
    // look at the error text to know that the call failed.
    Answer(fault, [onAnswer, credential, error] { onAnswer(credential, error); });
}

void LocalSocialSignIn::FetchDeferredAppLink(Callback<const std::string&> onAnswer) {
    // Nobody installs this game from a link.
    Answer(_line.TakeFault({"FetchDeferredAppLink"}), [onAnswer] { onAnswer(""); });
}

void LocalSocialSignIn::LogAppActivation(SocialNetwork network) {
    const std::filesystem::path file = File(ActivationsStem);
    auto activations = ReadFile<std::map<std::string, int>>(file, "the count starts again");
    // A network that is not in the map yet starts from 0, so its first activation stores 1.
    ++activations[NameOf(network)];
    AtomicFile::Write(file, Json::ToText(activations));
}

int LocalSocialSignIn::Activations(SocialNetwork network) const {
    const auto activations = ReadFile<std::map<std::string, int>>(File(ActivationsStem), "the count starts again");
    const auto found = activations.find(NameOf(network));
    return found == activations.end() ? 0 : found->second;
}

void LocalSocialSignIn::HearRevocations(SocialNetwork network, Callback<const std::string&> onRevoked) {
    // Nothing looks for duplicates: a callback added twice for a network is told twice of each
    // revocation.
    _listeners.push_back({network, std::move(onRevoked)});
}

void LocalSocialSignIn::StopHearingRevocations(const Owner& owner) {
    std::erase_if(_listeners, [&owner](const Listener& listener) { return listener.onRevoked.IsOwnedBy(&owner); });
}

bool LocalSocialSignIn::Revoke(SocialNetwork network) {
    // Must come before the login is erased, because MarkCredential finds the user id through the
    // login. It also means that a second Revoke in a row returns false.
    const std::optional<std::string> userId = MarkCredential(network, SocialCredentialState::Revoked);
    if (!userId) {
        return false;
    }
    State state = Load();
    state.logins.erase(NameOf(network));
    Store(state);
    Log::Info("Social sign-in with {}: the credential of this device was revoked", NameOf(network));
    const std::string words = fmt::format("The {} credential of this device was revoked", NameOf(network));
    for (const Listener& listener : _listeners) {
        if (listener.network == network) {
            // The callback and the words are copied into the delivery, since it runs after this
            // loop and the listener may have left the list by then.
            _line.Deliver(ShortestDelay, [onRevoked = listener.onRevoked, words] { onRevoked(words); });
        }
    }
    return true;
}

bool LocalSocialSignIn::Transfer(SocialNetwork network) {
    // The login itself stays, so RestoreLogin goes on signing the identity in; the mark alone
    // tells of the transfer.
    return MarkCredential(network, SocialCredentialState::Transferred).has_value();
}

/// Answers whose credential it marked: the identity that the device is signed in with, if any.
std::optional<std::string> LocalSocialSignIn::MarkCredential(SocialNetwork network, SocialCredentialState mark) {
    const State state = Load();
    const auto login = state.logins.find(NameOf(network));
    if (login == state.logins.end()) {
        return std::nullopt;
    }
    Credentials credentials = LoadCredentials();
    // Replaces an earlier mark of the same identity, so a credential that was transferred and then
    // revoked counts as Revoked.
    credentials[NameOf(network)][login->second.userId] = mark;
    StoreCredentials(credentials);
    return login->second.userId;
}

LocalSocialSignIn::Directory LocalSocialSignIn::LoadDirectory() {
    return Files::Exists(IdentitiesFile) ? EditedJson::Load<Directory>(IdentitiesFile) : Directory();
}

// The directory's people come first, in its order, then those known on this device whose user id
// is not listed yet. If both hold the same id under different names, the directory's name is the
// one shown.
std::vector<SocialIdentity> LocalSocialSignIn::Offered(SocialNetwork network) const {
    std::vector<SocialIdentity> offered;
    const Directory people = LoadDirectory();
    if (const auto found = people.find(NameOf(network)); found != people.end()) {
        offered = found->second;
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

// The login takes the identity as it was just given, while the known list keeps the first
// spelling. Signing in as "Ann" and later as "ann" gives the same user id, so the login then says
// "ann" and the list still has the one entry "Ann".
void LocalSocialSignIn::Remember(SocialNetwork network, const SocialIdentity& identity) {
    State state = Load();
    state.logins[NameOf(network)] = identity;
    std::vector<SocialIdentity>& known = state.known[NameOf(network)];
    if (std::ranges::count(known, identity.userId, &SocialIdentity::userId) == 0) {
        known.push_back(identity);
    }
    Store(state);
    // Signing in again gives the identity a fresh credential.
    Credentials credentials = LoadCredentials();
    // The lookup may add an empty entry for the network, but that stays in memory unless a mark
    // was really removed.
    if (credentials[NameOf(network)].erase(identity.userId) > 0) {
        StoreCredentials(credentials);
    }
}

LocalSocialSignIn::State LocalSocialSignIn::Load() const {
    return ReadFile<State>(File(LoginsStem), "the device is signed in nowhere");
}

void LocalSocialSignIn::Store(const State& state) const {
    AtomicFile::Write(File(LoginsStem), Json::ToText(state));
}

LocalSocialSignIn::Credentials LocalSocialSignIn::LoadCredentials() const {
    return ReadFile<Credentials>(File(CredentialsStem), "every credential holds");
}

void LocalSocialSignIn::StoreCredentials(const Credentials& credentials) const {
    AtomicFile::Write(File(CredentialsStem), Json::ToText(credentials));
}

// Missing and unreadable files both give an empty value; the unreadable one is logged as well,
// with the words in otherwise telling what follows from it. A caller that then stores its value
// replaces the unreadable file.
template <class Kept>
Kept LocalSocialSignIn::ReadFile(const std::filesystem::path& file, std::string_view otherwise) const {
    // The source is rooted at the folder already, so it wants the bare file name and not the whole
    // path.
    const std::optional<std::string> text = FolderSource(_folder).Read(file.filename().string());
    if (!text) {
        return {};
    }
    try {
        return Json::Parse<Kept>(*text).value_or(Kept());
    } catch (const JsonError&) {
        Log::Error("The social sign-in's {} cannot be read; {}", file.string(), otherwise);
        return {};
    }
}
