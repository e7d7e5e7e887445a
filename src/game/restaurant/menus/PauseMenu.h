#pragma once

#include "game/foundation/menus/Menu.h"

class RestaurantUI;
class TimeSource;

/// The pause menu. It does not open yet.
class PauseMenu final : public Menu<PauseMenu> {
public:
    static void Show(Ref<TimeSource> /*timeSource*/, int /*timeLeft*/, Ref<RestaurantUI> /*restaurantUI*/) {}

    void SelectBackToMapButton() {}
    void OnBackPressed() override {}
};
