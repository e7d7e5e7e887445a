/*
 * Requests come in through `Handle`, which runs `Dispatch` inside one database transaction and
 * turns anything thrown into an error answer. The login calls find or create a player and end in
 * `StartSession`, which draws a ticket. Every other call must show such a ticket, from which its
 * player is looked up. `Dispatch` itself serves the calls that touch links between players and
 * logins, or the sessions; the rest goes on to `Serve` and from there to an `Account`. The tickets
 * are held in memory only, while everything else that lasts is written through the database.
 */
#include "providers/backend/local/LocalServer.h"

#include "providers/backend/local/Refusal.h"
#include "providers/backend/local/Tokens.h"

using enum Refusal::Reason;

namespace {

constexpr int TicketBytes = 32;
// The body for a call or script that succeeds with nothing to report. It is not empty text, so
// that a reader still finds a JSON object.
constexpr const char* NoAnswer = "{}";
/// Chef hats, paid once to each account that logs in with Facebook.
constexpr int FacebookLoginReward = 25;
// The key's mere presence in the read-only data marks the reward as paid. Under another key,
// accounts that have been paid would count as unpaid.
constexpr const char* FacebookRewardKey = "facebookLoginRewarded";

// This spelling is what the database stores for a login, so renaming an enumerator would cut
// existing logins off from their players.
std::string NetworkName(SocialNetwork network) {
    return std::string(EnumName(network));
}

/// Empty for a value that is missing or no JSON text.
std::string TextValue(const std::map<std::string, UserDataRecord>& data, const std::string& key) {
    const auto found = data.find(key);
    if (found == data.end()) {
        return "";
    }
    try {
        return Json::Parse<std::string>(found->second.Value).value_or("");
    } catch (const JsonError&) {
        return found->second.Value;
    }
}

// JSON that holds no value gives a default `T`, so callers must cope with empty fields; text that
// does not parse is refused.
template <class T>
T Read(std::string_view body) {
    try {
        return Json::Parse<T>(body).value_or(T());
    } catch (const JsonError&) {
        // The reader's own message may quote the body, and with it a credential.
        throw Refusal(InvalidParams, "The request could not be read");
    }
}

// Runs the scripts that concern one account alone; those about logins are taken earlier by
// `RunSocialScript`. The result is the script's own JSON, which `Serve` wraps. A refusal halfway
// undoes the whole request.
std::string RunScript(Account& account, const std::string& script, const std::string& parameter) {
    if (script == "AwardPremiumCurrency" || script == "SubtractPremiumCurrency") {
        const auto [amount, currency] = Read<ChangePremiumMoneyRequest>(parameter);
        // Only two names get this far, so the prefix is enough to tell them apart. The answer
        // repeats the currency beside the new balance.
        const int balance =
            script.starts_with("Award") ? account.Award(currency, amount) : account.Subtract(currency, amount);
        return Json::ToText(ChangePremiumMoneyResult{balance, currency});
    }
    if (script == "AdWatched") {
        return Json::ToText(account.AdWatched(Read<std::map<std::string, Json::Raw>>(parameter)));
    }
    if (script == "AwardItems") {
        // An id listed twice is granted twice. When one grant is refused, the transaction takes
        // back those before it.
        for (const std::string& itemId : Read<std::vector<std::string>>(parameter)) {
            account.Grant(itemId);
        }
    } else if (script == "SetupNewProfile") {
        account.SetupNewProfile(Read<SetupNewProfileRequest>(parameter).saveVersion);
    } else if (script == "DeletePlayer") {
        // This removes the stored player only; `Dispatch` drops the sessions once this has
        // returned.
        account.Delete();
    } else {
        throw Refusal(UnknownScript, fmt::format("There is no script \"{}\"", script));
    }
    return NoAnswer;
}

} // namespace

LocalServer::LocalServer(std::unique_ptr<AccountDatabase> database, TitleContent content, std::string signInKey,
                         std::string titleId)
    : _database(std::move(database)),
      _content(std::move(content)),
      _signInKey(std::move(signInKey)),
      _titleId(std::move(titleId)) {
    // An older file that was just brought up to the social logins counts as new too, so seeding
    // can meet a database that already holds players. One transaction covers all the accounts:
    // either every one is written or none.
    if (_database->IsNew()) {
        _database->InTransaction([this] { Seed(_content.seededAccounts); });
    }
}

// Must run inside a transaction. Each player is added before the logins and data that carry its
// id. Linking takes a login from any earlier holder, so if two accounts list the same login, the
// later one keeps it.
void LocalServer::Seed(const std::vector<SeededAccount>& accounts) {
    using enum AccountDatabase::Access;
    for (const SeededAccount& seeded : accounts) {
        _database->AddPlayer(seeded.id, {.chefHats = seeded.chefHats, .lives = seeded.lives});
        for (const SeededAccount::SocialLogin& login : seeded.socialLogins) {
            _database->LinkSocialLogin(seeded.id, login.network, login.userId);
        }
        for (const auto& [key, value] : seeded.data) {
            _database->WriteData(seeded.id, Writable, key, value);
        }
        for (const auto& [key, value] : seeded.readOnlyData) {
            _database->WriteData(seeded.id, ReadOnly, key, value);
        }
    }
}

// Nothing derived from `std::exception` leaves here: the caller gets either a body or an error.
// The body is filled inside the transaction, but it is returned only after the commit; if that
// fails, the error goes out instead.
BackEndAnswer LocalServer::Handle(const BackEndRequest& request, DateTime now) {
    try {
        BackEndAnswer answer;
        _database->InTransaction([&] { answer.body = Dispatch(request, now); });
        return answer;
    } catch (const Refusal& refusal) {
        // This handler has to stand before the general one. `Refusal` is itself a
        // `std::exception`, and in the other order each refusal would lose its reason and be
        // answered as an internal error.
        return {.error = refusal.ToError(request.name)};
    } catch (const std::exception& fault) {
        return {.error = Refusal(InternalServerError, fault.what()).ToError(request.name)};
    }
}

// The three logins come first because they are the calls that need no ticket. Returns the JSON
// body, or throws to have the request undone.
std::string LocalServer::Dispatch(const BackEndRequest& request, DateTime now) {
    if (request.name == "LoginWithCustomID") {
        return Json::ToText(LogInWithDevice(Read<LoginRequest>(request.body), now));
    }
    if (request.name == "LoginWithFacebook") {
        return Json::ToText(LogInWithSocialToken(SocialNetwork::Facebook, Read<LoginRequest>(request.body), now));
    }
    if (request.name == "LoginWithApple") {
        return Json::ToText(LogInWithSocialToken(SocialNetwork::Apple, Read<LoginRequest>(request.body), now));
    }
    // The session is checked before the name, so an unknown call without a ticket is refused as
    // `NotAuthenticated`, not as `UnknownCall`. The copy is needed: `PlayerOfSession` answers a
    // reference into `_sessions`, and the deletion below erases those very entries while it
    // compares them with `player`.
    const std::string player = PlayerOfSession(request.sessionTicket);
    Account account(*_database, _content, player, now);
    const std::string& name = request.name;
    const std::string& body = request.body;
    if (name == "LinkFacebookAccount") {
        const LinkFacebookAccountRequest link = Read<LinkFacebookAccountRequest>(body);
        LinkSocialLogin(player, SocialNetwork::Facebook, link.AccessToken, link.ForceLink, now);
    } else if (name == "LinkApple") {
        const LinkAppleRequest link = Read<LinkAppleRequest>(body);
        LinkSocialLogin(player, SocialNetwork::Apple, link.IdentityToken, link.ForceLink, now);
    } else if (name == "UnlinkFacebookAccount") {
        // The database tells by its result whether there was a login to remove, so no lookup is
        // needed beforehand.
        if (!_database->UnlinkSocialLogin(player, NetworkName(SocialNetwork::Facebook))) {
            throw Refusal(AccountNotLinked, "No Facebook login is linked to this account");
        }
    } else if (name == "LinkCustomID") {
        LinkDevice(player, Read<LinkCustomIdRequest>(body));
    } else if (name == "GetPlayFabIDsFromFacebookIDs") {
        return Json::ToText(FindFacebookPlayers(Read<FacebookIdsRequest>(body)));
    } else if (name == "ExecuteCloudScript") {
        const auto [script, parameter] = Read<CloudScriptRequest>(body);
        // Empty text means that the script is not a social one and is still to be run. A social
        // script must therefore answer with some text, or it would be run a second time by `Serve`
        // and refused there as unknown.
        if (std::string answer = RunSocialScript(player, script, parameter.text, now); !answer.empty()) {
            return Json::ToText(CloudScriptResult{{std::move(answer)}});
        }
        // `Serve` reads the script from the request again. If it throws, the lines below are
        // skipped and the player's sessions stay.
        std::string answer = Serve(account, request, now);
        if (script == "DeletePlayer") {
            // The player is gone, and so are its sessions: their tickets are refused as any unknown one.
            std::erase_if(_sessions, [&player](const auto& session) { return session.second == player; });
        }
        return answer;
    } else {
        return Serve(account, request, now);
    }
    return NoAnswer;
}

// The identity comes from the checked token, never from a user id that the request states. A
// missing token is checked as empty text, so it takes the same way to a refusal as a bad one.
LoginResult LocalServer::LogInWithSocialToken(SocialNetwork network, const LoginRequest& request, DateTime now) {
    const std::optional<std::string>& token =
        network == SocialNetwork::Facebook ? request.AccessToken : request.IdentityToken;
    const SocialToken identity = CheckToken(network, token.value_or(""), now);
    std::optional<std::string> player = _database->FindPlayerOfSocialLogin(NetworkName(network), identity.userId);
    if (!player && !request.CreateAccount) {
        throw Refusal(AccountNotFound, "This login has no account");
    }
    if (!player) {
        // No device leads to this player, so the social login is its only way in. Both writes
        // share the request's transaction; without that, a failure in between could leave an
        // account that nobody can reach.
        player = _database->CreatePlayer(Account::StartingWallet);
        _database->LinkSocialLogin(*player, NetworkName(network), identity.userId);
    }
    return StartSession(*player, request, now);
}

// A token is checked against the key, the network, the title and the time together. The refusal
// differs by network, because the game tells them apart by their codes.
SocialToken LocalServer::CheckToken(SocialNetwork network, const std::string& token, DateTime now) const {
    std::optional<SocialToken> identity = SocialToken::Check(token, _signInKey, network, _titleId, now);
    if (!identity) {
        // Nothing of the token goes into the message, which the game logs.
        throw network == SocialNetwork::Facebook
            ? Refusal(InvalidFacebookToken, "The Facebook token is not valid")
            : Refusal(InvalidIdentityProviderId, "The identity token is not valid");
    }
    return *std::move(identity);
}

// Suppose a player has login A and brings a token for B. If another player holds B, the link is
// refused as claimed; if B is free, it is refused because of A. With `force`, B is taken from its
// holder and replaces A.
void LocalServer::LinkSocialLogin(const std::string& player, SocialNetwork network, const std::string& token,
                                  bool force, DateTime now) {
    const SocialToken identity = CheckToken(network, token, now);
    const std::string networkName = NetworkName(network);
    const std::optional<std::string> holder = _database->FindPlayerOfSocialLogin(networkName, identity.userId);
    // Linking the same login again succeeds without a write, whatever `force` says. An empty
    // `holder` never equals a player, so a free login goes on to the checks below.
    if (holder == player) {
        return;
    }
    if (holder && !force) {
        throw network == SocialNetwork::Facebook
            ? Refusal(LinkedAccountAlreadyClaimed, "Another account has this Facebook login")
            : Refusal(LinkedIdentifierAlreadyClaimed, "Another account has this login");
    }
    // Any login found here is a different identity, since the player's own returned above.
    if (_database->FindSocialLogin(player, networkName) && !force) {
        throw Refusal(AccountAlreadyLinked, "This account has another login of that network");
    }
    _database->LinkSocialLogin(player, networkName, identity.userId);
}

// Unlike a social login, a second device is no conflict: a player may have several. Only a device
// that leads to someone else needs `ForceLink`, and linking one's own device again passes.
void LocalServer::LinkDevice(const std::string& player, const LinkCustomIdRequest& request) {
    if (request.CustomId.empty()) {
        throw Refusal(InvalidParams, "A link needs a custom id");
    }
    const std::optional<std::string> holder = _database->FindPlayerOfDevice(request.CustomId);
    if (holder && holder != player && !request.ForceLink) {
        throw Refusal(LinkedIdentifierAlreadyClaimed, "Another account has this device");
    }
    _database->LinkDevice(player, request.CustomId);
}

// Ids without a player are left out, so the result can be shorter than the request. Asked for A, B
// and C when only B is known, it holds one pair, which is why each pair carries its Facebook id.
// The list is set from the start, so that no match gives an empty list, not a missing one.
FacebookIdsResult LocalServer::FindFacebookPlayers(const FacebookIdsRequest& request) {
    FacebookIdsResult result{std::vector<FacebookPlayFabIdPair>()};
    for (const std::string& facebookId : request.FacebookIDs) {
        if (const std::optional<std::string> player =
                _database->FindPlayerOfSocialLogin(NetworkName(SocialNetwork::Facebook), facebookId)) {
            result.Data->push_back({facebookId, *player});
        }
    }
    return result;
}

// Answers empty text for any script that is not handled here. The reward script reads its
// parameter just to refuse one that is malformed; the values are not used.
std::string LocalServer::RunSocialScript(const std::string& player, const std::string& script,
                                         const std::string& parameter, DateTime now) {
    using enum AccountDatabase::Access;
    if (script == "GetProfileConflictInfo") {
        return Json::ToText(ConflictInfo(player, Read<GetProfileConflictInfoRequest>(parameter), now));
    }
    if (script != "AwardFacebookLoginReward") {
        return "";
    }
    // The orphaned account is the client's word, so it decides nothing: the reward is the caller's account's, once,
    // and only once it has a Facebook login.
    Read<AwardFacebookLoginRewardRequest>(parameter);
    Account account(*_database, _content, player, now);
    // Both conditions must hold: a linked Facebook login and no mark of an earlier payment. The
    // mark stays with the account, so unlinking and linking again does not pay twice.
    const bool isOwed = _database->FindSocialLogin(player, NetworkName(SocialNetwork::Facebook)) &&
                        !_database->ReadData(player, ReadOnly).contains(FacebookRewardKey);
    AwardFacebookLoginRewardResult result;
    if (isOwed) {
        // The mark and the hats are written in the same transaction, so neither can be kept
        // without the other. Only the key is ever tested; the value records the time of payment.
        _database->WriteData(player, ReadOnly, FacebookRewardKey, Json::ToText(now));
        result = {.Success = true,
                  .HatsRewarded = FacebookLoginReward,
                  .HatBalance = account.Award(CurrencyCodes::ChefHats, FacebookLoginReward)};
    } else {
        // A reward that is not owed is no error: the caller still learns the current balance, with
        // `Success` and `HatsRewarded` left at their defaults.
        result.HatBalance = account.Balances().at(CurrencyCodes::ChefHats);
    }
    return Json::ToText(result);
}

// The caller must be one of the two players, so nobody can look into two strangers' accounts. The
// answer keeps the order of the request: the current player first, then the Facebook one.
GetProfileConflictInfoResult LocalServer::ConflictInfo(const std::string& player,
                                                       const GetProfileConflictInfoRequest& request, DateTime now) {
    if (player != request.CurrentPlayFabId && player != request.FacebookPlayFabId) {
        throw Refusal(NotAuthorized, "Only one of the two players may compare their accounts");
    }
    const auto describe = [this, now](const std::string& id) {
        // Checked first, because one of the ids is only the client's claim and may name nobody.
        if (!_database->PlayerExists(id)) {
            throw Refusal(AccountNotFound, "There is no such player");
        }
        const std::map<std::string, UserDataRecord> data = _database->ReadData(id, AccountDatabase::Access::Writable);
        const Account account(*_database, _content, id, now);
        return ProfileConflictInfo{account.Balances().at(CurrencyCodes::ChefHats), TextValue(data, "maxLevelBeat"),
                                   TextValue(data, "maxHouseUnlocked"), TextValue(data, "firstLaunch")};
    };
    return {describe(request.CurrentPlayFabId), describe(request.FacebookPlayFabId)};
}

// Finds the player of the device, or creates one when the request allows it.
LoginResult LocalServer::LogInWithDevice(const LoginRequest& request, DateTime now) {
    // A missing id and an empty one are refused alike. Otherwise all clients without an id would
    // share one account, and the dereference below relies on the id being there.
    if (request.CustomId.value_or("").empty()) {
        throw Refusal(InvalidParams, "A login needs a custom id");
    }
    std::optional<std::string> player = _database->FindPlayerOfDevice(*request.CustomId);
    if (!player && !request.CreateAccount) {
        throw Refusal(AccountNotFound, "This device has no account");
    }
    if (!player) {
        player = _database->CreatePlayer(*request.CustomId, Account::StartingWallet);
    }
    return StartSession(*player, request, now);
}

// Every login ends here. Each gets a fresh ticket and leaves the player's earlier ones valid, so
// several sessions can be open at once.
LoginResult LocalServer::StartSession(const std::string& player, const LoginRequest& request, DateTime now) {
    const Account account(*_database, _content, player, now);
    PlayerInfo info = account.Info(request.InfoRequestParameters.value_or(InfoRequest()));
    // The logins are added only when the account part of the info is present. The two names must
    // match what `NetworkName` gives, since the logins are stored under that.
    if (info.AccountInfo) {
        if (std::optional<std::string> facebook = _database->FindSocialLogin(player, "Facebook")) {
            info.AccountInfo->FacebookInfo = UserFacebookInfo{*std::move(facebook)};
        }
        if (std::optional<std::string> apple = _database->FindSocialLogin(player, "Apple")) {
            info.AccountInfo->AppleAccountInfo = UserAppleInfo{*std::move(apple)};
        }
    }
    LoginResult result{player, Tokens::Draw(TicketBytes), std::move(info)};
    _sessions[result.SessionTicket] = player;
    return result;
}

// The reference points into `_sessions` and dies with its entry; copy it before anything erases
// sessions.
const std::string& LocalServer::PlayerOfSession(const std::string& ticket) const {
    const auto session = _sessions.find(ticket);
    if (session == _sessions.end()) {
        throw Refusal(NotAuthenticated, "This call needs a login");
    }
    return session->second;
}

// Being const, this cannot change the sessions, which is why `Dispatch` clears them after a
// deletion. Calls with a result return at once; those in the last chain only act and share the
// empty answer.
std::string LocalServer::Serve(Account& account, const BackEndRequest& request, DateTime now) const {
    const std::string& name = request.name;
    const std::string& body = request.body;
    if (name == "GetTime") {
        return Json::ToText(TimeResult{now});
    }
    if (name == "GetCatalogItems") {
        return Json::ToText(CatalogResult{_content.catalog});
    }
    if (name == "GetStoreItems") {
        return Json::ToText(RequireStore(Read<StoreRequest>(body).StoreId));
    }
    if (name == "GetPlayerCombinedInfo") {
        return Json::ToText(CombinedInfoResult{account.Info(Read<CombinedInfoRequest>(body).InfoRequestParameters)});
    }
    if (name == "GetUserInventory") {
        return Json::ToText(account.Inventory());
    }
    if (name == "ConsumeItem") {
        return Json::ToText(ConsumeItemResult{account.Consume(Read<ConsumeItemRequest>(body))});
    }
    if (name == "ExecuteCloudScript") {
        // The script's JSON is put into the result as it is, in the same wrapping that `Dispatch`
        // gives to the social scripts.
        const auto [script, parameter] = Read<CloudScriptRequest>(body);
        return Json::ToText(CloudScriptResult{{RunScript(account, script, parameter.text)}});
    }
    if (name == "UpdateUserData") {
        account.UpdateUserData(Read<UpdateUserDataRequest>(body).Data);
    } else if (name == "PurchaseItem") {
        account.Purchase(Read<PurchaseItemRequest>(body));
    } else if (name == "UnlinkCustomID") {
        account.UnlinkDevice(Read<UnlinkCustomIdRequest>(body).CustomId);
    } else {
        throw Refusal(UnknownCall, "There is no such call");
    }
    return NoAnswer;
}

// The reference points into `_content`, so it holds for as long as the server does.
const StoreResult& LocalServer::RequireStore(const std::string& storeId) const {
    const StoreResult* store = _content.FindStore(storeId);
    if (!store) {
        throw Refusal(StoreNotFound, fmt::format("There is no store \"{}\"", storeId));
    }
    return *store;
}
