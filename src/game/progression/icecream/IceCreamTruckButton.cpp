/*
 * Chooses the lock or the truck icon once, at the start, and then counts down to the next
 * delivery. OnStart turns the time left into a moment on the device's clock, and OnUpdate compares
 * that clock with it until the text is hidden.
 */
#include "game/progression/icecream/IceCreamTruckButton.h"

#include "engine/core/Log.h"
#include "engine/platform/DeviceClock.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/save/Profile.h"
#include "game/foundation/time/TimeManager.h"
#include "game/progression/icecream/IceCreamUI.h"

#include <fmt/format.h>

REGISTER_COMPONENT(IceCreamTruckButton);

using PlayerData::Profile;

void IceCreamTruckButton::Describe(Schema<IceCreamTruckButton>& schema) {
    schema.Required("icon", &IceCreamTruckButton::_icon);
    schema.Required("lockedIcon", &IceCreamTruckButton::_lockedIcon);
    schema.Required("truckIcon", &IceCreamTruckButton::_truckIcon);
    schema.Required("timerText", &IceCreamTruckButton::_timerText);
}

// Fractions of a second are cut off and hours are not padded: 3725.9 seconds gives "1:02:05". A
// negative time gives "0:00:00".
std::string IceCreamTruckButton::FormatRemaining(TimeSpan remaining) {
    const auto seconds = static_cast<long long>(std::max(remaining.TotalSeconds(), 0.0));
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void IceCreamTruckButton::OnStart() {
    if (!IceCreamUI::Config()) {
        Log::Warning("Didn't find config");
        return;
    }
    const bool unlocked = IceCreamUI::IsFeatureUnlocked();
    _icon->SetSprite(unlocked ? _truckIcon : _lockedIcon);
    const bool counting = unlocked && !Profile::Instance()->IsIceCreamTruckReady();
    _timerText->GetObject().SetActive(counting);
    if (counting) {
        // Adding the time left, rather than copying the due time, keeps the count right when the
        // device's clock differs from TimeManager's.
        _localRefreshTime =
            DeviceClock::UtcNow() + TimeManager::Instance()->GetTimeUntil(Profile::Instance()->NextIceCreamTruck());
    }
}

void IceCreamTruckButton::OnUpdate() {
    // Covers the locked and ready cases, where OnStart hid the text, and also ends the work once
    // the count has run out.
    if (!_timerText->GetObject().IsActiveInTree()) {
        return;
    }
    const DateTime now = DeviceClock::UtcNow();
    if (now >= _localRefreshTime) {
        _timerText->GetObject().SetActive(false);
    } else {
        _timerText->SetText(FormatRemaining(_localRefreshTime - now));
    }
}
