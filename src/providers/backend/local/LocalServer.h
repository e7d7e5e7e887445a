#pragma once

#include "providers/backend/BackEnd.h"
#include "providers/backend/local/Account.h"

/// What a hosted back end would run: it checks a request's session, carries the request out in one transaction, and
/// words the answer. One thread at a time.
class LocalServer {
public:
    LocalServer(std::unique_ptr<AccountDatabase> database, TitleContent content)
        : _database(std::move(database)), _content(std::move(content)) {}

    BackEndAnswer Handle(const BackEndRequest& request, DateTime now);

private:
    std::string Dispatch(const BackEndRequest& request, DateTime now);
    LoginResult LogInWithDevice(const LoginRequest& request, DateTime now);
    const std::string& PlayerOfSession(const std::string& ticket) const;
    std::string Serve(Account& account, const BackEndRequest& request, DateTime now) const;
    const StoreResult& RequireStore(const std::string& storeId) const;

    std::unique_ptr<AccountDatabase> _database;
    TitleContent _content;
    /// The players by their session tickets, which last as long as the server.
    std::map<std::string, std::string> _sessions;
};
