#pragma once

#include "engine/core/Callback.h"
#include "engine/platform/Worker.h"
#include "providers/notifications/NotificationService.h"

#include <cstdint>
#include <memory>

/// Speaks to the desktop's notification service over a message bus, on a thread of its own, so that a slow desktop
/// never costs a frame.
class DesktopBus {
public:
    /// What became of one notification: the desktop's own id for it, or why it is not shown.
    struct Shown {
        std::optional<std::uint32_t> desktopId;
        std::string failure;
    };

    /// How long the desktop has to answer, in milliseconds.
    static constexpr int AnswerTimeout = 2000;

    /// A bus address such as "unix:path=/run/user/1000/bus"; empty for none, when nothing is ever shown.
    explicit DesktopBus(std::string address);
    ~DesktopBus();
    DesktopBus(const DesktopBus&) = delete;
    DesktopBus& operator=(const DesktopBus&) = delete;

    void Show(const DeviceNotification& notification, Callback<const Shown&> answer);
    /// Takes a shown notification off the desktop, if it is still there.
    void Close(std::uint32_t desktopId);

private:
    struct Connection;

    std::shared_ptr<Connection> _connection;
    // Last, so that it finishes its jobs before the connection goes.
    Worker _worker;
};
