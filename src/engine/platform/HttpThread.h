#pragma once

#include "engine/platform/HttpTransfer.h"

#include <memory>

/// The thread behind `HttpClient`, which carries all transfers side by side. Destroying it breaks them off.
class HttpThread {
public:
    HttpThread();
    ~HttpThread();

    /// Fills in the transfer's response and then finishes its ticket.
    void Add(std::shared_ptr<HttpTransfer> transfer);

private:
    class Loop;

    std::unique_ptr<Loop> _loop;
};
