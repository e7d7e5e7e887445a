/*
 * One background thread drives all transfers through a single curl multi handle. `Add` leaves a
 * transfer in a list guarded by a mutex and wakes the thread, which wraps it in a `Connection`,
 * lets curl move bytes and removes the connections that are over. Removal is what reports back:
 * the destructor of `Connection` settles the response and finishes the ticket, so success,
 * failure, cancelling and shutdown all end the same way.
 */
#include "engine/platform/HttpThread.h"

#include "engine/platform/AtomicFile.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <array>
#include <chrono>
#include <csignal>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr long MostRedirects = 5;
/// How soon a stalled or abandoned transfer is noticed.
constexpr int BusyPollMilliseconds = 20;
// Waiting this long delays nothing, because both a new transfer and the shutdown wake the poll.
constexpr int IdlePollMilliseconds = 60'000;

bool IsSuccess(long status) {
    constexpr long NoServer = 0;
    // Dividing drops the last two digits: 204 gives 2 and succeeds, 304 gives 3 and fails. File
    // addresses have no status, which curl reports as 0.
    return status == NoServer || status / 100 == 2;
}

/// Writing to a connection that the server has closed must fail the transfer, not end the game.
void BlockBrokenPipeSignal() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// A transfer that is under way.
class Connection {
public:
    // A failure here is only noted. It makes `IsOver` true, so the loop removes the connection and
    // the request ends with that message.
    Connection(CURLM* multi, std::shared_ptr<HttpTransfer> transfer) : _multi(multi), _transfer(std::move(transfer)) {
        Configure();
        if (curl_multi_add_handle(_multi, _easy) != CURLM_OK) {
            _failure = "The request could not be started";
        }
    }

    /// Hands over whatever the outcome is by now.
    ~Connection() {
        // Curl wants a handle taken out of the multi handle before it is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        _file.reset();
        // A body that came only in part is thrown away. With no failure noted, the transfer was
        // abandoned or the loop is shutting down.
        if (!_isComplete) {
            _transfer->response.body.clear();
            _transfer->response.error = _failure.empty() ? "The request was broken off" : _failure;
        }
        // This must stay the last step: from here on the main thread may read the response, so the
        // thread must not touch it any more.
        _transfer->ticket->Finish();
    }

    // Curl holds pointers to this object and to its message buffer, so it must stay where it was
    // built.
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool Uses(const CURL* easy) const { return easy == _easy; }
    bool IsOver() const { return _isComplete || !_failure.empty() || _transfer->ticket->IsAbandoned(); }

    void CheckForStall() {
        const std::chrono::duration<float> limit(_transfer->options.stallSeconds);
        // The count begins when the connection is built, so time spent on connecting is included.
        // Only received body bytes restart it.
        if (!IsOver() && Clock::now() - _lastHeard > limit) {
            _failure = fmt::format("Timed out: nothing arrived for {} s", limit.count());
        }
    }

    // Records how curl ended the transfer. The connection itself stays until the loop removes it.
    void Conclude(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _transfer->response.status = static_cast<int>(status);
        // A failure noted earlier says more than curl does. When a body is too large, for example,
        // curl knows only that the bytes were not accepted.
        if (!_failure.empty()) {
            return;
        }
        if (result != CURLE_OK) {
            // The buffer starts out zeroed, so an empty one means that curl had no details to
            // give.
            _failure = _message.front() != '\0' ? _message.data() : curl_easy_strerror(result);
        } else if (!IsSuccess(status)) {
            _failure = fmt::format("HTTP status {}", status);
        } else {
            // A file that cannot be put in place fails the request, although the download itself
            // went well.
            _isComplete = Attempt([this] { CommitFile(); });
        }
    }

private:
    void Configure() {
        const HttpOptions& options = _transfer->options;
        curl_easy_setopt(_easy, CURLOPT_URL, _transfer->url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MostRedirects);
        // Keeps curl from using signals for its timeouts, which does not go together with several
        // threads.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Curl counts in milliseconds: 120 s becomes 120000. Zero stays 0, which curl also takes
        // as no limit.
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000));
        curl_easy_setopt(_easy, CURLOPT_ERRORBUFFER, _message.data());
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Connection::HandleBytes);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
    }

    /// Answering less than was offered ends the transfer.
    static std::size_t HandleBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
        auto& connection = *static_cast<Connection*>(self);
        // Exceptions must not travel through curl's C code, so `Attempt` turns them into a noted
        // failure and a short count.
        return connection.Attempt([&] { connection.Receive({bytes, count}); }) ? count : 0;
    }

    void Receive(std::string_view bytes) {
        _received += std::ssize(bytes);
        curl_off_t announced = 0;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // With a limit of 16 MiB and an announced length of 20 MiB, the first bytes already end
        // the transfer. Curl gives -1 for an unknown length, so then the bytes received so far
        // decide.
        if (std::max<std::int64_t>(_received, announced) > _transfer->options.maxBytes) {
            throw std::length_error(fmt::format("The answer is larger than {} bytes", _transfer->options.maxBytes));
        }
        if (_transfer->options.file.empty()) {
            _transfer->response.body += bytes;
        } else {
            File().Append(bytes);
        }
        // Skips an unknown or zero length, which would make the fraction meaningless.
        if (announced > 0) {
            _transfer->progress = static_cast<float>(_received) / static_cast<float>(announced);
        }
        _lastHeard = Clock::now();
    }

    // Opened by the first bytes or, when the body is empty, by the commit, so that an empty answer
    // still makes a file. The page sent with an error status is written here too, but never
    // committed.
    AtomicFile& File() { return _file ? *_file : _file.emplace(_transfer->options.file); }

    void CommitFile() {
        if (!_transfer->options.file.empty()) {
            File().Commit();
        }
    }

    bool Attempt(const auto& step) {
        try {
            step();
            return true;
        } catch (const std::exception& exception) {
            _failure = exception.what();
            return false;
        }
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::shared_ptr<HttpTransfer> _transfer;
    std::optional<AtomicFile> _file;
    std::array<char, CURL_ERROR_SIZE> _message{};
    std::int64_t _received = 0;
    Clock::time_point _lastHeard = Clock::now();
    std::string _failure;
    bool _isComplete = false;
};

} // namespace

// Owns the thread and the curl handles. The connections belong to the thread alone until it has
// been joined.
class HttpThread::Loop {
public:
    Loop() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        // Started last, since the thread uses the multi handle straight away.
        _thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
    }

    ~Loop() {
        _thread.request_stop();
        // Without this the thread could sleep out its idle poll, up to a minute, before it saw the
        // request to stop.
        curl_multi_wakeup(_multi);
        _thread.join();
        // Transfers that the thread never picked up become connections just to be destroyed, which
        // finishes their tickets with a failure. This has to happen before the multi handle goes,
        // as each connection takes itself out of it.
        ConnectArrivals();
        _connections.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Add(std::shared_ptr<HttpTransfer> transfer) {
        const std::scoped_lock lock(_mutex);
        _arrivals.push_back(std::move(transfer));
        // This is a call that curl allows from another thread while the multi handle is being
        // polled.
        curl_multi_wakeup(_multi);
    }

private:
    void Run(const std::stop_token& stop) {
        BlockBrokenPipeSignal();
        while (!stop.stop_requested()) {
            ConnectArrivals();
            Transfer();
            // Destroying a connection here is what delivers its outcome.
            _connections.remove_if([](const Connection& connection) { return connection.IsOver(); });
            // Returns early when a socket has something to do. The short wait is for stalls and
            // cancelled tickets, which no socket announces.
            curl_multi_poll(_multi, nullptr, 0, _connections.empty() ? IdlePollMilliseconds : BusyPollMilliseconds,
                            nullptr);
        }
    }

    void ConnectArrivals() {
        const std::scoped_lock lock(_mutex);
        for (std::shared_ptr<HttpTransfer>& transfer : _arrivals) {
            _connections.emplace_back(_multi, std::move(transfer));
        }
        _arrivals.clear();
    }

    void Transfer() {
        int count = 0;
        curl_multi_perform(_multi, &count);
        while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
            for (Connection& connection : _connections) {
                // The message names only curl's handle, so the connection that owns it is searched
                // for.
                if (message->msg == CURLMSG_DONE && connection.Uses(message->easy_handle)) {
                    connection.Conclude(message->data.result);
                }
            }
        }
        for (Connection& connection : _connections) {
            connection.CheckForStall();
        }
    }

    CURLM* _multi = nullptr;
    // A list, because its elements keep their addresses while others come and go.
    std::list<Connection> _connections;
    std::mutex _mutex;
    /// Guarded by the mutex.
    std::vector<std::shared_ptr<HttpTransfer>> _arrivals;
    std::jthread _thread;
};

HttpThread::HttpThread() : _loop(std::make_unique<Loop>()) {}

HttpThread::~HttpThread() = default;

void HttpThread::Add(std::shared_ptr<HttpTransfer> transfer) {
    _loop->Add(std::move(transfer));
}
