/*
 * Reads or stores one key of the player's data by asking the application's back end directly and
 * waiting for each answer. Each run logs in first, because both the read and the write carry the
 * session ticket.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "engine/platform/Device.h"

namespace {

// Turns an error in the answer into an exception, so callers can use the body without checking for
// one.
BackEndAnswer Ask(Driver& driver, BackEndRequest request) {
    BackEndAnswer answer = driver.GetApplication().GetBackEnd().SendAndWait(request);
    if (answer.error) {
        throw DriveError("The back end turned {} down: {}", request.name, answer.error->ToString());
    }
    return answer;
}

/// A session of this device's player, beside the game's own.
std::string LogIn(Driver& driver) {
    const LoginRequest login{.CustomId = Device::UniqueId()};
    // Sent without `Ask`, so that a failed login gets a message that tells the user what to do.
    const BackEndAnswer answer =
        driver.GetApplication().GetBackEnd().SendAndWait({.name = "LoginWithCustomID", .body = Json::ToText(login)});
    if (answer.error) {
        throw DriveError("The player has no account yet: tap Play first");
    }
    return Json::Parse<LoginResult>(answer.body).value().SessionTicket;
}

void UserData(Driver& driver, Arguments& arguments) {
    const std::string key = arguments.Word();
    const std::string ticket = LogIn(driver);
    // The value is the whole rest of the line: "userdata Note a b" stores "a b" under "Note",
    // while "userdata Note" alone prints it.
    if (!arguments.IsEmpty()) {
        const UpdateUserDataRequest update{{{key, arguments.Rest()}}};
        Ask(driver, {.name = "UpdateUserData", .body = Json::ToText(update), .sessionTicket = ticket});
        return;
    }
    const CombinedInfoRequest request{{.GetUserData = true, .GetUserReadOnlyData = true}};
    const PlayerInfo info =
        Json::Parse<CombinedInfoResult>(
            Ask(driver, {.name = "GetPlayerCombinedInfo", .body = Json::ToText(request), .sessionTicket = ticket}).body)
            .value()
            .InfoResultPayload;
    // Read-only data is searched first, so a key present in both prints its read-only value.
    for (const auto* data : {&info.UserReadOnlyData, &info.UserData}) {
        if (const auto found = data->find(key); found != data->end()) {
            fmt::print("{} = {}\n", key, found->second.Value);
            return;
        }
    }
    fmt::print("{} is not set\n", key);
}

const Command userData("userdata KEY [VALUE]",
                       "Print a key of the player's data on the back end, or store the rest of the line under it; the "
                       "game sees a stored value at its next load",
                       UserData);

} // namespace
