#pragma once

#include "engine/core/Callback.h"

#include <optional>
#include <string>

/// Why the back end did not carry out a request. A request that fails has changed nothing.
struct BackEndError {
    static constexpr int NotAuthenticatedStatus = 401;
    static constexpr int InternalErrorStatus = 500;

    // The codes of the errors that the game tells apart when it links a login.
    static constexpr int AccountAlreadyLinkedCode = 1011;
    static constexpr int LinkedAccountAlreadyClaimedCode = 1012;
    static constexpr int InvalidFacebookTokenCode = 1013;
    static constexpr int FacebookApiErrorCode = 1143;
    static constexpr int LinkedIdentifierAlreadyClaimedCode = 1184;
    static constexpr int InvalidIdentityProviderIdCode = 1263;

    /// "/Client/GetTime: the message"
    std::string ToString() const { return path + ": " + message; }
    /// All that is known, for the log.
    std::string Report() const;

    int code = 0;
    /// Such as "AccountNotFound".
    std::string name;
    int httpStatus = 0;
    /// Such as "/Client/GetTime".
    std::string path;
    std::string message;
};

struct BackEndRequest {
    /// Such as "UpdateUserData".
    std::string name;
    /// A JSON object.
    std::string body = "{}";
    /// From a login's answer; every other request needs one. Never log it.
    std::string sessionTicket;
    /// Names the game to a service that hosts several.
    std::string titleId;
};

struct BackEndAnswer {
    /// A JSON object, unless there is an error.
    std::string body;
    std::optional<BackEndError> error;
};

/// The service that keeps the players' accounts: their saved data, currencies and items, and the catalogue and title
/// data that they share. The game speaks to it through a `BackEndClient`.
class BackEnd {
public:
    /// The one that the application chose. Throws when it chose none.
    static BackEnd& Current();
    /// It must outlive the engine.
    static void Use(BackEnd& backEnd);

    virtual ~BackEnd() = default;

    /// Requests are carried out and answered in the order in which they were sent, also when the game quits first.
    /// The answer comes on the main thread, and never inside this call.
    virtual void Send(BackEndRequest request, Callback<const BackEndAnswer&> onAnswer) = 0;
};
