#pragma once

#include "engine/platform/TemporaryFolder.h"

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A message bus of the test's own, started from a configuration of its own, and on it a small desktop notification
/// service that notes what it is asked to show. Nothing reaches the desktop of whoever runs the tests.
class DesktopSession {
public:
    struct Shown {
        std::uint32_t id = 0;
        std::string appName;
        std::string summary;
        std::string body;
    };

    /// With `withService` false, the bus has nobody to show notifications.
    explicit DesktopSession(bool withService = true);
    ~DesktopSession();
    DesktopSession(const DesktopSession&) = delete;
    DesktopSession& operator=(const DesktopSession&) = delete;

    const std::string& Address() const { return _address; }
    std::vector<Shown> ShownSoFar() const;
    std::vector<std::uint32_t> ClosedSoFar() const;

    // For the service's thread.
    std::uint32_t NoteShown(Shown shown);
    void NoteClosed(std::uint32_t id);

private:
    void StartBus();
    void ServeNotifications();

    TemporaryFolder _folder;
    std::string _address;
    int _busProcess = 0;

    mutable std::mutex _mutex;
    std::vector<Shown> _shown;
    std::vector<std::uint32_t> _closed;

    std::atomic<bool> _stopping = false;
    std::atomic<bool> _serving = false;
    std::atomic<void*> _context = nullptr;
    std::thread _service;
};
