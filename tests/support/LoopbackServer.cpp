/*
 * Runs an HTTP server on a free port of this machine, whose answers a test sets path by path,
 * broken ones included. One handler takes the GET requests, counts them and looks up the route at
 * that moment, so routes can change while the server runs. Tests and server threads share the
 * routes and counts under one mutex.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace {

constexpr const char* Host = "127.0.0.1";
constexpr const char* ContentType = "application/octet-stream";

} // namespace

class LoopbackServer::Server {
public:
    using Route = std::function<void(httplib::Response&)>;

    Server() {
        _http.set_keep_alive_max_count(1);
        _http.Get(".*", [this](const auto& request, auto& response) { Answer(request.path, response); });
        // Binding apart from listening makes the port known before the thread starts.
        _port = _http.bind_to_any_port(Host);
        if (_port < 0) {
            throw std::runtime_error("The loopback server found no port");
        }
        _thread = std::jthread([this] { _http.listen_after_bind(); });
        // Stopping a server that has not begun to listen would do nothing.
        while (!_http.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Server() {
        // A stalled answer sleeps on this flag, and the server's thread cannot finish while it
        // does, so the flag is raised before the stop.
        _isStopping = true;
        _isStopping.notify_all();
        _http.stop();
    }

    int Port() const { return _port; }

    int RequestCount(const std::string& path) {
        const std::scoped_lock lock(_mutex);
        // A path that was never requested gets an entry of 0.
        return _requestCounts[path];
    }

    void SetRoute(const std::string& path, Route route) {
        const std::scoped_lock lock(_mutex);
        _routes[path] = std::move(route);
    }

    // Announces the full length but sends half: of 10 bytes the client is promised 10 and gets 5.
    // Returning false then breaks off the answer. With a stall, the connection first stays open
    // until the server is destroyed.
    Route SendHalf(std::string bytes, bool thenStall) {
        return [this, bytes = std::move(bytes), thenStall](httplib::Response& response) {
            // The provider runs after the handler has returned, so it holds its own copy of the
            // bytes. The stall therefore happens outside the mutex.
            response.set_content_provider(bytes.size(), ContentType, [=, this](size_t offset, size_t, auto& sink) {
                if (const size_t half = bytes.size() / 2; offset < half) {
                    sink.write(bytes.data() + offset, half - offset);
                }
                if (thenStall) {
                    _isStopping.wait(false);
                }
                return false;
            });
        };
    }

private:
    void Answer(const std::string& path, httplib::Response& response) {
        const std::scoped_lock lock(_mutex);
        // Counted before the lookup, so requests that end in a 404 count too.
        ++_requestCounts[path];
        if (const auto route = _routes.find(path); route != _routes.end()) {
            route->second(response);
        } else {
            response.status = 404;
            response.set_content("Not found", "text/plain");
        }
    }

    httplib::Server _http;
    int _port = 0;
    std::mutex _mutex;
    std::map<std::string, Route> _routes;
    std::map<std::string, int> _requestCounts;
    std::atomic<bool> _isStopping = false;
    // Declared last, so it is joined before the members that it uses are destroyed.
    std::jthread _thread;
};

LoopbackServer::LoopbackServer() : _server(std::make_unique<Server>()) {}

// Defined here because the server's type is complete only in this place.
LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(const std::string& path) const {
    return std::string("http://") + Host + ":" + std::to_string(_server->Port()) + path;
}

int LoopbackServer::RequestCount(const std::string& path) const {
    return _server->RequestCount(path);
}

void LoopbackServer::Serve(const std::string& path, std::string bytes) {
    _server->SetRoute(path, [bytes = std::move(bytes)](auto& response) { response.set_content(bytes, ContentType); });
}

void LoopbackServer::Truncate(const std::string& path, std::string bytes) {
    _server->SetRoute(path, _server->SendHalf(std::move(bytes), false));
}

void LoopbackServer::Stall(const std::string& path, std::string bytes) {
    _server->SetRoute(path, _server->SendHalf(std::move(bytes), true));
}

void LoopbackServer::Stream(const std::string& path, std::string bytes) {
    _server->SetRoute(path, [bytes = std::move(bytes)](httplib::Response& response) {
        // Sent in chunks with no length announced, so the client cannot know the size beforehand.
        response.set_chunked_content_provider(ContentType, [bytes](size_t, httplib::DataSink& sink) {
            sink.write(bytes.data(), bytes.size());
            sink.done();
            return true;
        });
    });
}

void LoopbackServer::Redirect(const std::string& path, std::string url) {
    _server->SetRoute(path, [url = std::move(url)](httplib::Response& response) { response.set_redirect(url); });
}
