#pragma once

#include <memory>
#include <string>

/// A real HTTP server on this machine, which can also misbehave. Paths begin with "/"; one that was never set up is
/// answered with 404, and setting one up again replaces it.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    std::string Url(const std::string& path) const;
    int RequestCount(const std::string& path) const;

    /// Answers with the bytes, or with the range of them that is asked for.
    void Serve(const std::string& path, std::string bytes);
    /// Announces all the bytes, sends the first half and hangs up.
    void Truncate(const std::string& path, std::string bytes);
    /// Announces all the bytes, sends the first half and then stays silent.
    void Stall(const std::string& path, std::string bytes);
    /// Sends the bytes without saying how many there are.
    void Stream(const std::string& path, std::string bytes);
    void Redirect(const std::string& path, std::string url);

private:
    class Server;

    std::unique_ptr<Server> _server;
};
