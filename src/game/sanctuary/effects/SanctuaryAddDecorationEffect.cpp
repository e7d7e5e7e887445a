/*
 * Swaps a tilemap cell for a growing sprite and back again. Setup takes the tile out and remembers
 * the cell, the tile and its matrix; ShowEffect then starts the routine that grows the sprite and
 * restores them. Setup must therefore come first, and without ShowEffect the cell stays empty.
 */
#include "game/sanctuary/effects/SanctuaryAddDecorationEffect.h"

#include "engine/animation/tween/Tween.h"
#include "engine/core/Waits.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Schema.h"
#include "game/foundation/sound/SoundPicker.h"

REGISTER_COMPONENT(SanctuaryAddDecorationEffect);

namespace {

constexpr float GrowSeconds = 0.75f;

/// The length of each axis, which leaves out any turn or mirroring.
Vec2 LossyScale(const Affine& matrix) {
    // An axis of (-2, 0) gives 2, so a mirrored tile yields a positive size.
    return {glm::length(matrix.x), glm::length(matrix.y)};
}

} // namespace

void SanctuaryAddDecorationEffect::Describe(Schema<SanctuaryAddDecorationEffect>& schema) {
    schema.Required("decorationSprite", &SanctuaryAddDecorationEffect::_decorationSprite);
}

void SanctuaryAddDecorationEffect::Setup(Asset<Sprite> sprite, Vec3 position, Ref<Tile> cleanTile,
                                         Ref<Tilemap> decorationsTilemap, Int2 cell) {
    _decorationSprite->SetSprite(std::move(sprite));
    _decorationSprite->SetSortingOrder(1);
    _decorationSprite->GetObject().SetLocalScale(0);
    _decorationsTilemap = decorationsTilemap;
    _tileToShow = cleanTile;
    _cell = cell;
    // Read before the tile is cleared, so that the matrix kept is the one the cell had until then.
    _tileToShowTransformMatrix = _decorationsTilemap ? _decorationsTilemap->GetMatrix(cell) : Affine();
    if (_decorationsTilemap) {
        _decorationsTilemap->SetTile(cell, nullptr);
    }
    GetObject().SetPosition(position);
    // The effect's object carries the cell's size while the sprite's object grows from 0 to 1, so
    // the growth ends at the tile's size.
    GetObject().SetLocalScale(LossyScale(_tileToShowTransformMatrix));
}

void SanctuaryAddDecorationEffect::ShowEffect(float delay) {
    StartRoutine(CoShow(delay));
}

Routine SanctuaryAddDecorationEffect::CoShow(float delay) {
    co_await Seconds(delay);
    SoundPicker::PlaySound(Sounds::NewTiles_Sanctuary);
    co_await Tween::Scale(_decorationSprite->GetObject(), 1, GrowSeconds).SetEase(Ease::OutBack);
    if (_decorationsTilemap) {
        _decorationsTilemap->SetTile(_cell, _tileToShow);
        // Gives the tile back the turn or mirroring that the growing sprite went without.
        _decorationsTilemap->SetMatrix(_cell, _tileToShowTransformMatrix);
    }
    GetObject().SetActive(false);
}
