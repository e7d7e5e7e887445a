/*
 * Covers three pooled tile effects by driving each through the same order of calls: activate,
 * Setup, ShowEffect, then step until the object switches itself off. Setup hands over the cell's
 * sprite and position, and ShowEffect takes the delay. The tests watch both the effect object and
 * the tilemap, since two of the effects change a cell only when they end.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"
#include "game/sanctuary/effects/SanctuaryAddDecorationEffect.h"
#include "game/sanctuary/effects/SanctuaryRemoveDecorationEffect.h"
#include "game/sanctuary/effects/SanctuaryRemoveDirtyTileEffect.h"
#include "support/EngineTest.h"

namespace {

/// A ground map and a decorations map, each one row of three cells, with an effect of each kind waiting in a pool.
class TileEffects : public EngineTest {
protected:
    // Flowers stand in cells 0 and 2 of their row, with cell 1 empty. Their key mirrors them with
    // a negative x scale, which lets the test of the new decoration tell size from mirroring.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene(R"(
            <Object name="Ground">
              <Tilemap cellSize="1 1">
                <cells origin="0 0"><Key symbol="m" tile="tiles/sanctuary/Mud"/><Rows>mmm</Rows></cells>
              </Tilemap>
            </Object>
            <Object name="Decorations">
              <Tilemap cellSize="1 1">
                <cells origin="0 0">
                  <Key symbol="f" tile="tiles/sanctuary/Flowers" scale="-1.5 1.5"/>
                  <Rows>f.f</Rows>
                </cells>
              </Tilemap>
            </Object>
            <Object name="Pool">
              <Object name="Dirty" template="sanctuary/effects/RemoveDirtyTileEffect"/>
              <Object name="Old" template="sanctuary/effects/RemoveDecorationEffect"/>
              <Object name="New" template="sanctuary/effects/AddDecorationEffect"/>
            </Object>)");
        ground = &Find<Tilemap>("Ground");
        decorations = &Find<Tilemap>("Decorations");
        grass = DataAsset::Load<Tile>("tiles/sanctuary/Grass");
    }

    /// As the pool hands it out.
    template <class T>
    T& Take(std::string_view name) {
        // Activation comes before Setup, and the tests read the end of an effect from this same
        // flag going false again.
        Find(name).SetActive(true);
        return Find<T>(name);
    }

    // Both maps belong to the loaded scene, so these pointers are only borrowed from it.
    Tilemap* ground = nullptr;
    Tilemap* decorations = nullptr;
    Ref<Tile> grass;
};

TEST_F(TileEffects, ADirtyTileLeavesItsCellCleanInTheFrameThatItEnds) {
    auto& effect = Take<SanctuaryRemoveDirtyTileEffect>("Dirty");
    const Ref<Tile> mud = ground->GetTile({1, 0});
    effect.Setup(ground->GetSprite({1, 0}), ground->CellToWorld({1, 0}), grass, ground, {1, 0});
    EXPECT_EQ(Find<SpriteRenderer>("Dirty/Sprite").GetSprite(), ground->GetSprite({1, 0}));
    EXPECT_EQ(Vec2(Find("Dirty").Position()), Vec2(ground->CellToWorld({1, 0})));

    effect.ShowEffect(0.5f);
    int frames = 0;
    // The tile is checked before each step while the effect is still active. Finding mud on every
    // pass and grass right after the loop proves that the swap and the switching off fall in one
    // frame.
    while (Find("Dirty").IsActive()) {
        EXPECT_EQ(ground->GetTile({1, 0}), mud);
        Step();
        // Bounds the loop, so an effect that never ends fails the test instead of hanging it.
        ASSERT_LT(++frames, 60);
    }
    EXPECT_EQ(ground->GetTile({1, 0}), grass);
    EXPECT_EQ(ground->GetTile({0, 0}), mud);
    EXPECT_NEAR(frames * FrameSeconds, 0.5f, 2 * FrameSeconds);
}

TEST_F(TileEffects, AnOldDecorationShrinksAwayAfterItsDelay) {
    auto& effect = Take<SanctuaryRemoveDecorationEffect>("Old");
    effect.Setup(decorations->GetSprite({0, 0}), decorations->CellToWorld({0, 0}));
    Object& sprite = Find("Old/Sprite");
    effect.ShowEffect(0.2f);

    // At 0.15 s the 0.2 s delay is still running, so the size is untouched. At 0.45 s the effect
    // is still active and at 0.6 s it is over, which puts the shrinking between 0.25 and 0.4 s
    // long.
    Wait(0.15f);
    EXPECT_EQ(sprite.LocalScale(), Vec2(1));
    Wait(0.3f);
    EXPECT_TRUE(Find("Old").IsActive());
    Wait(0.15f);
    EXPECT_FALSE(Find("Old").IsActive());
    EXPECT_NEAR(sprite.LocalScale().x, 0, 1e-4f);
}

TEST_F(TileEffects, ANewDecorationEmptiesItsCellUntilItHasGrownToTheTilesSize) {
    // Read before Setup, which empties the cell; it is compared at the end to show that the
    // mirrored scale came back with the tile.
    const Affine matrix = decorations->GetMatrix({2, 0});
    auto& effect = Take<SanctuaryAddDecorationEffect>("New");
    effect.Setup(decorations->GetSprite({2, 0}), decorations->CellToWorld({2, 0}), decorations->GetTile({2, 0}),
                 decorations, {2, 0});
    EXPECT_FALSE(decorations->HasTile({2, 0}));
    // The cell's scale is (-1.5, 1.5), but the effect object takes only its size. The growth from
    // 0 to 1 happens on the child sprite, so the two scales multiply to the tile's own size.
    EXPECT_EQ(Find("New").LocalScale(), Vec2(1.5f));
    EXPECT_EQ(Find("New/Sprite").LocalScale(), Vec2(0));

    effect.ShowEffect(0);
    Wait(0.7f);
    EXPECT_FALSE(decorations->HasTile({2, 0}));
    EXPECT_TRUE(Find("New").IsActive());
    Wait(0.1f);
    EXPECT_FALSE(Find("New").IsActive());
    EXPECT_TRUE(decorations->HasTile({2, 0}));
    EXPECT_EQ(decorations->GetMatrix({2, 0}), matrix);
    EXPECT_EQ(Find("New/Sprite").LocalScale(), Vec2(1));
}

} // namespace
