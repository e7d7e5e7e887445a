/*
 * Draws a kitchen's button from its saved record and decides what a tap does. SetButton stores the
 * record and draws everything; later, Unlock renews the look and GiveLetter only the progress
 * text. The look and the tap both go by IsAvailable, which reads the record afresh each time.
 */
#include "game/worldmap/ThemeButton.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/narration/NarrativeManager.h"
#include "game/foundation/widgets/Wiggle.h"
#include "game/frontend/popups/LockedThemePopUp.h"

#include <fmt/format.h>

#include <algorithm>

REGISTER_COMPONENT(ThemeButton);

using RestaurantState = PlayerData::RestaurantData::RestaurantState;

void ThemeIconList::Describe(Schema<ThemeIconList>& schema) {
    schema.Field("icons", &ThemeIconList::Icons);
}

void ThemeButton::Describe(Schema<ThemeButton>& schema) {
    schema.Inherit<PolaroidButton>();
    schema.Field("progressText", &ThemeButton::_progressText);
    // Customize uses this image unchecked, while the other widgets are tested first and may be
    // absent.
    schema.Required("themeImage", &ThemeButton::_themeImage);
    schema.Field("upgradeButton", &ThemeButton::_upgradeButton);
    schema.Field("bannerImage", &ThemeButton::_bannerImage);
    schema.Field("wiggle", &ThemeButton::_wiggle);
    schema.Field("themeSprite", &ThemeButton::_themeSprite);
}

// The record is the task system's to open: a kitchen at the house's first level is shown open only once its record
// says so, or the next save would open kitchens that tasks are meant to sell.
void ThemeButton::SetButton(PlayerData::RestaurantData& data, int location, int restaurantNumber) {
    // Kept as a pointer, so a later change of State shows at the next Customize or tap; the record
    // has to outlive the button's use of it.
    _data = &data;
    _location = location;
    _restaurantNumber = restaurantNumber;
    ShowProgress();
    Customize();
}

bool ThemeButton::IsAvailable() const {
    return _data && _data->State == RestaurantState::Available;
}

void ThemeButton::ShowProgress() {
    if (_progressText) {
        _progressText->SetText(fmt::format("{0}/{1}", std::min(_location, 0), _location));
    }
}

void ThemeButton::Customize() {
    const bool available = IsAvailable();
    // Passes over absent parts. Once available, the kitchen loses its envelope, banner, caption
    // and progress, and gains the upgrade button and the wiggle.
    const auto showWhileClosed = [available](Object* object) {
        if (object) {
            object->SetActive(!available);
        }
    };
    showWhileClosed(_envelope.Get());
    showWhileClosed(_bannerImage.Get());
    showWhileClosed(_label ? &_label->GetObject() : nullptr);
    showWhileClosed(_progressText ? &_progressText->GetObject() : nullptr);
    if (_upgradeButton) {
        _upgradeButton->SetActive(available);
    }
    if (_wiggle) {
        _wiggle->SetEnabled(available);
    }
    _themeImage->SetSprite(_themeSprite);
}

void ThemeButton::GiveLetter() {
    Log::Info("Got Letter {0} ", _location);
    ShowProgress();
}

void ThemeButton::HandleButton() {
    const Ref<NarrativeManager> narration = NarrativeManager::Instance();
    // A tap during a narration is dropped, not kept for later; an open kitchen has no locked
    // pop-up to show.
    if ((narration && narration->InProgress()) || IsAvailable()) {
        return;
    }
    LockedThemePopUp::Show(*this);
}
