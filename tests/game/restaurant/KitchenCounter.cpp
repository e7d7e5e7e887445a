/*
 * Boots the game for a kitchen test, gives it a player and drives it through the screen. SetUp
 * leaves behind a loaded config, a player and a RestaurantRoundInfo, and the other helpers build
 * on these. A test then calls Enter, which sets the round and waits for the start menu, and Play,
 * which taps through it. Changes made through Hold go to the player, and Edit works on the current
 * config, so both need SetUp to have run.
 */
#include "game/restaurant/KitchenCounter.h"

#include "drive/Sight.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

using PlayerData::Profile;

void KitchenCounter::SetUp() {
    FoundationTest::SetUp();
    if (!InTheRealKitchen()) {
        AddFile("assets/states/Restaurant.xml", R"(<RestaurantState uiScenes="RestaurantHud"/>)");
    }
    Boot("plugins/ConfigPlugin, plugins/AnalyticSystem");
    // The config must be there before the lines below, which dereference it to set the variant and
    // to list the tutorials.
    ASSERT_TRUE(StepUntil([] { return ConfigPlugin::Current(); }));
    if (!InTheRealKitchen()) {
        ConfigPlugin::Current()->SetVariant("FirstHouse", 0, "Test");
    }
    player = PlayerShownRound();
    // Uses add up by item id from zero: events of 2 and then 1 for one id leave 3. Neither
    // callback is called here.
    player->ConsumeInventoryItemEvent.Subscribe(
        &*player, [this](const InventoryItem& item, int uses, Callback<>, Callback<>) { consumed[item.Id] += uses; });
    RestaurantRoundInfo::Create();
}

std::unique_ptr<Profile> KitchenCounter::PlayerShownRound() {
    auto player = std::make_unique<Profile>("tester");
    player->SetTutorialCharacter("Janet");
    player->SetAvatarData("Chef", 0);
    for (const GameConfig::Tutorial& tutorial : ConfigPlugin::Current()->Tutorials) {
        player->SetTutorialComplete(tutorial.Id);
    }
    return player;
}

void KitchenCounter::TearDown() {
    // The player goes while the base fixture is still up; left alone, it would last until the
    // fixture's own destruction.
    player.reset();
    FoundationTest::TearDown();
}

void KitchenCounter::Enter(int levelIndex) {
    RestaurantRoundInfo::Instance()->SetRoundInfo(levelIndex);
    States().SwitchStateTo<RestaurantState>(GameState::AbstractGameState::LoadingModeType::Normal);
    Until("LevelStartMenu/Play");
    // Finding the Play button is not enough, as the loading screen must also be out of sight.
    ASSERT_TRUE(StepUntil([] { return !Sight::Find("LoadingScreen/Normal"); }));
}

void KitchenCounter::Play() {
    TapWhenIn("LevelStartMenu/Play");
    ASSERT_TRUE(StepUntil([] { return Kitchen().HasStarted(); }));
}

void KitchenCounter::Until(std::string_view name) {
    ASSERT_TRUE(StepUntil([name] { return bool(Sight::Find(name)); }, 120)) << name;
}

void KitchenCounter::TapWhenIn(std::string_view name) {
    Until(name);
    Wait(0.5f);
    Tap(name);
    Step(2);
}

void KitchenCounter::Hold(const std::map<std::string, int>& items) {
    std::vector<InventoryItem> held;
    held.reserve(items.size());
    for (const auto& [id, quantity] : items) {
        // The id doubles as the name.
        held.push_back({.Id = id, .Name = id, .Quantity = quantity});
    }
    player->SetInventoryFromList(held);
}

GameConfig::Sublevel& KitchenCounter::Edit(int levelIndex) {
    GameConfig::Config& config = *ConfigPlugin::Current();
    return *config.EditSublevel(Utilities::LevelInfo::Parse(config.GetLevel(levelIndex)).value());
}

Restaurant& KitchenCounter::Kitchen() {
    return *Scenes::FindComponent<Restaurant>();
}

RestaurantInit& KitchenCounter::Init() {
    return *Kitchen().GetRestaurantInit();
}
