#include "game/frontend/tutorial/TutorialSystem.h"

#include "engine/scene/Schema.h"
#include "game/restaurant/level/RestaurantEvents.h"

REGISTER_COMPONENT(TutorialSystem);

void TutorialSystem::OnStart() {
    RestaurantEvents::RestaurantLevelStartedEvent.Subscribe(this, [](RestaurantInit& init) { init.NewGoal = false; });
}
