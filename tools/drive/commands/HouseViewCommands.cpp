#include "drive/Command.h"
#include "drive/DriveError.h"
#include "drive/Driver.h"
#include "game/data/save/HouseData.h"
#include "game/data/save/Profile.h"
#include "game/renovation/house/HomeScreen.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

namespace {

/// Starts a renovation in the house view, which no button of the game does: a first one, or with `restyle` the one
/// that a crate's state calls for.
void Renovate(Driver& /*driver*/, Arguments& arguments) {
    const std::string renovation = arguments.Word();
    const bool restyle = !arguments.IsEmpty() && arguments.Word() == "restyle";
    const Ref<HomeScreen> screen = HomeScreen::Instance();
    if (!screen) {
        throw DriveError("the house view is not open");
    }
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    PlayerData::HouseData* house = player && round ? player->GetHouse(round->CurrentHouse) : nullptr;
    const PlayerData::CrateData* crate = house ? house->GetCrate(std::string_view(renovation)) : nullptr;
    if (!crate) {
        throw DriveError("the house on view has no crate {}", renovation);
    }
    if (restyle) {
        screen->HandleRestyle(*crate);
    } else {
        screen->DoHomeImprovement(*crate);
    }
}

const Command renovate("renovate RENOVATION [restyle]",
                       "In the house view, renovate the feature of that crate for the first time, or restyle it",
                       Renovate);

} // namespace
