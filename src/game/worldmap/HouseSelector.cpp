/*
 * Centres a strip of house buttons on one house by moving the content under its viewport, and
 * marks the selected house with a pulsing scale. The buttons are gathered anew from the content's
 * children on each call, so an index follows child order and not house numbers. ScrollToIndex both
 * scrolls and selects, while the arrow handlers only scroll and leave the selection as it was.
 */
#include "game/worldmap/HouseSelector.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"

#include <algorithm>

REGISTER_COMPONENT(HouseSelectorButton);
REGISTER_COMPONENT(HouseSelector);

namespace {

constexpr float BreathScale = 0.9f;
constexpr float BreathSeconds = 1;

} // namespace

void HouseSelectorButton::Describe(Schema<HouseSelectorButton>& schema) {
    schema.Required("houseNumber", &HouseSelectorButton::_houseNumber);
    schema.Field("houseIcon", &HouseSelectorButton::_houseIcon);
    schema.Field("lockIcon", &HouseSelectorButton::_lockIcon);
    schema.Field("comingSoon", &HouseSelectorButton::_comingSoon);
    schema.Field("button", &HouseSelectorButton::_button);
}

void HouseSelectorButton::Select() {
    _isSelected = true;
    // Selecting the same button twice must not leave two endless tweens on one scale.
    _breath.Kill();
    _breath = Tween::Scale(GetObject(), BreathScale, BreathSeconds)
                  .SetEase(Ease::Linear)
                  .SetLoops(Tween::Forever, LoopMode::YoYo);
}

void HouseSelectorButton::Deselect() {
    _isSelected = false;
    _breath.Kill();
    // The tween can be killed in mid-breath, at any scale between 0.9 and 1, so the full size is
    // put back by hand.
    GetObject().SetLocalScale(1);
}

void HouseSelectorButton::SetLocked(bool locked) {
    if (_lockIcon) {
        _lockIcon->SetActive(locked);
    }
    if (_button) {
        _button->SetInteractable(!locked);
    }
}

// Reverses what SetLocked(true) did to the lock and the button, so it belongs after that call.
// Without a coming-soon object it changes nothing, and the house keeps its locked or open look.
void HouseSelectorButton::ComingSoon() {
    if (!_comingSoon) {
        return;
    }
    _comingSoon->SetActive(true);
    if (_lockIcon) {
        _lockIcon->SetActive(false);
    }
    if (_houseIcon) {
        _houseIcon->SetColor(Color::White());
    }
    if (_button) {
        _button->SetInteractable(true);
    }
}

void HouseSelector::Describe(Schema<HouseSelector>& schema) {
    schema.Required("viewport", &HouseSelector::_viewport);
    schema.Required("content", &HouseSelector::_content);
    schema.Field("leftButton", &HouseSelector::_leftButton);
    schema.Field("rightButton", &HouseSelector::_rightButton);
    schema.Handler("ScrollLeft", &HouseSelector::ScrollLeft);
    schema.Handler("ScrollRight", &HouseSelector::ScrollRight);
}

void HouseSelector::OnStart() {
    _viewportWidth = _viewport->Size().x;
    _contentWidth = _content->Size().x;
    if (const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance(); round && round->IsSeasonalEvent) {
        GetObject().SetActive(false);
    }
}

std::vector<Ref<HouseSelectorButton>> HouseSelector::Buttons() const {
    std::vector<Ref<HouseSelectorButton>> buttons;
    for (const Ref<Object>& child : _content->Children()) {
        // Children that are not house buttons are skipped and take up no index.
        if (const Ref<HouseSelectorButton> button = child->GetComponent<HouseSelectorButton>()) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void HouseSelector::ScrollToIndex(int index) {
    const std::vector<Ref<HouseSelectorButton>> buttons = Buttons();
    if (index < 0 || index >= std::ssize(buttons)) {
        Log::Warning("Invalid index: {}", index);
        return;
    }
    ScrollTo(index);
    // The index asked for is selected even when the strip cannot centre it: for index 0, button 0
    // breathes while button 1 is in the middle.
    for (int i = 0; i < std::ssize(buttons); ++i) {
        if (i == index) {
            buttons[i]->Select();
        } else {
            buttons[i]->Deselect();
        }
    }
}

void HouseSelector::ScrollTo(int index) {
    const std::vector<Ref<HouseSelectorButton>> buttons = Buttons();
    // The strip keeps a neighbour on either side of the middle; with fewer than three houses it stays where it is.
    if (buttons.size() < 3) {
        return;
    }
    // A scroll that comes before OnStart finds the width still zero and measures it here.
    if (_viewportWidth <= 0) {
        _viewportWidth = _viewport->Size().x;
    }
    // With five buttons the index stays within 1 to 3, so asking for 4 centres button 3. Storing
    // the clamped value keeps repeated arrow taps at an end from counting on past it.
    _scrollIndex = std::clamp(index, 1, static_cast<int>(buttons.size()) - 2);
    const Vec3 at = _content->LocalPosition();
    const float buttonX = buttons[_scrollIndex]->GetObject().LocalPosition().x;
    // Puts the button at half the viewport's width: with a viewport 600 wide and a button at x =
    // 450, the content goes to x = -150 and the button lands at 300.
    _content->SetLocalPosition(Vec3(_viewportWidth / 2 - buttonX, at.y, at.z));
}
