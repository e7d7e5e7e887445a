/*
 * Pins down the binary layout of the saved notifications and how they are replaced on disk. Write
 * turns a list into bytes and Read turns them back, or answers nothing when any part is damaged,
 * which differs from an empty list. The last test kills a writing process to show that a reader
 * meets one whole version of the file or another.
 */
#include "engine/platform/AtomicFile.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/services/notifications/DefaultSerializer.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using Brennock::MobileNotifications::SavedNotification;
namespace NotificationsFile = Brennock::MobileNotifications::NotificationsFile;

// Chosen to reach the edges of the format: a negative id, an empty text beside filled ones, and a
// body of 200 bytes, whose length no longer fits into seven bits.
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
    // After the five header bytes comes a flag of 1 and then -5 as four bytes, lowest first: fb ff
    // ff ff.
    EXPECT_EQ(full.substr(5, 5), std::string("\1\xfb\xff\xff\xff", 5));
    // The offset adds up from 5 for the header, 5 for flag and id, and 6 for the title, which is
    // one length byte and the five letters of Lives. The body's length starts at 16.
    EXPECT_EQ(full.substr(16, 2), "\xc8\x01");
}

TEST(NotificationsFile, IgnoresWhatFollowsTheCountedRecords) {
    const std::string longer = NotificationsFile::Write({Full, Full, Full});
    std::string written = NotificationsFile::Write({Full});
    // Appends the tail of a three-record file, which is what writing one record over its start
    // would leave. The count of 1 makes Read stop before it.
    written += longer.substr(written.size());
    EXPECT_EQ(NotificationsFile::Read(written), std::vector{Full});
}

TEST(NotificationsFile, CountsAFileThatCannotBeReadWholeAsNone) {
    const std::string good = NotificationsFile::Write({Full});
    std::string badFlag = good;
    // Byte 5 is the flag of the first record's id, right behind the version and the count. Just 0
    // and 1 are accepted there.
    badFlag[5] = 2;
    std::string farTime = NotificationsFile::Write({{.DeliveryTicks = -1}});
    const struct {
        const char* what;
        // Most rows break one rule of the format. The count's low byte set to 0x7f claims 127
        // records where one follows, and a run of ff bytes keeps announcing another length byte.
        // Texts with zero bytes carry their length, or they would end at the first zero.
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

// A writer killed at any moment leaves the file it was replacing or the one it was writing, whole.
TEST(NotificationsFile, AWriterKilledMidWriteLeavesTheOldFileOrTheNew) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "notifications.bin";
    const std::string few = NotificationsFile::Write({Full});
    // A large file of 2000 records takes longer to write, so the kill is more likely to fall in
    // the middle of a write.
    const std::string many = NotificationsFile::Write(std::vector<SavedNotification>(2000, Full));
    for (int round = 0; round < 8; ++round) {
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            try {
                for (int write = 0;; ++write) {
                    AtomicFile::Write(file, write % 2 == 0 ? many : few);
                }
            } catch (const std::exception&) {
                // _exit skips the exit handlers and destructors that the child inherited, so the
                // child cannot remove the parent's folder or report test results.
                _exit(1);
            }
        }
        // The wait grows from 2 to 6.9 milliseconds over the eight rounds, so the kill lands at
        // different points of the write.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + round * 700));
        kill(writer, SIGKILL);
        int status = 0;
        // The writer has to be gone before the file is read, or it could replace the file
        // meanwhile.
        waitpid(writer, &status, 0);
        if (!std::filesystem::exists(file)) {
            // An early kill can come before the first file is complete. That is allowed in a
            // round, but the last check demands that a file exists in the end.
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        EXPECT_TRUE(bytes.str() == few || bytes.str() == many) << "round " << round << ": " << bytes.str().size();
        EXPECT_TRUE(NotificationsFile::Read(bytes.str())) << round;
    }
    EXPECT_TRUE(std::filesystem::exists(file)) << "no writer got as far as one whole file";
}

} // namespace
