/*
 * Loads each sanctuary scene with nothing restored and checks the art of its features through the
 * sprites they show. The test goes from the configured houses to their habitats and on to each
 * feature, notes the ruined look, then applies options 0 to 2 in turn. A look is a list of sprite
 * pointers, and one set collects them for the whole scene, so two features that share a look fail
 * just like two options of one feature.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scenes.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/renovation/HomeUpgradeController.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/SanctuaryFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace {

// The scene to load, the number of features expected over all its habitats, and the name of the
// first one met in the order of the configured houses.
struct SanctuaryCase {
    const char* scene;
    std::size_t features;
    const char* first;
};

/// Each of the game's own sanctuaries, as a new player finds it: nothing restored yet.
class FeatureLooks : public SanctuaryFixture, public testing::WithParamInterface<SanctuaryCase> {
protected:
    void SetUp() override {
        SanctuaryFixture::SetUp();
        player->NewHouseAdded = false;
        Scenes::LoadNow(GetParam().scene);
        Step();
    }

    /// The pictures that the feature shows now, in the order of its objects.
    static std::vector<const Sprite*> Shown(const UpgradeableFeature& feature) {
        std::vector<const Sprite*> sprites;
        for (const Ref<SpriteRenderer>& renderer : feature.GetObject().GetComponentsInChildren<SpriteRenderer>()) {
            const Vec2 scale = renderer->GetObject().WorldScale();
            // A part scaled away to almost nothing counts as hidden: 0.05 by 0.05 gives 0.0025,
            // below the limit. `abs` keeps mirrored parts, whose scale is negative on one axis.
            if (renderer->GetSprite() && std::abs(scale.x * scale.y) > 0.01f) {
                sprites.push_back(renderer->GetSprite().get());
            }
        }
        return sprites;
    }
};

TEST_P(FeatureLooks, EachFeatureIsRuinedInDirtyGroundAndHasThreeLooksOfItsOwn) {
    const Sanctuary& sanctuary = *Sanctuary::Instance();
    const Tilemap& base = *sanctuary.BaseTilemap();
    const Tilemap& dirt = *sanctuary.DirtyBaseTilemap();
    std::vector<std::string> names;
    std::set<std::vector<const Sprite*>> looks;
    for (const GameConfig::House& house : ConfigPlugin::Current()->Houses) {
        // A habitat that is not restored yet has nothing to restore.
        const Ref<Habitat> habitat = sanctuary.GetHabitat(house.Name);
        if (!habitat || !habitat->UpgradeController()) {
            continue;
        }
        for (const Ref<UpgradeableFeature>& feature : habitat->UpgradeController()->Upgrades()) {
            SCOPED_TRACE(feature->UpgradeName());
            names.push_back(feature->UpgradeName());
            // Has to be read before the first `SetOption`, which replaces the ruined look.
            const std::vector<const Sprite*> ruined = Shown(*feature);
            EXPECT_FALSE(ruined.empty()) << "a ruined look";
            const std::vector<Int2>& zone = feature->ZoneTileCoordinates();
            // One cell of the zone is enough, but it must have a dirty tile and the base map must
            // currently show that same tile.
            EXPECT_TRUE(std::ranges::any_of(zone, [&](Int2 cell) {
                return dirt.HasTile(cell) && base.GetTile(cell) == dirt.GetTile(cell);
            })) << "dirty ground about it";
            for (int option = 0; option < 3; ++option) {
                feature->SetOption(option);
                // Gives the change time to play out, so that the sprites read next belong to the
                // new option.
                Wait(1);
                const std::vector<const Sprite*> look = Shown(*feature);
                EXPECT_FALSE(look.empty()) << "option " << option;
                EXPECT_NE(look, ruined) << "option " << option;
                // `insert` reports false when an equal list is already in the set.
                EXPECT_TRUE(looks.insert(look).second) << "option " << option << " looks like another";
            }
        }
    }
    // Stops on a wrong count, so `front` is not called on an empty list.
    ASSERT_EQ(names.size(), GetParam().features);
    EXPECT_EQ(names.front(), GetParam().first);
}

INSTANTIATE_TEST_SUITE_P(Sanctuaries, FeatureLooks,
                         testing::Values(SanctuaryCase{"Sanctuary", 9, "Sign"},
                                         SanctuaryCase{"Sanctuary2", 3, "Lookout"}),
                         [](const testing::TestParamInfo<SanctuaryCase>& info) {
                             // The scene name becomes part of the test name, so it may hold only
                             // letters, digits and underscores.
                             return std::string(info.param.scene);
                         });

} // namespace
