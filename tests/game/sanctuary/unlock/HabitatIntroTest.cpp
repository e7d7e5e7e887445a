/*
 * Runs the sequence for a habitat added after the player had finished the house before it.
 * ShowNewlyAddedHabitatSequence starts it, and the tests tap through whatever appears until the
 * film or the welcome is up. With an intro cutscene the film comes first; without one, the welcome
 * opens in the sanctuary that is already loaded. The round info and the player's house index show
 * which house has become current.
 */
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/localization/Localize.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/NewHomePopup.h"
#include "game/renovation/RenovationFixture.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/unlock/HabitatIntroCutscenePlayer.h"

namespace {

/// The game's own houses, of which the lake shore is filmed, reached from a finished garden.
class HabitatIntro : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        ConfigPlugin::Current()->Houses.at(1).HasIntroCutscene = true;
        // Starts at 1 so that the 0 expected later has to come from the sequence itself.
        RestaurantRoundInfo::Create().HouseNumber = 1;
        LoadScene(R"(<Object name="Garden"><HomeUpgradeController upgrades=""/></Object>)");
    }
};

TEST_F(HabitatIntro, AHouseAddedLaterIsFilmedAfterTheHouseJustFinishedAndThenWelcomed) {
    const GameConfig::Config& config = *ConfigPlugin::Current();
    Find<HomeUpgradeController>("Garden").ShowNewlyAddedHabitatSequence(*config.GetHouse(0), *config.GetHouse(1));
    ASSERT_TRUE(StepUntil(
        [this] {
            // Taps on every check, since the sequence waits for the player on the way to the film.
            hands.Tap({20, 20});
            return bool(Scenes::FindComponent<HabitatIntroCutscenePlayer>());
        },
        30));
    const RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    EXPECT_EQ(round.CurrentHouse, "Lakeside");
    EXPECT_EQ(player->CurrentHouseIndex, 1);
    // The garden's number chooses the lake shore's film, and the lake shore's welcome after it.
    EXPECT_EQ(round.HouseNumber, 0);
    const Ref<HabitatIntroCutscenePlayer> film = Scenes::FindComponent<HabitatIntroCutscenePlayer>();
    EXPECT_TRUE(film->Video()->Source().ends_with("pawvale/_cutscenes/Habitat2Intro.mp4")) << film->Video()->Source();

    ASSERT_TRUE(StepUntil(
        [this] {
            // The taps go on through the film, until the welcome popup is fully in.
            hands.Tap({640, 360});
            return NewHomePopup::Instance() && NewHomePopup::Instance()->IsFullyIn();
        },
        60));
    EXPECT_EQ(Find<Label>("NewHomePopup/Panel/Description").Text(), Utils::Localize("LakesideUnlock"));
}

TEST_F(HabitatIntro, AHouseAddedLaterInTheSameSanctuaryIsWelcomedThere) {
    // Undoes the flag set in SetUp, so that no film stands before the welcome.
    ConfigPlugin::Current()->Houses.at(1).HasIntroCutscene = false;
    // The sanctuary has to be up before the sequence starts, as this case is about being welcomed
    // in the one already open.
    Scenes::LoadNow("Sanctuary");
    ASSERT_TRUE(StepUntil([] { return bool(Sanctuary::Instance()); }));
    const GameConfig::Config& config = *ConfigPlugin::Current();
    Find<HomeUpgradeController>("Garden").ShowNewlyAddedHabitatSequence(*config.GetHouse(0), *config.GetHouse(1));
    ASSERT_TRUE(StepUntil(
        [this] {
            hands.Tap({640, 360});
            return NewHomePopup::Instance() && NewHomePopup::Instance()->IsFullyIn();
        },
        60));
    EXPECT_FALSE(Scenes::FindComponent<HabitatIntroCutscenePlayer>());
    EXPECT_EQ(Find<Label>("NewHomePopup/Panel/Description").Text(), Utils::Localize("LakesideUnlock"));
}

} // namespace
