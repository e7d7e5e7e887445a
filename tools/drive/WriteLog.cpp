#include "drive/WriteLog.h"

#include <fmt/core.h>

bool WriteLog::IsWrite(std::string_view call) {
    return call == "UpdateUserData" || call == "ExecuteCloudScript" || call == "ConsumeItem" || call == "PurchaseItem";
}

void WriteLog::Send(BackEndRequest request, Callback<const BackEndAnswer&> onAnswer) {
    if (!IsWrite(request.name)) {
        _backEnd->Send(std::move(request), std::move(onAnswer));
        return;
    }
    const int number = ++_sent;
    // Straight to the output, which goes out by the line: a line that is printed has left the process.
    fmt::print("write {}{}{} {}\n", number, SentMark, request.name, request.body);
    const auto answered = [number, onAnswer](const BackEndAnswer& answer) {
        if (!answer.error) {
            fmt::print("write {}{}{}\n", number, AnsweredMark, answer.body);
        }
        onAnswer(answer);
    };
    _backEnd->Send(std::move(request), {this, answered});
}
