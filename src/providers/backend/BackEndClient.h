#pragma once

#include "providers/backend/BackEnd.h"
#include "providers/backend/BackEndRecords.h"

/// One player's line to the back end: it keeps the session, turns records into requests and answers into records, and
/// logs every call. Exactly one of a call's two callbacks runs, unless the client has gone by then.
class BackEndClient final : public Owner {
public:
    using ErrorCallback = Callback<const BackEndError&>;

    void SetTitleId(std::string titleId) { _titleId = std::move(titleId); }

    /// False again once the back end has turned the session down.
    bool IsLoggedIn() const { return !_sessionTicket.empty(); }
    void ForgetAllCredentials();
    /// The player whose login gave the session; empty while logged out.
    const std::string& SessionPlayerId() const { return _sessionPlayerId; }

    /// `name` is one of the login calls. The session stays here: the result that is handed on holds no ticket.
    void LogIn(std::string name, const LoginRequest& request, Callback<const LoginResult&> onSuccess,
               ErrorCallback onFailure);

    template <class Result = NoFields, class Request>
    void Call(std::string name, const Request& request, std::type_identity_t<Callback<const Result&>> onSuccess,
              ErrorCallback onFailure) {
        const auto read = [onSuccess = std::move(onSuccess)](const std::string& body) {
            onSuccess(Json::Parse<Result>(body).value_or(Result()));
        };
        Send(std::move(name), Json::ToText(request), read, std::move(onFailure));
    }

    template <class Parameter>
    void ExecuteCloudScript(std::string script, const Parameter& parameter,
                            Callback<const CloudScriptResult&> onSuccess, ErrorCallback onFailure) {
        Call<CloudScriptResult>("ExecuteCloudScript", CloudScriptRequest{std::move(script), {Json::ToText(parameter)}},
                                std::move(onSuccess), std::move(onFailure));
    }

private:
    /// Throws `JsonError` for an answer that does not fit.
    using Reader = std::function<void(const std::string& body)>;

    void Send(std::string name, std::string body, Reader read, ErrorCallback onFailure);

    std::string _titleId;
    std::string _sessionTicket;
    std::string _sessionPlayerId;
};
