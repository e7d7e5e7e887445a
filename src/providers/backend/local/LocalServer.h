#pragma once

#include "providers/backend/BackEnd.h"
#include "providers/backend/local/Account.h"
#include "providers/social/SocialToken.h"

/// What a hosted back end would run: it checks a request's session, carries the request out in one transaction, and
/// words the answer. One thread at a time.
class LocalServer {
public:
    /// The key checks the social logins' tokens, which are the game's `titleId`'s alone; without a key, none holds. A
    /// new database is given the content's seeded accounts.
    LocalServer(std::unique_ptr<AccountDatabase> database, TitleContent content, std::string signInKey = {},
                std::string titleId = {});

    BackEndAnswer Handle(const BackEndRequest& request, DateTime now);

private:
    std::string Dispatch(const BackEndRequest& request, DateTime now);
    LoginResult LogInWithDevice(const LoginRequest& request, DateTime now);
    LoginResult LogInWithSocialToken(SocialNetwork network, const LoginRequest& request, DateTime now);
    LoginResult StartSession(const std::string& player, const LoginRequest& request, DateTime now);
    /// Throws the network's own refusal for a token that does not hold.
    SocialToken CheckToken(SocialNetwork network, const std::string& token, DateTime now) const;
    void LinkSocialLogin(const std::string& player, SocialNetwork network, const std::string& token, bool force,
                         DateTime now);
    void LinkDevice(const std::string& player, const LinkCustomIdRequest& request);
    FacebookIdsResult FindFacebookPlayers(const FacebookIdsRequest& request);
    std::string RunSocialScript(const std::string& player, const std::string& script, const std::string& parameter,
                                DateTime now);
    GetProfileConflictInfoResult ConflictInfo(const std::string& player, const GetProfileConflictInfoRequest& request,
                                              DateTime now);
    void Seed(const std::vector<SeededAccount>& accounts);
    const std::string& PlayerOfSession(const std::string& ticket) const;
    std::string Serve(Account& account, const BackEndRequest& request, DateTime now) const;
    const StoreResult& RequireStore(const std::string& storeId) const;

    std::unique_ptr<AccountDatabase> _database;
    TitleContent _content;
    std::string _signInKey;
    std::string _titleId;
    /// The players by their session tickets, which last as long as the server or the player.
    std::map<std::string, std::string> _sessions;
};
