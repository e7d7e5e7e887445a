#include "providers/backend/local/LocalServer.h"

#include "providers/backend/local/Refusal.h"
#include "providers/backend/local/Tokens.h"

using enum Refusal::Reason;

namespace {

constexpr int TicketBytes = 32;
constexpr const char* NoAnswer = "{}";

template <class T>
T Read(std::string_view body) {
    try {
        return Json::Parse<T>(body).value_or(T());
    } catch (const JsonError&) {
        // The reader's own message may quote the body, and with it a credential.
        throw Refusal(InvalidParams, "The request could not be read");
    }
}

std::string RunScript(Account& account, const std::string& script, const std::string& parameter) {
    if (script == "AwardPremiumCurrency" || script == "SubtractPremiumCurrency") {
        const auto [amount, currency] = Read<ChangePremiumMoneyRequest>(parameter);
        const int balance =
            script.starts_with("Award") ? account.Award(currency, amount) : account.Subtract(currency, amount);
        return Json::ToText(ChangePremiumMoneyResult{balance, currency});
    }
    if (script == "AdWatched") {
        return Json::ToText(account.AdWatched(Read<std::map<std::string, Json::Raw>>(parameter)));
    }
    if (script == "AwardItems") {
        for (const std::string& itemId : Read<std::vector<std::string>>(parameter)) {
            account.Grant(itemId);
        }
    } else if (script == "SetupNewProfile") {
        account.SetupNewProfile(Read<SetupNewProfileRequest>(parameter).saveVersion);
    } else if (script == "DeletePlayer") {
        account.Delete();
    } else {
        throw Refusal(UnknownScript, fmt::format("There is no script \"{}\"", script));
    }
    return NoAnswer;
}

} // namespace

BackEndAnswer LocalServer::Handle(const BackEndRequest& request, DateTime now) {
    try {
        BackEndAnswer answer;
        _database->InTransaction([&] { answer.body = Dispatch(request, now); });
        return answer;
    } catch (const Refusal& refusal) {
        return {.error = refusal.ToError(request.name)};
    } catch (const std::exception& fault) {
        return {.error = Refusal(InternalServerError, fault.what()).ToError(request.name)};
    }
}

std::string LocalServer::Dispatch(const BackEndRequest& request, DateTime now) {
    if (request.name == "LoginWithCustomID") {
        return Json::ToText(LogInWithDevice(Read<LoginRequest>(request.body), now));
    }
    if (request.name == "LoginWithFacebook" || request.name == "LoginWithApple") {
        throw Refusal(InvalidToken, "There is no login service here that could vouch for the token");
    }
    Account account(*_database, _content, PlayerOfSession(request.sessionTicket), now);
    return Serve(account, request, now);
}

LoginResult LocalServer::LogInWithDevice(const LoginRequest& request, DateTime now) {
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
    const Account account(*_database, _content, *player, now);
    LoginResult result{*player, Tokens::Draw(TicketBytes),
                       account.Info(request.InfoRequestParameters.value_or(InfoRequest()))};
    _sessions[result.SessionTicket] = *player;
    return result;
}

const std::string& LocalServer::PlayerOfSession(const std::string& ticket) const {
    const auto session = _sessions.find(ticket);
    if (session == _sessions.end()) {
        throw Refusal(NotAuthenticated, "This call needs a login");
    }
    return session->second;
}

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
        const auto [script, parameter] = Read<CloudScriptRequest>(body);
        return Json::ToText(CloudScriptResult{{RunScript(account, script, parameter.text)}});
    }
    if (name == "UpdateUserData") {
        account.UpdateUserData(Read<UpdateUserDataRequest>(body).Data);
    } else if (name == "PurchaseItem") {
        account.Purchase(Read<PurchaseItemRequest>(body));
    } else if (name == "UnlinkCustomID") {
        account.UnlinkDevice(Read<UnlinkCustomIdRequest>(body).CustomId);
    } else if (name == "UnlinkFacebookAccount") {
        throw Refusal(AccountNotLinked, "No such login is linked to this account");
    } else {
        throw Refusal(UnknownCall, "There is no such call");
    }
    return NoAnswer;
}

const StoreResult& LocalServer::RequireStore(const std::string& storeId) const {
    const StoreResult* store = _content.FindStore(storeId);
    if (!store) {
        throw Refusal(StoreNotFound, fmt::format("There is no store \"{}\"", storeId));
    }
    return *store;
}
