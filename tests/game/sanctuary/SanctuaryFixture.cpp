/*
 * Boots the plugins, waits until the configuration is there and only then creates the round info
 * and the player, so each test starts with all of them ready.
 */
#include "game/sanctuary/SanctuaryFixture.h"

#include "game/data/config/ConfigPlugin.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

void SanctuaryFixture::SetUp() {
    FoundationTest::SetUp();
    Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
    ASSERT_TRUE(StepUntil([] { return ConfigPlugin::Current(); }));
    RestaurantRoundInfo::Create();
    player = std::make_unique<PlayerData::Profile>("player");
}

void SanctuaryFixture::Renovate(std::string_view renovation) {
    player->GetHouse("FirstHouse")->GetCrate(renovation)->State = PlayerData::CrateData::CrateState::Collected;
}
