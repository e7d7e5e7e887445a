#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "game/data/config/Config.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"

namespace {

/// A new player's first menu, answered by taps: the partner, yes, and on through the messages, keeping the nickname
/// that is offered and the first picture.
void Onboard(Driver& driver, Arguments& arguments) {
    const std::string partner = arguments.IsEmpty() ? "Janet" : arguments.Word();
    if (partner != "Janet" && partner != "Monica" && partner != "Olivia") {
        throw DriveError("there is no partner {}", partner);
    }
    Command::RunLine(driver, "until ChooseTutorialCharMenu/Choose");
    Command::RunLine(driver, "tap ChooseTutorialCharMenu/Choose/" + partner);
    Command::RunLine(driver, "tap ChooseTutorialCharMenu/Sure/Board/Yes");
    Command::RunLine(driver, "tap ChooseTutorialCharMenu/PartnerMessage/Continue");
    if (*GameConfig::Config::NicknameAvatarTutorialEnabled) {
        Command::RunLine(driver, "tap ChooseTutorialCharMenu/Nickname/Board/Enter");
    }
    Command::RunLine(driver, "tap ChooseTutorialCharMenu/NicknameMessage/Continue");
    Command::RunLine(driver, "gone ChooseTutorialCharMenu");
}

const Command onboard("onboard [PARTNER]",
                      "Answer the first menu of a new player by taps: choose PARTNER (Janet unless given) and keep the "
                      "nickname and picture that are offered",
                      Onboard);

} // namespace
