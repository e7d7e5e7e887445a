#include "game/services/notifications/DefaultSerializer.h"

#include <gtest/gtest.h>

namespace {

using Brennock::MobileNotifications::SavedNotification;
namespace NotificationsFile = Brennock::MobileNotifications::NotificationsFile;

const SavedNotification Full{.Id = -5,
                             .Title = "Lives",
                             .Body = std::string(200, 'x'),
                             .Subtitle = "",
                             .Group = "MainChannel",
                             .BadgeNumber = 3,
                             .DeliveryTicks = 638'000'000'000'000'000};

TEST(NotificationsFile, ReadsBackWhatItWrote) {
    const std::vector<SavedNotification> saved{Full, {.Title = "Bare"}};
    EXPECT_EQ(NotificationsFile::Read(NotificationsFile::Write(saved)), saved);
    EXPECT_EQ(NotificationsFile::Read(NotificationsFile::Write({})), std::vector<SavedNotification>{});
}

TEST(NotificationsFile, LaysOutARecordAsTheFormatSays) {
    const std::string bare = NotificationsFile::Write({{}});
    // Version and count, then a flag, four empty texts, a flag and the time.
    EXPECT_EQ(bare.size(), 1 + 4 + 1 + 4 + 1 + 8);
    EXPECT_EQ(bare.substr(0, 5), std::string("\0\1\0\0\0", 5));
    // A text of 200 bytes has a length of two bytes: 200 = 0x48 + (1 << 7).
    const std::string full = NotificationsFile::Write({Full});
    EXPECT_EQ(full.substr(5, 5), std::string("\1\xfb\xff\xff\xff", 5));
    EXPECT_EQ(full.substr(16, 2), "\xc8\x01");
}

TEST(NotificationsFile, IgnoresWhatFollowsTheCountedRecords) {
    const std::string longer = NotificationsFile::Write({Full, Full, Full});
    std::string written = NotificationsFile::Write({Full});
    written += longer.substr(written.size());
    EXPECT_EQ(NotificationsFile::Read(written), std::vector{Full});
}

TEST(NotificationsFile, CountsAFileThatCannotBeReadWholeAsNone) {
    const std::string good = NotificationsFile::Write({Full});
    std::string badFlag = good;
    badFlag[5] = 2;
    std::string farTime = NotificationsFile::Write({{.DeliveryTicks = -1}});
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"no count", std::string("\0\1", 2)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"more records than bytes", NotificationsFile::Write({Full}).replace(1, 1, "\x7f")},
        {"a negative count", std::string("\0\xff\xff\xff\xff", 5)},
        {"a flag of 2", badFlag},
        {"a time before the calendar", farTime},
        {"a length that never ends", std::string("\0\1\0\0\0\0\xff\xff\xff\xff\xff\xff", 12)},
        {"a length past the end", std::string("\0\1\0\0\0\0\x7f", 7)},
    };
    for (const auto& [what, bytes] : damaged) {
        EXPECT_EQ(NotificationsFile::Read(bytes), std::nullopt) << what;
    }
}

} // namespace
