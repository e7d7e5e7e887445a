/*
 * Decides on creation whether a sanctuary of the map is open, fills in its title and progress, and
 * picks how it appears: set to available at once, or revealed from OnStart. The schema's handlers
 * lead in from outside, one to start the particles and one to fly to the sanctuary. The sanctuary
 * state is held in a static, so the first zone that finds it spares the later ones the lookup.
 */
#include "game/sanctuary/selector/SanctuarySelectorZone.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/foundation/loading/LoadingScreen.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_COMPONENT(SanctuarySelectorZone);

void SanctuarySelectorZone::Describe(Schema<SanctuarySelectorZone>& schema) {
    schema.Required("sanctuaryNum", &SanctuarySelectorZone::_sanctuaryNum);
    schema.Required("worldsText", &SanctuarySelectorZone::_worldsText);
    schema.Required("progressMeter", &SanctuarySelectorZone::_progressMeter);
    schema.Field("worldsString", &SanctuarySelectorZone::_worldsString);
    schema.Required("revealParticles", &SanctuarySelectorZone::_revealParticles);
    schema.Required("revealAnimation", &SanctuarySelectorZone::_revealAnimation);
    schema.Field("zoneSprite", &SanctuarySelectorZone::_zoneSprite);
    schema.Field("zoneUI", &SanctuarySelectorZone::_zoneUI);
    schema.Handler("SanctuarySelected", &SanctuarySelectorZone::SanctuarySelected);
    schema.Handler("AnimationEvent_RevealParticles", &SanctuarySelectorZone::AnimationEvent_RevealParticles);
}

void SanctuarySelectorZone::OnCreate() {
    if (!_sanctuaryState) {
        _sanctuaryState = GameState::GameStateManager::Instance()->GetGameState<SanctuaryState>();
    }
    // Zones count from zero: with 3 unlocked sanctuaries, zones 0, 1 and 2 pass, while zone 3
    // stays unavailable and its title and meter are left alone.
    if (!_sanctuaryState || _sanctuaryNum >= _sanctuaryState->GetNumUnlockedSanctuaries()) {
        return;
    }
    _state = ZoneState::Available;
    _worldsText->SetText(Utils::Localize("SanctuaryChunk", {_worldsString}));

    const SanctuaryStateEntry* entry = _sanctuaryState->GetSanctuaryEntry(_sanctuaryNum);
    const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance();
    // Without an entry or a save there is no progress to show, and the zone is revealed as if no
    // level had opened.
    if (!entry || !player) {
        _reveal = true;
        return;
    }
    float percent = 0;
    bool anyLevelUnlocked = false;
    // A habitat that the save does not hold adds nothing but still counts in the divisor: of two
    // habitats, one giving 0.5 and one absent, the meter gets 0.25.
    for (const std::string& habitat : entry->HabitatsInSanctuary) {
        if (const PlayerData::HouseData* house = player->GetHouse(habitat)) {
            percent += house->GetPercentComplete();
            anyLevelUnlocked = anyLevelUnlocked || house->GetLastLevelUnlocked() > 0;
        }
    }
    // An entry always names a habitat: the sanctuary state refuses one without.
    _progressMeter->SetFillAmount(percent / static_cast<float>(entry->HabitatsInSanctuary.size()));
    if (anyLevelUnlocked) {
        _revealAnimation->SetBool("Available", true);
        return;
    }
    _reveal = true;
}

void SanctuarySelectorZone::OnStart() {
    if (_reveal) {
        StartRoutine(CoReveal());
    }
}

Routine SanctuarySelectorZone::CoReveal() {
    // Triggered any sooner, the reveal would play behind the loading screen.
    co_await While(LoadingScreen::IsUp);
    _revealAnimation->SetTrigger("Reveal");
}

void SanctuarySelectorZone::AnimationEvent_RevealParticles() {
    // The effect's child systems play with it.
    _revealParticles->Play();
}

void SanctuarySelectorZone::SanctuarySelected() {
    if (!_sanctuaryState) {
        return;
    }
    const std::string house = _sanctuaryState->GetDefaultHouseForSanctuary(_sanctuaryNum);
    if (house.empty()) {
        return;
    }
    RestaurantRoundInfo::Instance()->CurrentHouse = house;
    GameState::GameStateManager::Instance()->SwitchStateTo<SanctuaryState>(
        GameState::AbstractGameState::LoadingModeType::Helicopter);
}
