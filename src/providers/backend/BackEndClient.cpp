/*
 * Sends requests to the back end in use and sorts each answer into success or failure. LogIn
 * stores the ticket and the player, Send puts the ticket into each request, and a 401 for the
 * current ticket clears both, which logs the client out.
 */
#include "providers/backend/BackEndClient.h"

namespace {

constexpr std::size_t LoggedBodyLength = 400;
constexpr int UnreadableAnswerCode = 3;
constexpr int BadGatewayStatus = 502;

/// Logins and the calls that link or unlink one carry what lets anybody play as this player.
bool CarriesCredential(std::string_view name) {
    return name.starts_with("Login") || name.starts_with("Link") || name.starts_with("Unlink");
}

std::string Shortened(const std::string& body) {
    if (body.size() <= LoggedBodyLength) {
        return body;
    }
    // UTF-8 continuation bytes have the form 10xxxxxx. When a character fills bytes 399 to 401,
    // byte 400 is a continuation and byte 399 its start, so the cut moves back and 399 bytes stay.
    const auto isInsideCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    std::size_t length = LoggedBodyLength;
    while (length > 0 && isInsideCharacter(body[length])) {
        --length;
    }
    return body.substr(0, length) + "...";
}

} // namespace

void BackEndClient::LogIn(std::string name, const LoginRequest& request, Callback<const LoginResult&> onSuccess,
                          ErrorCallback onFailure) {
    // The session is stored before `onSuccess` runs, so that callback can already send requests
    // that need it.
    const auto keepSession = [this, onSuccess](LoginResult result) {
        _sessionTicket = std::exchange(result.SessionTicket, {});
        _sessionPlayerId = result.PlayFabId;
        onSuccess(result);
    };
    Call<LoginResult>(std::move(name), request, {this, keepSession}, std::move(onFailure));
}

void BackEndClient::ForgetAllCredentials() {
    _sessionTicket.clear();
    _sessionPlayerId.clear();
}

void BackEndClient::Send(std::string name, std::string body, Reader read, ErrorCallback onFailure) {
    Log::Info("Back end: {}{}", name, CarriesCredential(name) ? "" : " " + Shortened(body));

    auto receive = [this, name, read, onFailure, ticket = _sessionTicket](const BackEndAnswer& answer) {
        std::optional<BackEndError> error = answer.error;
        try {
            if (!error) {
                return read(answer.body);
            }
        } catch (const JsonError&) {
            // The reader's own message may quote the answer, and with it a session ticket.
            error = {UnreadableAnswerCode, "JsonParseError", BadGatewayStatus, "/Client/" + name,
                     "The answer could not be read"};
        }
        Log::Info("Back end: {} failed: {} ({})", name, error->name, error->httpStatus);
        // Compares with the ticket that the request was sent with: a late 401 for an earlier
        // session must not end the one that a new login has since begun.
        if (error->httpStatus == BackEndError::NotAuthenticatedStatus && ticket == _sessionTicket) {
            ForgetAllCredentials();
        }
        onFailure(*error);
    };
    BackEnd::Current().Send({std::move(name), std::move(body), _sessionTicket, _titleId}, {this, std::move(receive)});
}
