/*
 * Gates the way into the next level on the profile, the configuration and the player's lives.
 * OnStart sets up the label and throbber and subscribes to two sanctuary events, both of which
 * lead to StartThrobbing. A press goes through ButtonSelected, where a pending reminder takes
 * precedence, and on to StartCurrentLevel. That method is static and fetches the profile and
 * configuration itself, so it can be called without a button.
 */
#include "game/sanctuary/SanctuaryPlayButton.h"

#include "engine/scene/Schema.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/frontend/effects/ThrobberEffect.h"
#include "game/progression/tasks/TaskReminderManager.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "game/sanctuary/SanctuaryEvents.h"

using PlayerData::Profile;

REGISTER_COMPONENT(SanctuaryPlayButton);

void SanctuaryPlayButton::Describe(Schema<SanctuaryPlayButton>& schema) {
    schema.Required("levelNumText", &SanctuaryPlayButton::_levelNumText);
    schema.Required("throbberEffect", &SanctuaryPlayButton::_throbberEffect);
    schema.Handler("ButtonSelected", &SanctuaryPlayButton::ButtonSelected);
}

void SanctuaryPlayButton::OnStart() {
    const Ref<Profile> profile = Profile::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    // LevelIndex counts from 0: with 50 levels, 0 to 49 can be played, and 50 hides the button.
    // Returning here also leaves the events without a subscription.
    if (!profile || !config || profile->LevelIndex() >= config->GetNumLevels()) {
        GetObject().SetActive(false);
        return;
    }
    GetObject().SetActive(true);
    _throbberEffect->SetEnabled(false);
    // Players count from 1, so index 0 reads as level 1.
    _levelNumText->SetText(std::to_string(profile->LevelIndex() + 1));
    SanctuaryEvents::FirstUpgradeEvent.Subscribe(this, &SanctuaryPlayButton::StartThrobbing);
    SanctuaryEvents::FirstPetSavedEvent.Subscribe(this, &SanctuaryPlayButton::StartThrobbing);
}

void SanctuaryPlayButton::StartThrobbing() {
    _throbberEffect->SetEnabled(true);
}

void SanctuaryPlayButton::ButtonSelected() {
    const Ref<TaskReminderManager> reminder = TaskReminderManager::Instance();
    if (reminder && reminder->RemindMode() != TaskReminderManager::RemindModeType::None) {
        reminder->Show();
        return;
    }
    StartCurrentLevel();
}

void SanctuaryPlayButton::StartCurrentLevel() {
    const Ref<Profile> player = Profile::Instance();
    const GameConfig::Config* config = ConfigPlugin::Current();
    // Repeats the test of OnStart, because a static call may come when no button has checked it.
    if (!player || !config || player->LevelIndex() >= config->GetNumLevels()) {
        return;
    }
    Profile& profile = *player;
    if (!profile.AllowedToPlay()) {
        SoundPicker::PlaySound(Sounds::GenericNegativeSound);
        GetMoreLivesPopUp::Show();
        return;
    }
    // The round is recorded before the state switch begins, so that the restaurant can find its
    // level.
    RestaurantRoundInfo::Instance()->SetRoundInfo(profile.LevelIndex(), RestaurantRoundInfo::PlayState::Normal);
    SanctuaryEvents::PlayButton();
    GameState::GameStateManager::Instance()->SwitchStateTo<RestaurantState>(LoadingModeType::Normal);
}
