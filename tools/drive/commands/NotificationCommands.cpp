/*
 * Sends the game out of focus or into the background, brings it back, and prints what the
 * notification service holds. The leave and return commands work through the engine's focus and
 * pause flags, which outlast the command that sets them, so commands run between the two find the
 * game still away. Printing only reads the service.
 */
#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "engine/Engine.h"

namespace {

// The word is checked before any flag changes, so a mistyped one throws with the game still in
// front.
void Leave(Driver& driver, Arguments& arguments) {
    const std::string where = arguments.IsEmpty() ? "" : arguments.Word();
    arguments.ExpectEnd();
    if (!where.empty() && where != "background") {
        throw DriveError("leave takes nothing or background, not {}", where);
    }
    Engine::SetFocused(false);
    // Plain "leave" only takes the focus; "leave background" also pauses the engine.
    if (!where.empty()) {
        Engine::SetPaused(true);
    }
    driver.Step();
}

// Clears both flags whichever form of leave came before, in the reverse of the order in which
// leave sets them.
void Return(Driver& driver, Arguments& arguments) {
    arguments.ExpectEnd();
    Engine::SetPaused(false);
    Engine::SetFocused(true);
    driver.Step();
}

// A notification without a delivery time prints as "at once".
std::string When(const DeviceNotification& notification) {
    return notification.deliveryTime ? notification.deliveryTime->ToString() : "at once";
}

void PrintNotifications(Driver& driver, Arguments& arguments) {
    arguments.ExpectEnd();
    const LocalNotificationService& service = driver.GetApplication().GetNotifications();
    for (const NotificationChannel& channel : service.Channels()) {
        fmt::print("channel {} \"{}\": {}\n", channel.id, channel.name, channel.description);
    }
    for (const DeviceNotification& scheduled : service.Scheduled()) {
        fmt::print("scheduled {} for {} on {}: \"{}\" \"{}\"\n", scheduled.id, When(scheduled), scheduled.channel,
                   scheduled.title, scheduled.body);
    }
    for (const DeviceNotification& shown : service.Displayed()) {
        fmt::print("shown {} on {}: \"{}\" \"{}\"\n", shown.id, shown.channel, shown.title, shown.body);
    }
}

const Command leave("leave [background]",
                    "Lose focus, as when another window comes in front, and with background go there too", Leave);
const Command comeBack("return", "Come back to the front with focus", Return);
const Command notifications("notifications",
                            "Print the device's notification channels, what it holds scheduled and what it shows",
                            PrintNotifications);

} // namespace
