#pragma once

#include "engine/scene/Component.h"
#include "game/restaurant/level/RestaurantInit.h"
#include "game/restaurant/level/TimeSource.h"

/// The base of kits and machines. The `Restaurant` calls those that are active when its scene loads, in the order of
/// the scene, and no others.
class RestaurantObject : public Component {
public:
    /// As the scene starts, before the level is known. An override calls this first.
    virtual void PreInit(TimeSource& timeSource) { _timeSource = timeSource; }
    /// When the level is set up.
    virtual void Init(RestaurantInit& /*init*/) {}
    /// When the scene goes.
    virtual void Terminate() {}

    Ref<TimeSource> GetTimeSource() const { return _timeSource; }

private:
    Ref<TimeSource> _timeSource;
};
