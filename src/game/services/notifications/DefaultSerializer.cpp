/*
 * Turns the list of scheduled notifications into bytes and back, and keeps those bytes in one
 * file. On the way out each notification is flattened into a record, and the records are laid out
 * through a `Writer`; on the way in a `Reader` takes the same fields in the same order, and the
 * platform supplies fresh notifications to fill from them. Records carry no field names or sizes,
 * so the writing and the reading side must change together. Bad bytes surface as an exception
 * inside the reader and leave `NotificationsFile::Read` as an empty optional.
 */
#include "game/services/notifications/DefaultSerializer.h"

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "game/services/notifications/DeviceNotificationsPlatform.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Brennock::MobileNotifications {

namespace {

constexpr std::uint8_t FileVersion = 0;
/// A 32-bit length takes at most five bytes of seven bits.
constexpr int LongestLength = 5;
constexpr std::uint8_t MoreBit = 0x80;
constexpr std::uint8_t LowBits = 0x7f;
constexpr int BitsPerByte = 7;
/// Two flags, four empty texts and a time.
constexpr std::size_t ShortestRecord = 1 + 4 + 1 + 8;

class Writer {
public:
    void Byte(std::uint8_t value) { bytes.push_back(static_cast<char>(value)); }

    template <class Integer>
    void LittleEndian(Integer value) {
        // The unsigned copy makes the shift well defined for negative values, which go out in
        // two's complement: -2 as 32 bits becomes fe ff ff ff.
        auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
        for (std::size_t index = 0; index < sizeof(Integer); ++index, bits >>= 8) {
            Byte(static_cast<std::uint8_t>(bits & 0xff));
        }
    }

    void Text(const std::string& text) {
        // The loop tests after taking the low bits, so an empty text still writes one zero byte. A
        // length of 300 gives 300 & 0x7f = 0x2c, written as 0xac because more follows, then 300 >>
        // 7 = 2, written as 0x02.
        for (auto length = static_cast<std::uint32_t>(text.size());; length >>= BitsPerByte) {
            const auto low = static_cast<std::uint8_t>(length & LowBits);
            if (length <= LowBits) {
                Byte(low);
                break;
            }
            Byte(low | MoreBit);
        }
        bytes += text;
    }

    // Takes one byte for an absent value and five for a present one, so `ShortestRecord` counts a
    // single byte for each flag.
    void Optional(const std::optional<int>& value) {
        Byte(value ? 1 : 0);
        if (value) {
            LittleEndian(*value);
        }
    }

    std::string bytes;
};

/// Throws `std::out_of_range` where the bytes run out or a value cannot be.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _bytes(bytes) {}

    std::uint8_t Byte() {
        // Checked before `_next` moves, so `_next` never passes the size; `Text` relies on that
        // when it subtracts.
        if (_next >= _bytes.size()) {
            throw std::out_of_range("the file ends early");
        }
        return static_cast<std::uint8_t>(_bytes[_next++]);
    }

    template <class Integer>
    Integer LittleEndian() {
        std::make_unsigned_t<Integer> bits = 0;
        for (std::size_t index = 0; index < sizeof(Integer); ++index) {
            // Widened before the shift: a plain byte would be promoted to `int`, and a shift by 32
            // or more, as the 64-bit ticks need, would be undefined.
            bits |= static_cast<decltype(bits)>(Byte()) << (8 * index);
        }
        return static_cast<Integer>(bits);
    }

    std::string Text() {
        // Five groups of seven bits make 35, more than 32 bits hold, so the sum is kept in 64 and
        // an oversized length is still seen as such.
        std::uint64_t length = 0;
        for (int index = 0;; ++index) {
            if (index == LongestLength) {
                throw std::out_of_range("a text's length is too long");
            }
            const std::uint8_t byte = Byte();
            length |= static_cast<std::uint64_t>(byte & LowBits) << (BitsPerByte * index);
            if ((byte & MoreBit) == 0) {
                break;
            }
        }
        // Compares with what is left instead of adding the length to `_next`, so there is no sum
        // that could overflow.
        if (length > _bytes.size() - _next) {
            throw std::out_of_range("a text runs past the end");
        }
        std::string text(_bytes.substr(_next, length));
        _next += length;
        return text;
    }

    std::optional<int> Optional() {
        const std::uint8_t present = Byte();
        if (present > 1) {
            throw std::out_of_range("a flag is neither 0 nor 1");
        }
        // The number is read only when the flag is 1; an absent value takes no further bytes, and
        // the next field starts right after the flag.
        return present ? std::optional(LittleEndian<std::int32_t>()) : std::nullopt;
    }

private:
    std::string_view _bytes;
    std::size_t _next = 0;
};

// Each call moves the reader on, so the order of these statements is the file's layout and has to
// match the loop in `NotificationsFile::Write`.
SavedNotification ReadRecord(Reader& reader) {
    SavedNotification saved;
    saved.Id = reader.Optional();
    saved.Title = reader.Text();
    saved.Body = reader.Text();
    saved.Subtitle = reader.Text();
    saved.Group = reader.Text();
    saved.BadgeNumber = reader.Optional();
    saved.DeliveryTicks = reader.LittleEndian<std::int64_t>();
    // Checked while reading, so that an impossible time rejects the whole file before `Restore`
    // makes a `DateTime` of it. Both ends of the range are accepted.
    if (saved.DeliveryTicks < 0 || saved.DeliveryTicks > DateTime::MaxValue().Ticks()) {
        throw std::out_of_range("a delivery time lies outside the calendar");
    }
    return saved;
}

// An absent subtitle becomes an empty text, and an absent delivery time the ticks of a default
// `DateTime`. `Restore` then sets a time in either case, so the file cannot bring back a
// notification without one.
SavedNotification Save(const IGameNotification& notification) {
    return {
        .Id = notification.Id(),
        .Title = notification.Title(),
        .Body = notification.Body(),
        .Subtitle = notification.Subtitle().value_or(""),
        .Group = notification.Group(),
        .BadgeNumber = notification.BadgeNumber(),
        .DeliveryTicks = notification.DeliveryTime().value_or(DateTime()).Ticks(),
    };
}

std::shared_ptr<IGameNotification> Restore(const SavedNotification& saved,
                                           const DeviceNotificationsPlatform& platform) {
    std::shared_ptr<IGameNotification> notification = platform.CreateNotification();
    notification->SetId(saved.Id);
    notification->SetTitle(saved.Title);
    notification->SetBody(saved.Body);
    if (!saved.Subtitle.empty()) {
        notification->SetSubtitle(saved.Subtitle);
    }
    // An empty group leaves the default channel that `CreateNotification` put in; setting it would
    // take the notification off that channel.
    if (!saved.Group.empty()) {
        notification->SetGroup(saved.Group);
    }
    // Set even when absent, since a new notification starts with the badge number 0 and would
    // otherwise keep it.
    notification->SetBadgeNumber(saved.BadgeNumber);
    notification->SetDeliveryTime(DateTime::FromTicks(saved.DeliveryTicks, DateTimeKind::Local));
    return notification;
}

} // namespace

std::string NotificationsFile::Write(const std::vector<SavedNotification>& notifications) {
    Writer writer;
    writer.Byte(FileVersion);
    writer.LittleEndian(static_cast<std::int32_t>(notifications.size()));
    for (const SavedNotification& saved : notifications) {
        writer.Optional(saved.Id);
        writer.Text(saved.Title);
        writer.Text(saved.Body);
        writer.Text(saved.Subtitle);
        writer.Text(saved.Group);
        writer.Optional(saved.BadgeNumber);
        writer.LittleEndian(saved.DeliveryTicks);
    }
    // A member of a local object is not moved by a plain return, so without the `std::move` the
    // whole buffer would be copied.
    return std::move(writer.bytes);
}

std::optional<std::vector<SavedNotification>> NotificationsFile::Read(std::string_view bytes) {
    try {
        Reader reader(bytes);
        reader.Byte(); // Every version so far reads alike.
        const auto count = reader.LittleEndian<std::int32_t>();
        // Without this check a negative count would run the loop zero times and pass for a valid
        // empty list.
        if (count < 0) {
            return std::nullopt;
        }
        std::vector<SavedNotification> notifications;
        // No more than the bytes can hold, so that a damaged count costs no memory.
        notifications.reserve(std::min<std::size_t>(count, bytes.size() / ShortestRecord));
        // A record that throws drops the ones before it too: the caller gets the whole list or
        // none.
        for (std::int32_t index = 0; index < count; ++index) {
            notifications.push_back(ReadRecord(reader));
        }
        return notifications;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// An empty list is written as well, as five bytes of version and zero count, so that the previous
// list does not come back at the next start.
void DefaultSerializer::Serialize(const std::vector<std::shared_ptr<PendingNotification>>& notifications) {
    std::vector<SavedNotification> saved;
    saved.reserve(notifications.size());
    for (const std::shared_ptr<PendingNotification>& pending : notifications) {
        saved.push_back(Save(*pending->Notification));
    }
    try {
        AtomicFile::Write(_file, NotificationsFile::Write(saved));
    } catch (const std::system_error& failure) {
        Log::Warning("Could not save the scheduled notifications to {}: {}", _file.string(), failure.what());
    }
}

std::optional<std::vector<std::shared_ptr<IGameNotification>>>
DefaultSerializer::Deserialize(const DeviceNotificationsPlatform& platform) {
    std::ifstream in(_file, std::ios::binary);
    // A file that cannot be opened, as before the first save, counts as none without a warning.
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream bytes;
    // An empty file leaves the buffer empty; reading its version byte then fails, and it is
    // reported as damaged.
    bytes << in.rdbuf();
    const std::optional<std::vector<SavedNotification>> saved = NotificationsFile::Read(bytes.view());
    if (!saved) {
        Log::Warning("The scheduled notifications in {} are damaged, and will be replaced", _file.string());
        return std::nullopt;
    }
    std::vector<std::shared_ptr<IGameNotification>> notifications;
    for (const SavedNotification& record : *saved) {
        notifications.push_back(Restore(record, platform));
    }
    return notifications;
}

} // namespace Brennock::MobileNotifications
