#pragma once

#include "game/restaurant/level/Restaurant.h"

/// The offer to continue a failed level. It does not open yet.
class LevelFailReasonMenu {
public:
    static void Show(Ref<Restaurant> /*restaurant*/, LevelFailType /*failType*/) {}
};
