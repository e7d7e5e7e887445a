/*
 * Tests how a feature's patch of ground turns from dirty to clean in the real sanctuary scene, and
 * how an opened crate leads there. The fixture lays out a small zone and uses up the effect pools.
 * Init then puts the dirty look on the ground unless the crate is collected, PrepareZoneReveal
 * sets up the effects it can get, and RevealZone cleans the cells and calls back when done. The
 * last two tests start from the crate's pop-up, which hands the renovation over to the sanctuary.
 */
#include "engine/core/Time.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/renovation/CrateOpenPopUp.h"
#include "game/renovation/HomeOptionsMenu.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/RenovationFixture.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/effects/SanctuaryRemoveDecorationEffect.h"
#include "support/Picture.h"

#include <array>

namespace {

using CrateState = PlayerData::CrateData::CrateState;

Ref<Tile> TileOf(std::string_view name) {
    return DataAsset::Load<Tile>(std::string("tiles/sanctuary/") + std::string(name));
}

/// The real sanctuary, whose ground the test lays out: a strip of four cells that is the sign's zone, grass with a
/// flower on one cell, and mud and litter as their dirty look.
class ZoneReveal : public RenovationFixture {
protected:
    void SetUp() override {
        RenovationFixture::SetUp();
        RestaurantRoundInfo::Create();
        Scenes::LoadNow("Sanctuary");
        ASSERT_TRUE(StepUntil([] { return bool(Sanctuary::Instance()); }));
        Step(2);
        Sanctuary& sanctuary = *Sanctuary::Instance();
        // Only the test's strip is a zone, and every pooled effect is taken, so the reveal must do without them.
        Tilemap& zones = *sanctuary.ZoneTilemap();
        zones.CellBounds().ForEach([&zones](Int2 cell) { zones.SetTile(cell, nullptr); });
        for (const Ref<ObjectPooler>& pool :
             {sanctuary.RemoveDirtyTileEffectPool(), sanctuary.RemoveDecorationEffectPool(),
              sanctuary.AddDecorationEffectPool()}) {
            // An effect counts as taken while it is active, so activating each one drains the pool
            // and ends the loop. A missing pool is treated as an empty one. The effects are kept
            // so that a test can give them back by deactivating them.
            while (const Ref<Object> effect = pool ? pool->GetObject() : nullptr) {
                effect->SetActive(true);
                takenEffects.push_back(effect);
            }
        }
        for (int x = 0; x < 4; ++x) {
            // x from 0 to 3 gives the cells -20 to -17 in row -20. The flower at -19 is therefore
            // x = 1 and the litter at -18 is x = 2, the numbers that Base and Decoration take.
            const Int2 cell(x - 20, -20);
            sanctuary.ZoneTilemap()->SetTile(cell, TileOf("Zone/Sign"));
            sanctuary.BaseTilemap()->SetTile(cell, TileOf("Grass"));
            sanctuary.DirtyBaseTilemap()->SetTile(cell, TileOf("Mud"));
        }
        sanctuary.DecorationsTilemap()->SetTile({-19, -20}, TileOf("Flowers"));
        sanctuary.DirtyDecorationsTilemap()->SetTile({-18, -20}, TileOf("Litter"));
        // The feature is loaded after the tiles, so its ground is complete before Init looks at
        // it.
        LoadScene(R"(<Object name="Feature" position="-18 -19" template="sanctuary/features/Sign"/>)");
        house.Name = "FirstHouse";
        house.Crates.push_back({.State = CrateState::Available, .Renovation = "Sign"});
    }

    static Ref<Tile> Base(int x) { return Sanctuary::Instance()->BaseTilemap()->GetTile({x - 20, -20}); }
    static Ref<Tile> Decoration(int x) { return Sanctuary::Instance()->DecorationsTilemap()->GetTile({x - 20, -20}); }

    /// Reveals the zone with no effect set up, and finds the ground clean.
    void RevealWithoutEffects(UpgradeableFeature& sign) {
        const UpgradeableFeature::EffectsInfo effects = sign.PrepareZoneReveal();
        // Empty lists are expected for two reasons: the pools are drained, or the ground is
        // already clean.
        EXPECT_TRUE(effects.RemoveDirtyTileEffects.empty() && effects.AddDecorationEffects.empty());
        bool revealed = false;
        sign.RevealZone(effects, {&sign, [&revealed] { revealed = true; }});
        ASSERT_TRUE(StepUntil([&revealed] { return revealed; }));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(Base(x), TileOf("Grass")) << x;
        }
        EXPECT_EQ(Decoration(1), TileOf("Flowers"));
    }

    PlayerData::HouseData house;
    std::vector<Ref<Object>> takenEffects;
};

TEST_F(ZoneReveal, AClosedCrateLeavesTheZoneDirtyAndItsRevealCleansEveryCellEvenWithoutEffects) {
    UpgradeableFeature& sign = Find<UpgradeableFeature>("Feature");
    sign.Init(house);
    EXPECT_EQ(sign.ZoneTileCoordinates().size(), 4u);
    for (int x = 0; x < 4; ++x) {
        // Base reads the ordinary ground map, not the dirty one, so Init has written the mud over
        // the grass there. The flower is gone and the litter is in place for the same reason, and
        // the reveal has to bring the clean tiles back.
        EXPECT_EQ(Base(x), TileOf("Mud")) << x;
    }
    EXPECT_FALSE(Decoration(1));
    EXPECT_EQ(Decoration(2), TileOf("Litter"));

    RevealWithoutEffects(sign);
    EXPECT_FALSE(Decoration(2));
}

TEST_F(ZoneReveal, TheWreckageGoesFirstAndThenTheGroundCleansInQuickTurn) {
    // The effects must be back in their pools before PrepareZoneReveal, which takes what it needs
    // from them.
    for (const Ref<Object>& effect : takenEffects) {
        effect->SetActive(false);
    }
    UpgradeableFeature& sign = Find<UpgradeableFeature>("Feature");
    sign.Init(house);
    const UpgradeableFeature::EffectsInfo effects = sign.PrepareZoneReveal();
    // One piece of litter needs one effect, and each of the four muddy cells needs its own.
    ASSERT_EQ(effects.RemoveDecorationEffects.size(), 1u);
    ASSERT_EQ(effects.RemoveDirtyTileEffects.size(), 4u);
    bool revealed = false;
    sign.RevealZone(effects, {&sign, [&revealed] { revealed = true; }});
    const double start = Time::Now();
    double litterGone = 0;
    std::array<double, 4> cleaned{};
    // The ten-second limit ends the loop if the callback never comes, and the ASSERT after it then
    // fails.
    while (!revealed && Time::Now() - start < 10) {
        Step();
        // Zero means "not seen yet", so each time is stored once, on the first frame that shows
        // the change. Times are only as fine as a frame, which is why the checks below allow a
        // tolerance.
        if (litterGone == 0 && !effects.RemoveDecorationEffects.front()->IsActiveAndEnabled()) {
            litterGone = Time::Now() - start;
        }
        for (int x = 0; x < 4; ++x) {
            if (cleaned[x] == 0 && Base(x) == TileOf("Grass")) {
                cleaned[x] = Time::Now() - start;
            }
        }
    }
    ASSERT_TRUE(revealed);
    EXPECT_GT(litterGone, 0.5) << "the wreckage goes half a second after the reveal begins";
    // With the litter gone at about 0.5 s, the first cell turns at about 0.7 s and the fourth at
    // about 0.7 + 3 × 0.035 = 0.805 s.
    EXPECT_NEAR(cleaned[0] - litterGone, 0.2, 0.05) << "and the ground a moment after it";
    for (int x = 1; x < 4; ++x) {
        EXPECT_NEAR(cleaned[x] - cleaned[x - 1], 0.035, 0.02) << "a small zone cleans a tile every 0.035 s";
    }
}

TEST_F(ZoneReveal, ACrateCollectedAtLoadLeavesTheGroundAloneAndSoDoesARevealOfIt) {
    house.Crates.front().State = CrateState::Collected;
    UpgradeableFeature& sign = Find<UpgradeableFeature>("Feature");
    sign.Init(house);
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(Base(x), TileOf("Grass")) << x;
    }
    // A collected crate keeps the dirty look off the ground altogether, so the litter never
    // appears.
    EXPECT_FALSE(Decoration(2));
    // With effects to spare, none is set up for ground that is clean already.
    for (const Ref<Object>& effect : takenEffects) {
        effect->SetActive(false);
    }
    RevealWithoutEffects(sign);
}

TEST_F(ZoneReveal, AnOpenedCrateShowsItsLooksAndThenHandsItsRenovationToTheSanctuary) {
    // This is the crate in the player's own save, not the fixture's house record, because the
    // sanctuary works on the player's houses.
    PlayerData::CrateData& crate = *player->GetHouse("FirstHouse")->GetCrate("Sign");
    crate.State = CrateState::Collected;
    // Starting from option 0 lets the 1 at the end prove that the menu's choice was stored.
    crate.AppliedOption = 0;
    CrateOpenPopUp::Show("FirstHouse", &crate);
    ASSERT_TRUE(StepUntil([] { return CrateOpenPopUp::Instance() && Find("CrateOpenPopUp/Panel/Name").IsActive(); }));
    EXPECT_EQ(Find<Label>("CrateOpenPopUp/Panel/Name").Text(), "Gate sign");
    EXPECT_EQ(Find<Label>("CrateOpenPopUp/Panel/Looks/Look0/Label").Text(), "Roofed Board");
    EXPECT_TRUE(Find("CrateOpenPopUp/Panel/Looks/Look2/Icon").IsActive());
    Wait(1);
    Picture().Save("CrateOpenPopUp");
    hands.Strike(Key::Escape);

    ASSERT_TRUE(StepUntil([] { return !CrateOpenPopUp::Instance(); }));
    // The pop-up is gone but the crate is still being opened: the sanctuary has taken over from
    // here.
    EXPECT_TRUE(Sanctuary::IsOpeningCrate());
    const Ref<Habitat> garden = Sanctuary::Instance()->GetHabitat("FirstHouse");
    ASSERT_TRUE(garden && garden->UpgradeController());
    EXPECT_TRUE(StepUntil([garden] { return garden->UpgradeController()->IsBusy(); }));

    // The keepers talk it through, the ground is cleaned, and the style menu opens; its choice is saved.
    ASSERT_TRUE(StepUntil(
        [this] {
            // The tap sits inside the condition, so it is repeated while waiting and moves the
            // talk along however many lines it has. The limit is raised to 30 because the talk,
            // the cleaning and the menu's entrance must all fit in.
            hands.Tap({640, 360});
            return HomeOptionsMenu::Instance() && HomeOptionsMenu::Instance()->IsFullyIn();
        },
        30));
    Step(2);
    Picture().Save("SanctuaryStyleMenu");
    backEnd->saved.clear();
    Tap("HomeOptionsMenu/Panel/Options/Option1");
    Step(2);
    Tap("HomeOptionsMenu/Panel/Accept");
    ASSERT_TRUE(StepUntil([garden] { return !HomeOptionsMenu::Instance() && !garden->UpgradeController()->IsBusy(); }));
    EXPECT_EQ(crate.AppliedOption, 1);
    EXPECT_FALSE(backEnd->savedHouses.empty());
    // The feature in the scene and the crate in the save must agree on the choice.
    EXPECT_EQ(garden->UpgradeController()->GetUpgrade("Sign")->Option(), 1);
}

TEST_F(ZoneReveal, ACrateWithoutItsHousesLooksStillOpensAndHandsItsRenovationOver) {
    PlayerData::CrateData crate{.State = CrateState::Collected, .Renovation = "Sign", .AppliedOption = 0};
    CrateOpenPopUp::Show("Meadow", &crate);
    // No key is struck here: without looks to show, the pop-up closes by itself and still hands
    // the renovation over.
    ASSERT_TRUE(StepUntil([] { return !CrateOpenPopUp::Instance(); }, 20));
    EXPECT_TRUE(log.TakeError("Couldn't load asset: meadowoptions"));
    EXPECT_TRUE(log.TakeError("Failed downloading bundle meadowoptions"));
    EXPECT_TRUE(Sanctuary::IsOpeningCrate());
}

} // namespace
