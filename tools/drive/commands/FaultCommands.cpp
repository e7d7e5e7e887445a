#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"

namespace {

constexpr int UnavailableStatus = 503;

/// The line of the service that the command names, which is the back end's when its first word names none, and the
/// call on it: the next word, or any call when the service is named and no call follows.
std::pair<ServiceLine*, std::string> LineAndCall(Driver& driver, Arguments& arguments) {
    std::string word = arguments.Word();
    if (ServiceLine* line = driver.GetApplication().LineOf(word)) {
        const bool namesCall = !arguments.IsEmpty() && !arguments.NextIsNumber();
        return {line, namesCall ? arguments.Word() : ServiceLine::AnyCall};
    }
    return {driver.GetApplication().LineOf("backend"), std::move(word)};
}

void Fail(Driver& driver, Arguments& arguments) {
    auto [line, call] = LineAndCall(driver, arguments);
    const int status = static_cast<int>(arguments.NumberOr(UnavailableStatus));
    arguments.ExpectEnd();
    if (status < 400 || status > 599) {
        throw DriveError("{} is no HTTP status of an error", status);
    }
    line->Disturb(std::move(call), {.httpStatus = status});
}

void Slow(Driver& driver, Arguments& arguments) {
    auto [line, call] = LineAndCall(driver, arguments);
    const float seconds = arguments.Number();
    arguments.ExpectEnd();
    if (seconds <= 0) {
        throw DriveError("A delay of {} s slows nothing", seconds);
    }
    line->Disturb(std::move(call), {.delaySeconds = seconds});
}

const Command fail("fail [SERVICE] [CALL] [STATUS]",
                   "Make a service answer its next call of that name, or * for any, with an HTTP error (503 unless "
                   "given). SERVICE is backend unless given, or social, engagement, analytics, gameservices or "
                   "notifications; a service named without a call fails its next call of any name",
                   Fail);
const Command slow("slow [SERVICE] [CALL] SECONDS",
                   "Make a service answer its next call of that name, or * for any, that much later, and those behind "
                   "it with it; SERVICE and CALL as for fail",
                   Slow);

} // namespace
