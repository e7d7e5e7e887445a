#pragma once

#include "game/services/notifications/PendingNotification.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Brennock::MobileNotifications {

class DeviceNotificationsPlatform;

/// One notification as the file keeps it. Texts are empty for none.
struct SavedNotification {
    std::optional<int> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Group;
    std::optional<int> BadgeNumber;
    /// On the local clock, in the ticks of `DateTime`.
    std::int64_t DeliveryTicks = 0;

    bool operator==(const SavedNotification&) const = default;
};

/// The little-endian layout of the list of notifications: a version byte, a count and the records, each text a
/// length of 7 bits a byte, low bits first, before its UTF-8 bytes.
namespace NotificationsFile {

std::string Write(const std::vector<SavedNotification>& notifications);
/// Exactly as many records as the count says; whatever follows them is ignored. None when the bytes run out first or
/// hold a value that cannot be.
std::optional<std::vector<SavedNotification>> Read(std::string_view bytes);

} // namespace NotificationsFile

/// Where the notification manager keeps, from one stay in the front to the next, what it scheduled.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;

    virtual void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) = 0;
    /// None when nothing was saved or what was saved cannot be read whole.
    virtual std::optional<std::vector<std::shared_ptr<IGameNotification>>>
    Deserialize(const DeviceNotificationsPlatform& platform) = 0;
};

/// Keeps them in one file, which it replaces whole, so that a kill leaves either the old list or the new one.
class DefaultSerializer final : public IPendingNotificationsSerializer {
public:
    explicit DefaultSerializer(std::filesystem::path file) : _file(std::move(file)) {}

    /// A failure to write is logged, and the next focus loss tries again.
    void Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) override;
    /// A damaged file is logged and counts as none; the next focus loss replaces it.
    std::optional<std::vector<std::shared_ptr<IGameNotification>>>
    Deserialize(const DeviceNotificationsPlatform& platform) override;

private:
    std::filesystem::path _file;
};

} // namespace Brennock::MobileNotifications
