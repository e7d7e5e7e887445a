#pragma once

#include "engine/core/Callback.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct HttpOptions {
    /// The longest that the whole request may take; 0 for no limit.
    float timeoutSeconds = 120;
    /// The longest that it may go without receiving a byte.
    float stallSeconds = 15;
    /// A larger body fails the request.
    std::int64_t maxBytes = 16 << 20;
    /// When set, the body goes to this file and not into the response. The file appears only once it is whole.
    std::filesystem::path file;
};

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    /// 0 when no server answered, as for a file address.
    int status = 0;
    /// Empty after a failure.
    std::string body;
    /// Why the request failed; any status but 2xx is a failure. It does not repeat the address.
    std::string error;
};

struct HttpTransfer;

/// Watches or cancels a request; a routine can `co_await` it. Dropping the handle does not cancel the request.
class HttpRequest {
public:
    HttpRequest() = default;

    /// True for an empty handle too.
    bool IsDone() const;
    /// From 0 to 1. It stays 0 to the end when the server does not say how much is coming.
    float Progress() const;
    /// Throws until the request is done.
    const HttpResponse& Response() const;
    /// The request soon ends as failed, and its callback is not called.
    void Cancel();

private:
    friend class HttpClient;

    std::shared_ptr<HttpTransfer> _transfer;
};

/// Fetches http, https and file addresses on a thread of its own. Redirects are followed, but never to a file. A
/// request is done in a later frame at the earliest, and is cancelled when its owner ends. Main thread only.
///
///     const HttpRequest request = HttpClient::Get(*this, url);
///     co_await request;
class HttpClient {
public:
    static HttpRequest Get(const Owner& owner, std::string url, HttpOptions options = {},
                           Callback<const HttpResponse&> done = {});

    /// The address of a file or folder on this device.
    static std::string FileUrl(const std::filesystem::path& path);
};
