/*
 * Turns a boost's badge on when the round has that boost, then triggers its entrance after a wait.
 * All badges share one count of those still waiting, and a badge's place in that count sets its
 * delay. Each badge that joins the count must leave it once, either when it comes in or when it is
 * destroyed.
 */
#include "game/restaurant/hud/ActiveBoostDisplay.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

REGISTER_COMPONENT(ActiveBoostDisplay);

void ActiveBoostDisplay::Describe(Schema<ActiveBoostDisplay>& schema) {
    schema.Field("boostType", &ActiveBoostDisplay::_boostType);
    schema.Required("animator", &ActiveBoostDisplay::_animator);
    schema.Handler("Evaluate", &ActiveBoostDisplay::Evaluate);
}

void ActiveBoostDisplay::OnStart() {
    RestaurantEvents::ActivatedBoostEvent.Subscribe(this, [this](BoostType) { UpdateAppearance(0); });
}

void ActiveBoostDisplay::UpdateAppearance(float baseWait) {
    if (_isEnabled) {
        return;
    }
    const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance();
    _isEnabled = round && round->IsBoostEnabled(_boostType);
    GetObject().SetActive(_isEnabled);
    if (_isEnabled) {
        ++*_numShowing;
        _isWaiting = true;
        // The count already includes this badge: with a base wait of 0.5, the first waits 1.75
        // seconds and a second 3.
        StartRoutine(CoShow(float(*_numShowing) * ShowInterval + baseWait));
    }
}

Routine ActiveBoostDisplay::CoShow(float wait) {
    co_await Seconds(wait);
    _animator->SetTrigger("Show");
    --*_numShowing;
    _isWaiting = false;
}

// A badge that goes before its turn, with its level, must not hold back the badges of the next.
void ActiveBoostDisplay::OnDestroy() {
    if (std::exchange(_isWaiting, false)) {
        --*_numShowing;
    }
}
