/*
 * Chooses the film from the round's house number, marks the cutscene state as playing while the
 * film runs, and switches back to the sanctuary on leaving. The intro is left to a routine that
 * waits for a sanctuary to exist. The round still names the house before the new habitat, so film
 * and intro both belong to the house after it.
 */
#include "game/sanctuary/unlock/HabitatIntroCutscenePlayer.h"

#include "engine/scene/Schema.h"
#include "engine/video/VideoPlayer.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/HabitatIntroCutsceneState.h"
#include "game/foundation/states/SanctuaryState.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/sanctuary/Sanctuary.h"
#include "providers/settings/Settings.h"

REGISTER_COMPONENT(HabitatIntroCutscenePlayer);

namespace {

/// The films are numbered from the first habitat that has one, the second.
constexpr int FirstFilmNumber = 2;

Ref<HabitatIntroCutsceneState> VideoState() {
    const Ref<GameState::GameStateManager> states = GameState::GameStateManager::Instance();
    return states ? states->GetGameState<HabitatIntroCutsceneState>() : nullptr;
}

int RoundHouseNumber() {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    return round ? round->HouseNumber : 0;
}

} // namespace

void HabitatIntroCutscenePlayer::Describe(Schema<HabitatIntroCutscenePlayer>& schema) {
    schema.Inherit<SkippableVideoPlayer>();
}

// House 0 gives 0 + 2, so Habitat2Intro.mp4, and house 3 gives Habitat5Intro.mp4.
std::string HabitatIntroCutscenePlayer::VideoAddress(int houseNum) {
    return fmt::format("{}pawvale/_cutscenes/Habitat{}Intro.mp4", Settings::Current().contentEndpoint,
                       houseNum + FirstFilmNumber);
}

void HabitatIntroCutscenePlayer::OnStartVideo() {
    if (const Ref<HabitatIntroCutsceneState> state = VideoState()) {
        state->IsVideoPlaying = true;
    }
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (const GameConfig::House* house = config ? config->GetHouse(RoundHouseNumber()) : nullptr) {
        Video()->SetSource(VideoAddress(house->HouseNum));
    }
}

void HabitatIntroCutscenePlayer::OnExitVideoPlayer() {
    GameState::GameStateManager& states = *GameState::GameStateManager::Instance();
    states.SwitchStateTo<SanctuaryState>(GameState::AbstractGameState::LoadingModeType::Normal);
    if (const Ref<HabitatIntroCutsceneState> state = VideoState()) {
        state->IsVideoPlaying = false;
    }
    // The number is read here and handed over by value, so a later change of the round does not
    // alter which intro is shown.
    Routines::Start(states, CoShowHabitatIntro(RoundHouseNumber()));
}

Routine HabitatIntroCutscenePlayer::CoShowHabitatIntro(int houseNumber) {
    co_await Until([] { return bool(Sanctuary::Instance()); });
    // Looked up after the wait, so that no pointer into the configuration is held across it. If no
    // house has the next number, the routine ends without an intro.
    const GameConfig::Config* config = ConfigPlugin::Current();
    if (const GameConfig::House* next = config ? config->GetHouse(houseNumber + 1) : nullptr) {
        Sanctuary::Instance()->ShowHabitatIntro(*next);
    }
}
