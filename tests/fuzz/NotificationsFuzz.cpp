// The file of scheduled notifications, which a kill, a full disk or another program may have left in any state. The
// reader must never throw or read past the end, and what it reads must write back to the same records.

#include "fuzz/support/FuzzInput.h"
#include "game/services/notifications/DefaultSerializer.h"

#include <cstdlib>

namespace NotificationsFile = Brennock::MobileNotifications::NotificationsFile;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (const auto saved = NotificationsFile::Read(FuzzInput::Bytes(data, size))) {
        if (NotificationsFile::Read(NotificationsFile::Write(*saved)) != saved) {
            std::abort();
        }
    }
    return 0;
}
