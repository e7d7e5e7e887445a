#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "engine/platform/Device.h"

namespace {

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
    for (const auto* data : {&info.UserReadOnlyData, &info.UserData}) {
        if (const auto found = data->find(key); found != data->end()) {
            fmt::print("{} = {}\n", key, found->second.Value);
            return;
        }
    }
    fmt::print("{} is not set\n", key);
}

void Fail(Driver& driver, Arguments& arguments) {
    std::string call = arguments.Word();
    const int status = static_cast<int>(arguments.Number());
    arguments.ExpectEnd();
    if (status < 400 || status > 599) {
        throw DriveError("{} is no HTTP status of an error", status);
    }
    driver.GetApplication().GetBackEnd().Line().Disturb(std::move(call), {.httpStatus = status});
}

void Slow(Driver& driver, Arguments& arguments) {
    std::string call = arguments.Word();
    const float seconds = arguments.Number();
    arguments.ExpectEnd();
    if (seconds <= 0) {
        throw DriveError("A delay of {} s slows nothing", seconds);
    }
    driver.GetApplication().GetBackEnd().Line().Disturb(std::move(call), {.delaySeconds = seconds});
}

const Command userData("userdata KEY [VALUE]",
                       "Print a key of the player's data on the back end, or store the rest of the line under it; the "
                       "game sees a stored value at its next load",
                       UserData);
const Command fail("fail CALL STATUS",
                   "Make the back end answer the next call or script of that name, or * for any, with an HTTP error",
                   Fail);
const Command slow("slow CALL SECONDS",
                   "Make the back end answer the next call or script of that name, or * for any, that much later, and "
                   "those behind it with it",
                   Slow);

} // namespace
