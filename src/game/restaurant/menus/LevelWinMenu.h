#pragma once

#include "game/restaurant/level/Restaurant.h"

/// The menu of a won level. It does not open yet.
class LevelWinMenu {
public:
    static void Show(Ref<Restaurant> /*restaurant*/, Callback<bool> /*adCallback*/) {}
};
