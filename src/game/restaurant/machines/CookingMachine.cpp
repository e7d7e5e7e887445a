/*
 * Holds the cook and overcook times that slots read, and sets either to 0 when its boost is in the
 * round. The times come from the level's config first, then boosts are applied, and applied again
 * whenever one is activated.
 */
#include "game/restaurant/machines/CookingMachine.h"

#include "engine/scene/Schema.h"
#include "game/restaurant/level/Restaurant.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

void CookingMachine::Describe(Schema<CookingMachine>& schema) {
    schema.Inherit<Machine>();
    schema.Field("autoMoveFoodToTargetMachine", &CookingMachine::_autoMoveFoodToTargetMachine);
    schema.Field("fillAllTargetMachineSlots", &CookingMachine::_fillAllTargetMachineSlots);
    schema.Field("processingSound", &CookingMachine::_processingSound);
    schema.Field("completeSound", &CookingMachine::_completeSound);
    schema.Field("burntSound", &CookingMachine::_burntSound);
}

void CookingMachine::Init(RestaurantInit& init) {
    Machine::Init(init);
    Restaurant::Events::ActivatedBoostEvent.Subscribe(this, &CookingMachine::HandleActivatedBoostEvent);
}

void CookingMachine::Terminate() {
    Machine::Terminate();
    Restaurant::Events::ActivatedBoostEvent.Unsubscribe(this);
}

void CookingMachine::OnPreSlotInit(RestaurantInit&) {
    _cookTime = LevelConfig().Time;
    _overcookTime = BaseOvercookTime();
    ApplyBoosts();
}

// The argument is ignored and the round is asked instead, so a boost must be in the round before
// the event is raised.
void CookingMachine::HandleActivatedBoostEvent(BoostType) {
    ApplyBoosts();
}

// Only ever sets times to 0, so repeating it does no harm. The configured times come back only
// through OnPreSlotInit.
void CookingMachine::ApplyBoosts() {
    if (IsBoostEnabled(BoostType::InstaCook)) {
        _cookTime = 0;
    }
    if (IsBoostEnabled(BoostType::BurnProofer)) {
        _overcookTime = 0;
    }
}

bool CookingMachine::IsBoostEnabled(BoostType boost) {
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    return round && round->IsBoostEnabled(boost);
}
