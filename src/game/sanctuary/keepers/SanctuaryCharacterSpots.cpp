/*
 * Moves spots and props between the keeper and the pools of its habitat. An idle spot is stored
 * with the habitat it came from and a prop knows its own, so both find their way back after the
 * keeper moves. Fountain and hammer spots go to the current habitat, so they must be returned
 * before it changes.
 */
#include "engine/core/Random.h"
#include "game/renovation/props/Prop.h"
#include "game/sanctuary/Habitat.h"
#include "game/sanctuary/keepers/SanctuaryCharacter.h"

// The keeper's claims on its habitat's pools. Each claim replaces what the keeper held of that kind without giving it
// back: the states return a spot before they claim another.

void SanctuaryCharacter::ClaimNewIdleSpot() {
    const Ref<Object> spot = _currentHabitat ? _currentHabitat->ClaimCharacterIdleSpot() : nullptr;
    // The record is set even when no spot was found, so test its `Location` and not just the
    // optional.
    _idleSpotInfo = IdleSpot{spot, _currentHabitat};
}

Ref<Object> SanctuaryCharacter::ClaimClosestIdleSpot() {
    const Ref<Object> spot = _currentHabitat ? _currentHabitat->ClaimClosestCharacterIdleSpot(GetObject()) : nullptr;
    _idleSpotInfo = IdleSpot{spot, _currentHabitat};
    return spot;
}

void SanctuaryCharacter::ReturnIdleSpot() {
    // The keeper's own object only marks where a walk starts; it is never a spot of the pool.
    if (_idleSpotInfo && _idleSpotInfo->Habitat && _idleSpotInfo->Location &&
        _idleSpotInfo->Location != Ref<Object>(GetObject())) {
        // Uses the habitat stored with the spot, which may differ from the current one by now.
        _idleSpotInfo->Habitat->ReturnCharacterIdleSpot(_idleSpotInfo->Location);
    }
}

void SanctuaryCharacter::ClaimFountainSpot() {
    _fountainSpot = _currentHabitat ? _currentHabitat->ClaimFountainSpot() : nullptr;
}

void SanctuaryCharacter::ReturnFountainSpot() {
    if (_fountainSpot && _currentHabitat) {
        _currentHabitat->ReturnFountainSpot(_fountainSpot);
    }
    // Cleared in any case, so a second return does nothing.
    _fountainSpot = nullptr;
}

void SanctuaryCharacter::ClaimHammerSpot() {
    _hammerSpot = _currentHabitat ? _currentHabitat->ClaimHammerSpot() : nullptr;
}

void SanctuaryCharacter::ReturnHammerSpot() {
    if (_hammerSpot && _currentHabitat) {
        _currentHabitat->ReturnHammerSpot(_hammerSpot);
    }
    _hammerSpot = nullptr;
}

void SanctuaryCharacter::ClaimNewPropSpot() {
    _propSpot = _currentHabitat ? _currentHabitat->ClaimPropSpotWithProp() : std::nullopt;
}

void SanctuaryCharacter::ReleasePropSpot() {
    if (_propSpot && _propSpot->Prop) {
        if (const Ref<::Habitat> habitat = _propSpot->Prop->Habitat()) {
            habitat->ReturnClaimedProp(*_propSpot->Prop);
        }
    }
    // The claim ends even if the prop or its habitat is gone.
    _propSpot.reset();
}

void SanctuaryCharacter::ClaimChopperLandingSpot() {
    // Landing places are picked by index in `ChopperSpot` and not taken from a pool, so the idle
    // spot is all there is to settle.
    ReturnIdleSpot();
}

Ref<Object> SanctuaryCharacter::ChopperSpot() const {
    if (!_currentHabitat) {
        return nullptr;
    }
    const std::vector<Ref<Object>>& spots = _currentHabitat->ChopperLandingSpotCharacters();
    // With two places, index 1 gives the second, while 2 or -1 gives none.
    return _chopperSpotIndex >= 0 && _chopperSpotIndex < int(spots.size()) ? spots[_chopperSpotIndex] : nullptr;
}

void SanctuaryCharacter::ReturnSpotOfWalk(State walk) {
    switch (walk) {
    case State::GoToIdleSpot: ReturnIdleSpot(); break;
    case State::GoToFountainSpot: ReturnFountainSpot(); break;
    case State::GoToHammerSpot: ReturnHammerSpot(); break;
    // Other states give nothing back here.
    default: break;
    }
}
