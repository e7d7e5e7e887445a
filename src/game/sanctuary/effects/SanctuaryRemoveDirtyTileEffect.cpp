/*
 * Covers a ground cell with its old sprite and later uncovers the new tile. Setup stores the
 * target cell and restores the sprite's look; ShowEffect starts the routine that waits, sounds,
 * sprays grass and writes the tile.
 */
#include "game/sanctuary/effects/SanctuaryRemoveDirtyTileEffect.h"

#include "engine/core/Waits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/sanctuary/Sanctuary.h"

REGISTER_COMPONENT(SanctuaryRemoveDirtyTileEffect);

void SanctuaryRemoveDirtyTileEffect::Describe(Schema<SanctuaryRemoveDirtyTileEffect>& schema) {
    schema.Required("spriteRenderer", &SanctuaryRemoveDirtyTileEffect::_spriteRenderer);
}

void SanctuaryRemoveDirtyTileEffect::Setup(Asset<Sprite> dirtySprite, Vec3 position, Ref<Tile> cleanTile,
                                           Ref<Tilemap> baseTilemap, Int2 cell) {
    _baseTilemap = baseTilemap;
    _cleanTile = cleanTile;
    _cell = cell;
    _spriteRenderer->SetSprite(std::move(dirtySprite));
    // Color and local position are put back along with the sprite, so nothing carries over from an
    // earlier use.
    _spriteRenderer->SetColor(Color::White());
    // Order 0 lies below the decoration effects, which use 1.
    _spriteRenderer->SetSortingOrder(0);
    _spriteRenderer->GetObject().SetLocalPosition(Vec3(0));
    GetObject().SetPosition(position);
}

void SanctuaryRemoveDirtyTileEffect::ShowEffect(float delay) {
    StartRoutine(CoShow(delay));
}

Routine SanctuaryRemoveDirtyTileEffect::CoShow(float delay) {
    co_await Seconds(delay);
    SoundPicker::PlaySound(Sounds::CuttingGrass_Sanctuary);
    // Without a sanctuary the grass is left out, but the tile still changes.
    if (const Ref<Sanctuary> sanctuary = Sanctuary::Instance()) {
        sanctuary->SpawnGrassParticles(GetObject().Position());
    }
    if (_baseTilemap) {
        // Written before the object is switched off, so the clean tile is in place when the
        // covering sprite goes.
        _baseTilemap->SetTile(_cell, _cleanTile);
    }
    GetObject().SetActive(false);
}
