#pragma once

#include "engine/platform/BackgroundWork.h"
#include "engine/platform/HttpClient.h"

#include <atomic>
#include <memory>

/// One request, as `HttpClient` and `HttpThread` share it.
struct HttpTransfer {
    std::string url;
    HttpOptions options;
    std::shared_ptr<WorkTicket> ticket;
    std::atomic<float> progress = 0;
    /// The thread's until it has finished the ticket.
    HttpResponse response;
    /// The main thread's.
    bool isDone = false;
};
