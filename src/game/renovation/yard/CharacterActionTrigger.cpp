/*
 * Keeps the data of an action that a yard cell offers and decides whether a character may take it
 * now. IsAvailable tests the renovation, then the prop, then the use by another character, and the
 * first test that fails refuses. InUse is set from outside and is not among the described fields,
 * so the answer can change from one call to the next.
 */
#include "game/renovation/yard/CharacterActionTrigger.h"

#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "game/renovation/UpgradeableFeature.h"
#include "game/renovation/props/Prop.h"
#include "game/renovation/yard/PathNode.h"

void CharacterActionTrigger::Describe(Schema<CharacterActionTrigger>& schema) {
    schema.Field("action", &CharacterActionTrigger::_action);
    schema.Field("explicitDirection", &CharacterActionTrigger::_explicitDirection);
    schema.Field("direction", &CharacterActionTrigger::_direction);
    schema.Field("dropOnly", &CharacterActionTrigger::_dropOnly);
    schema.Field("requiredRenovation", &CharacterActionTrigger::_requiredRenovation);
    schema.Field("requiredRenovationNum", &CharacterActionTrigger::_requiredRenovationNum);
    schema.Field("andBase", &CharacterActionTrigger::_andBase);
    schema.Field("requiredAction", &CharacterActionTrigger::_requiredAction);
    schema.Field("requireProp", &CharacterActionTrigger::_requireProp);
    schema.Field("actionProp", &CharacterActionTrigger::_actionProp);
    schema.Field("actionDestination", &CharacterActionTrigger::_actionDestination);
    schema.Field("singleUser", &CharacterActionTrigger::_singleUser);
    schema.Field("customDuration", &CharacterActionTrigger::_customDuration);
    schema.Field("duration", &CharacterActionTrigger::_duration);
    schema.Field("variance", &CharacterActionTrigger::_variance);
}

bool CharacterActionTrigger::IsAvailable() const {
    if (_requiredRenovation) {
        const int shown = _requiredRenovation->Option();
        // The number counts from 1: 2 needs Option() to be 1, while 0 or less takes any option
        // from 0 up but not -1. _andBase lets -1 pass too, but only beside a particular option.
        const bool renovated =
            _requiredRenovationNum <= 0 ? shown >= 0 : shown == _requiredRenovationNum - 1 || (_andBase && shown == -1);
        if (!renovated) {
            return false;
        }
    }
    if (_requireProp && !(_actionProp && _actionProp->ActionReady())) {
        return false;
    }
    return !(_singleUser && InUse);
}

float CharacterActionTrigger::GetDuration() const {
    return _duration + Random::Shared().Range(0.0f, _variance);
}

void CharacterActionTrigger::SetProp(Ref<Prop> prop) {
    // Set together with the prop, so a null prop makes the action unavailable.
    _requireProp = true;
    _actionProp = prop;
}
