/*
 * Chooses the templates that the map's buttons come from. OnStart copies the seasonal event's
 * definition out of the configuration, then either ends an event whose time is over or looks up
 * its skin by name. Pick later answers with the skin's template during a seasonal round and with
 * the plain one otherwise.
 */
#include "game/worldmap/PlannerAssetRepo.h"

#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/time/TimeManager.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

#include <algorithm>

REGISTER_COMPONENT(PlannerAssetRepo);

namespace {

bool IsSeasonalRound() {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    return round && round->IsSeasonalEvent;
}

} // namespace

void PlannerAssetRepo::Describe(Schema<PlannerAssetRepo>& schema) {
    schema.Required("themeButton", &PlannerAssetRepo::_themeButton);
    schema.Required("levelButton", &PlannerAssetRepo::_levelButton);
    schema.Required("bonusLevelButton", &PlannerAssetRepo::_bonusLevelButton);
    schema.Required("crateButton", &PlannerAssetRepo::_crateButton);
    schema.Required("houseButton", &PlannerAssetRepo::_houseButton);
    schema.Field("page", &PlannerAssetRepo::_page);
    schema.Field("envelope", &PlannerAssetRepo::_envelope);
    schema.Field("coinReward", &PlannerAssetRepo::_coinReward);
    schema.Field("weeklyFlyUpItem", &PlannerAssetRepo::_weeklyFlyUpItem);
    schema.Field("seasonalEvents", &PlannerAssetRepo::_seasonalEvents);
}

void PlannerAssetRepo::OnStart() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const GameConfig::SeasonalEventDefinition* definition = config ? config->GetSeasonalEventDefinition() : nullptr;
    if (definition) {
        _eventDefinition = *definition;
        const Ref<TimeManager> time = TimeManager::IsNotNull() ? TimeManager::Instance() : nullptr;
        // A seasonal round in play puts off the ending, so its skin stays even past End; without a
        // time manager the event counts as running too.
        if (!IsSeasonalRound() && time && time->IsPast(definition->End)) {
            EndSeasonalEvent();
        } else {
            const auto skin = std::ranges::find_if(_seasonalEvents, [definition](const Ref<SeasonalEvent>& event) {
                return event && event->Name == definition->ConfigName;
            });
            // No skin of that name leaves null, and Pick then falls back to the plain templates.
            _activeEvent = skin == _seasonalEvents.end() ? nullptr : skin->Get();
        }
    }
    // Set on every path, even with no configuration or event.
    _initialized = true;
}

void PlannerAssetRepo::EndSeasonalEvent() {
    if (const Ref<PlayerData::Profile> player = PlayerData::Profile::Instance(); player && _eventDefinition) {
        player->SetSeasonalEventComplete(_eventDefinition->EventId);
    }
    _activeEvent = nullptr;
}

const Template& PlannerAssetRepo::Pick(Template PlannerAssetRepo::* fallback,
                                       Template SeasonalEvent::* override) const {
    // All three must hold: a skin that has no CrateButton template still gets the plain
    // _crateButton during a seasonal round.
    if (IsSeasonalRound() && _activeEvent && _activeEvent->*override) {
        return _activeEvent->*override;
    }
    return this->*fallback;
}
