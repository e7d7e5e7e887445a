/*
 * Swaps a feature's look by scaling its option objects, and swaps the ground around it between
 * clean and dirty tiles. Init comes first: it records the full scales, finds the zone's cells and,
 * for a locked or available crate, has SetZoneToDirty store what those cells show.
 * PrepareZoneReveal uses that record to fill three lists of pooled effects, which RevealZone plays
 * one list after another before WriteCleanTiles settles the map.
 */
#include "game/renovation/UpgradeableFeature.h"

#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Schema.h"
#include "game/data/save/HouseData.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/widgets/ObjectPooler.h"
#include "game/progression/achievements/AchievementSO.h"
#include "game/sanctuary/Sanctuary.h"
#include "game/sanctuary/effects/SanctuaryAddDecorationEffect.h"
#include "game/sanctuary/effects/SanctuaryRemoveDecorationEffect.h"
#include "game/sanctuary/effects/SanctuaryRemoveDirtyTileEffect.h"

REGISTER_COMPONENT(UpgradeableFeature);

namespace {

// The three waves of a zone reveal: when each begins, and over how long it spreads.
constexpr float OldDecorationsStart = 0.5f;
constexpr float DecorationsSpread = 1.2f;
constexpr float GroundStart = 0.2f;
constexpr float GroundSpread = 2.5f;
// Caps the gap between ground tiles, so that a small zone does not drag: 50 tiles would get 2.5 /
// 50 = 0.05 and take 0.035 instead, while 100 tiles keep 0.025.
constexpr float GroundLongestStep = 0.035f;
constexpr float NewDecorationsStart = 0.2f;

std::pair<int, int> KeyOf(Int2 cell) {
    return {cell.x, cell.y};
}

/// A free effect from the pool, activated; empty when the pool has none left.
template <class Effect>
Ref<Effect> TakeEffect(const Ref<ObjectPooler>& pool) {
    const Ref<Object> pooled = pool ? pool->GetObject() : nullptr;
    if (!pooled) {
        return nullptr;
    }
    // Activated when taken, not when started, so AnyPlaying already counts an effect that is still
    // waiting out its delay.
    pooled->SetActive(true);
    return pooled->GetComponent<Effect>();
}

// An empty list is never playing, so a wave without effects ends at once.
template <class Effect>
bool AnyPlaying(const std::vector<Ref<Effect>>& effects) {
    return std::ranges::any_of(effects, [](const Ref<Effect>& each) { return each && each->IsActiveAndEnabled(); });
}

/// Starts each effect after the one before it by `step` seconds, the first after `start`.
template <class Effect>
void StartInTurn(const std::vector<Ref<Effect>>& effects, float start, float step) {
    float delay = start;
    for (const Ref<Effect>& effect : effects) {
        if (effect) {
            effect->ShowEffect(delay);
        }
        delay += step;
    }
}

float StepOver(float spread, std::size_t count) {
    return count == 0 ? 0 : spread / static_cast<float>(count);
}

} // namespace

void UpgradeableFeature::Describe(Schema<UpgradeableFeature>& schema) {
    schema.Inherit<InputHandler>();
    schema.Required("upgradeName", &UpgradeableFeature::_upgradeName);
    schema.Field("zoneTile", &UpgradeableFeature::_zoneTile);
    schema.Field("customAchievement", &UpgradeableFeature::_customAchievement);
    schema.Field("focalPoint", &UpgradeableFeature::_focalPoint);
    schema.Field("orthoSize", &UpgradeableFeature::_orthoSize);
    schema.Field("idleSpotsRoot", &UpgradeableFeature::_idleSpotsRoot);
    schema.Field("destroyedRoot", &UpgradeableFeature::_destroyedRoot);
    schema.Field("options", &UpgradeableFeature::_options);
    schema.Field("shouldScaleOnChange", &UpgradeableFeature::_shouldScaleOnChange);
    schema.Field("idlePointCharacter", &UpgradeableFeature::_idlePointCharacter);
    schema.Field("goToIdlePointCharacter", &UpgradeableFeature::_goToIdlePointCharacter);
}

void UpgradeableFeature::Init(PlayerData::HouseData& house) {
    _data = house.GetCrate(std::string_view(_upgradeName));
    // Returning here leaves the scales and tweeners empty; SetOption then sets scales directly,
    // with 1 as the full size.
    if (!_data) {
        Log::Error("Couldn't find crate data for {} ({})", _upgradeName, GetObject().Path());
        return;
    }
    if (_destroyedRoot) {
        _destroyedRoot->SetActive(false);
    }
    for (const Ref<Object>& option : _options) {
        // Read before the look is scaled to 0, since nothing else here keeps its authored size.
        // One entry is added per option, so the index matches _options.
        _optionScales.push_back(option->LocalScale());
        if (_shouldScaleOnChange) {
            _optionTweeners.push_back(Tween::Scale(*option, 0, OptionScaleSeconds).SetEase(Ease::OutBack));
        } else {
            option->SetLocalScale(0);
        }
    }
    // Has to precede SetZoneToDirty, which walks the cells found here.
    GatherZoneTileCoordinates();
    using CrateState = PlayerData::CrateData::CrateState;
    // In other states nothing is stored, so PrepareZoneReveal and WriteCleanTiles find no cell to
    // change.
    if (_data->State == CrateState::Locked || _data->State == CrateState::Available) {
        SetZoneToDirty();
    }
}

// Appends to the list without clearing it, so a second call would enter each cell twice.
void UpgradeableFeature::GatherZoneTileCoordinates() {
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    const Ref<Tilemap> zones = sanctuary ? sanctuary->ZoneTilemap() : nullptr;
    if (!zones || !_zoneTile) {
        return;
    }
    zones->CellBounds().ForEach([&](Int2 cell) {
        if (zones->GetTile(cell) == _zoneTile) {
            _zoneTileCoordinates.push_back(cell);
        }
    });
}

void UpgradeableFeature::SetZoneToDirty() {
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    if (!sanctuary) {
        return;
    }
    const Ref<Tilemap> base = sanctuary->BaseTilemap();
    const Ref<Tilemap> decorations = sanctuary->DecorationsTilemap();
    const Ref<Tilemap> dirtyBase = sanctuary->DirtyBaseTilemap();
    const Ref<Tilemap> dirtyDecorations = sanctuary->DirtyDecorationsTilemap();
    if (!base || !decorations || !dirtyBase || !dirtyDecorations) {
        return;
    }
    for (const Int2 cell : _zoneTileCoordinates) {
        const auto key = KeyOf(cell);
        // try_emplace keeps the first value stored for a cell, so a second call, made when the map
        // already shows dirty tiles, cannot replace the clean record. The reads must come before
        // SetTile changes the same cell.
        _cleanBaseTiles.try_emplace(key, base->GetTile(cell));
        _cleanBaseSprites.try_emplace(key, base->GetSprite(cell));
        _cleanDecorationTiles.try_emplace(key, decorations->GetTile(cell));
        _cleanDecorationSprites.try_emplace(key, decorations->GetSprite(cell));
        _cleanDecorationMatrices.try_emplace(key, decorations->GetMatrix(cell));
        base->SetTile(cell, dirtyBase->GetTile(cell));
        // Wreckage lies where it fell, not where the flowers grew.
        decorations->SetTile(cell, dirtyDecorations->GetTile(cell));
        decorations->SetMatrix(cell, dirtyDecorations->GetMatrix(cell));
    }
}

// Has to run while the zone still shows its dirty tiles. One cell can add to each of the three
// lists, and the effects come back active but not started; RevealZone starts them.
UpgradeableFeature::EffectsInfo UpgradeableFeature::PrepareZoneReveal() {
    EffectsInfo effects;
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    if (!sanctuary) {
        return effects;
    }
    const Ref<Tilemap> base = sanctuary->BaseTilemap();
    const Ref<Tilemap> decorations = sanctuary->DecorationsTilemap();
    const Ref<Tilemap> dirtyBase = sanctuary->DirtyBaseTilemap();
    const Ref<Tilemap> dirtyDecorations = sanctuary->DirtyDecorationsTilemap();
    if (!base || !decorations || !dirtyBase || !dirtyDecorations) {
        return effects;
    }
    for (const Int2 cell : _zoneTileCoordinates) {
        const auto key = KeyOf(cell);
        // A cell that was never made dirty shows its clean ground already.
        if (!_cleanBaseTiles.contains(key)) {
            continue;
        }
        if (dirtyDecorations->HasTile(cell)) {
            if (const auto effect =
                    TakeEffect<SanctuaryRemoveDecorationEffect>(sanctuary->RemoveDecorationEffectPool())) {
                // The wreckage's own offset is read from the shown map here, before the clean
                // matrix overwrites it further down.
                effect->Setup(dirtyDecorations->GetSprite(cell),
                              dirtyDecorations->CellToWorld(cell) + Vec3(decorations->GetMatrix(cell).origin, 0));
                effects.RemoveDecorationEffects.push_back(effect);
            }
        }
        // Ground that looks the same clean and dirty gets no effect. The lookups with [] find
        // existing entries, because SetZoneToDirty fills all five maps for each cell.
        if (dirtyBase->HasTile(cell) && _cleanBaseSprites[key] != dirtyBase->GetSprite(cell)) {
            if (const auto effect =
                    TakeEffect<SanctuaryRemoveDirtyTileEffect>(sanctuary->RemoveDirtyTileEffectPool())) {
                effect->Setup(dirtyBase->GetSprite(cell), dirtyBase->CellToWorld(cell), _cleanBaseTiles[key], base,
                              cell);
                effects.RemoveDirtyTileEffects.push_back(effect);
            }
        }
        if (decorations->HasTile(cell)) {
            if (const auto effect = TakeEffect<SanctuaryAddDecorationEffect>(sanctuary->AddDecorationEffectPool())) {
                // The effect takes the cell's placement for the clean decoration that it brings.
                const Affine& clean = _cleanDecorationMatrices[key];
                decorations->SetMatrix(cell, clean);
                effect->Setup(_cleanDecorationSprites[key], decorations->CellToWorld(cell) + Vec3(clean.origin, 0),
                              _cleanDecorationTiles[key], decorations, cell);
                effects.AddDecorationEffects.push_back(effect);
            }
        }
    }
    return effects;
}

void UpgradeableFeature::RevealZone(EffectsInfo effects, Callback<> onComplete) {
    StartRoutine(CoRevealZone(std::move(effects), std::move(onComplete)));
}

// Takes both arguments by value so that they live in the coroutine's frame: the references and
// lambdas below point into the effects across each wait.
Routine UpgradeableFeature::CoRevealZone(EffectsInfo effects, Callback<> onComplete) {
    // The delays start counting only after this wait, or the first wave would run behind the
    // loading screen.
    co_await While(LoadingScreen::IsUp);

    const auto& old = effects.RemoveDecorationEffects;
    StartInTurn(old, OldDecorationsStart, StepOver(DecorationsSpread, old.size()));
    co_await While([&old] { return AnyPlaying(old); });

    const auto& ground = effects.RemoveDirtyTileEffects;
    StartInTurn(ground, GroundStart, std::min(StepOver(GroundSpread, ground.size()), GroundLongestStep));
    co_await While([&ground] { return AnyPlaying(ground); });

    const auto& added = effects.AddDecorationEffects;
    StartInTurn(added, NewDecorationsStart, StepOver(DecorationsSpread, added.size()));
    co_await While([&added] { return AnyPlaying(added); });

    // Cells that no effect reached, for want of one in a pool, are cleaned all the same.
    WriteCleanTiles();
    onComplete();
}

// Walks the stored cells rather than the zone's list, so cells that were never made dirty are left
// alone.
void UpgradeableFeature::WriteCleanTiles() const {
    const Ref<Sanctuary> sanctuary = Sanctuary::Instance();
    const Ref<Tilemap> base = sanctuary ? sanctuary->BaseTilemap() : nullptr;
    const Ref<Tilemap> decorations = sanctuary ? sanctuary->DecorationsTilemap() : nullptr;
    for (const auto& [key, tile] : _cleanBaseTiles) {
        const Int2 cell(key.first, key.second);
        if (base && base->GetTile(cell) != tile) {
            base->SetTile(cell, tile);
        }
    }
    for (const auto& [key, tile] : _cleanDecorationTiles) {
        const Int2 cell(key.first, key.second);
        if (decorations && decorations->GetTile(cell) != tile) {
            decorations->SetTile(cell, tile);
        }
        // The placement is restored even where the tile already matched, since a clean and a dirty
        // look may share a tile but not a matrix.
        if (decorations && tile) {
            decorations->SetMatrix(cell, _cleanDecorationMatrices.at(key));
        }
    }
}

// With three options, -1 and 3 both take the early return: _option keeps its value and the look
// shown before is not shrunk.
void UpgradeableFeature::SetOption(int option) {
    if (option < 0 || option >= static_cast<int>(_options.size())) {
        if (_destroyedRoot) {
            _destroyedRoot->SetActive(true);
        }
        return;
    }
    if (_destroyedRoot) {
        _destroyedRoot->SetActive(false);
    }
    // On the first valid call previous is -1 and nothing shrinks. When the same option is set
    // again, both calls act on one look, so the grow has to come last.
    const int previous = std::exchange(_option, option);
    if (previous >= 0) {
        ShrinkOption(previous);
    }
    GrowOption(option);
}

void UpgradeableFeature::ShrinkOption(int option) {
    if (_shouldScaleOnChange && option < static_cast<int>(_optionTweeners.size())) {
        // The delay is reset because the same tweener may still carry the one that GrowOption gave
        // it.
        _optionTweeners[option].Retarget(Vec2(0)).SetEase(Ease::InBack).SetDelay(0).Restart();
    } else {
        _options[option]->SetLocalScale(0);
    }
}

void UpgradeableFeature::GrowOption(int option) {
    if (_shouldScaleOnChange && option < static_cast<int>(_optionTweeners.size())) {
        // With a shrink of 0.4 seconds and a delay of 0.3, the new look starts to grow while the
        // old one has 0.1 seconds left, and is full after 0.7.
        _optionTweeners[option].Retarget(FullScale(option)).SetEase(Ease::OutBack).SetDelay(OptionGrowDelay).Restart();
    } else {
        _options[option]->SetLocalScale(FullScale(option));
    }
}

Vec2 UpgradeableFeature::FullScale(int option) const {
    return option < static_cast<int>(_optionScales.size()) ? _optionScales[option] : Vec2(1);
}

void UpgradeableFeature::GatherIdleSpots(std::vector<Ref<Object>>& spots) const {
    if (_option < 0 || !_idleSpotsRoot) {
        return;
    }
    for (const Ref<Object>& spot : _idleSpotsRoot->Children()) {
        spots.push_back(spot);
    }
}

Vec2 UpgradeableFeature::FocalPoint() const {
    return Vec2(_focalPoint ? _focalPoint->Position() : GetObject().Position());
}

bool UpgradeableFeature::HandlePointerClick(const PointerEvent& /*event*/) {
    if (FeatureSelectedEvent.HasSubscribers()) {
        FeatureSelectedEvent.Raise(*this);
    }
    return true;
}

void UpgradeableFeature::OnDestroy() {
    // Stops the tweens, so that none goes on scaling a look after its feature is gone.
    for (const Tween& tween : _optionTweeners) {
        tween.Kill();
    }
}
