#include "providers/backend/local/LocalBackEnd.h"

#include "engine/platform/DeviceClock.h"
#include "providers/backend/local/Refusal.h"
#include "providers/settings/Settings.h"

#include <future>

namespace {

/// Empty for any other call, and for a script whose request does not read, which the server then turns down.
std::string ScriptOf(const BackEndRequest& request) {
    if (request.name != "ExecuteCloudScript") {
        return "";
    }
    try {
        return Json::Parse<CloudScriptRequest>(request.body).value_or(CloudScriptRequest()).FunctionName;
    } catch (const JsonError&) {
        return "";
    }
}

} // namespace

LocalBackEnd::LocalBackEnd(std::unique_ptr<AccountDatabase> database)
    : _server(std::move(database), TitleContent::Load(), Settings::Current().socialSignInKey,
              Settings::Current().backEndTitleId) {}

void LocalBackEnd::Send(BackEndRequest request, Callback<const BackEndAnswer&> onAnswer) {
    const ServiceFault fault = _line.TakeFault({ScriptOf(request), request.name});
    if (fault.silent) {
        return;
    }
    // A failure takes the same way as any other answer, so that it keeps its place among them.
    auto serve = [this, fault, request = std::move(request), now = DeviceClock::UtcNow()] {
        return fault.httpStatus == 0 ? _server.Handle(request, now)
                                     : BackEndAnswer{.error = Refusal::ForStatus(fault.httpStatus, request.name)};
    };
    const auto deliver = [this, fault, onAnswer](const BackEndAnswer& answer) {
        _line.Deliver(fault.delaySeconds, [onAnswer, answer] { onAnswer(answer); });
    };
    _worker.Run(std::move(serve), {&_line, deliver});
}

BackEndAnswer LocalBackEnd::SendAndWait(const BackEndRequest& request) {
    const auto answer = std::make_shared<std::promise<BackEndAnswer>>();
    std::future<BackEndAnswer> answered = answer->get_future();
    _worker.Run(
        [this, answer, request, now = DeviceClock::UtcNow()] { answer->set_value(_server.Handle(request, now)); });
    return answered.get();
}
