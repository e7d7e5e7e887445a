/*
 * `Get` makes one transfer that the caller's handle, the ticket's answer and the network thread
 * all share. The thread fills in the response and finishes the ticket, after which the answer
 * marks the request as done and runs the callback.
 */
#include "engine/platform/HttpClient.h"

#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/platform/HttpThread.h"

#include <stdexcept>

namespace {

UntilQuit<HttpThread> thread;

} // namespace

bool HttpRequest::IsDone() const {
    return !_transfer || _transfer->isDone;
}

float HttpRequest::Progress() const {
    return IsDone() ? 1.0f : _transfer->progress.load();
}

const HttpResponse& HttpRequest::Response() const {
    if (!_transfer || !_transfer->isDone) {
        throw std::logic_error("The request has no response yet");
    }
    return _transfer->response;
}

void HttpRequest::Cancel() {
    if (!IsDone()) {
        // Only marks the ticket. The thread drops the transfer when it next looks, and the request
        // is done once the answer has run.
        _transfer->ticket->Abandon();
    }
}

HttpRequest HttpClient::Get(const Owner& owner, std::string url, HttpOptions options,
                            Callback<const HttpResponse&> done) {
    auto transfer = std::make_shared<HttpTransfer>();
    transfer->url = std::move(url);
    transfer->options = std::move(options);
    const auto answer = [transfer, done = std::move(done)] {
        transfer->isDone = true;
        // Cancelling wins even over a response that arrived in full: it is replaced by a failure,
        // and the callback is skipped.
        if (transfer->ticket->IsAbandoned()) {
            transfer->response = {.error = "The request was cancelled"};
        } else {
            done(transfer->response);
        }
    };
    // The ticket must be in place before the thread gets the transfer, since the thread reads it
    // without a lock.
    transfer->ticket = BackgroundWork::Begin(answer, &owner);
    thread->Add(transfer);

    HttpRequest request;
    request._transfer = std::move(transfer);
    return request;
}

std::string HttpClient::FileUrl(const std::filesystem::path& path) {
    return "file://" + Strings::EscapeUrl(std::filesystem::absolute(path).lexically_normal().string(), "/");
}
