/*
 * Presents a numbered level on the path with its boost picture, piggy bank icon, star and first
 * appearance. Setup must come before SetupPiggyBankIcon, which compares a saved address with the
 * indices that Setup stores. The node listens for event data changes only between OnEnable and
 * OnDisable, and passes a tap on as an event unless it is waiting for a tutorial.
 */
#include "game/frontend/levelselect/LevelSelectNodeLevel.h"

#include "engine/animation/animator/Animator.h"
#include "engine/core/Waits.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/events/recurring/RecurringEvents.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <array>
#include <charconv>

REGISTER_COMPONENT(LevelSelectNodeLevel);

void LevelSelectNodeLevel::Describe(Schema<LevelSelectNodeLevel>& schema) {
    schema.Field("holderImage", &LevelSelectNodeLevel::_holderImage);
    schema.Field("levelNumText", &LevelSelectNodeLevel::_levelNumText);
    schema.Field("levelNumShadowText", &LevelSelectNodeLevel::_levelNumShadowText);
    schema.Field("animator", &LevelSelectNodeLevel::_animator);
    schema.Required("starSprite", &LevelSelectNodeLevel::_starSprite);
    schema.Field("eventCurrencyIcon", &LevelSelectNodeLevel::_eventCurrencyIcon);
    schema.Field("nodeAvailableImage", &LevelSelectNodeLevel::_nodeAvailableImage);
    schema.Field("nodeSublevelImages", &LevelSelectNodeLevel::_nodeSublevelImages);
    schema.Field("memoryNodeImage", &LevelSelectNodeLevel::_memoryNodeImage);
    schema.Field("boostImage", &LevelSelectNodeLevel::_boostImage);
    schema.Field("piggyBankIcon", &LevelSelectNodeLevel::_piggyBankIcon);
}

void LevelSelectNodeLevel::OnEnable() {
    RecurringEvents::OnEventDataChanged.Subscribe(this, &LevelSelectNodeLevel::UpdateEventData);
}

void LevelSelectNodeLevel::OnDisable() {
    // Names the same object and method as OnEnable, so that a disabled node gets no more calls.
    RecurringEvents::OnEventDataChanged.Unsubscribe(this, &LevelSelectNodeLevel::UpdateEventData);
}

void LevelSelectNodeLevel::SetBoostInfo(WorldMap::BoostInfo boost) {
    if (_boostImage) {
        _boostImage->SetSprite(boost.Sprite);
        // Zero alpha hides the picture without deactivating its object; ShouldShowBoostInfo
        // applies the same sub-level test.
        _boostImage->SetColor(Color(1, 1, 1, _sublevel != 0 ? 0.0f : 1.0f));
    }
    // The move comes last because the sprite is read from the parameter above.
    _boostInfo = std::move(boost);
}

void LevelSelectNodeLevel::SetupPiggyBankIcon() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    const Ref<PlayerData::Profile> profile = PlayerData::Profile::Instance();
    // This return and the next leave the icon as it was, neither shown nor hidden.
    if (!_piggyBankIcon || !config || !profile || !GameConfig::Config::GetPiggyBankConfig().PiggyBankEnabled) {
        return;
    }
    const PlayerData::PiggyBankData& piggyBank = profile->GetPiggyBankData();
    if (piggyBank.nextPiggyBank == "unknown") {
        return;
    }
    // "house.restaurant.level"; anything else names no level.
    std::array<int, 3> address{-1, -1, -1};
    const std::string& text = piggyBank.nextPiggyBank;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    // For "2.0.14" the three passes read 2, 0 and 14, the first two also stepping over the dot
    // behind their number.
    for (std::size_t part = 0; part < address.size() && at != end; ++part) {
        const auto [next, fault] = std::from_chars(at, end, address[part]);
        const bool last = part + 1 == address.size();
        // The first two numbers need a dot after them and the third must end the text, so "2.0"
        // fails at its second number and "2.0.14x" at its third. Testing for the end before
        // looking at the character keeps the read inside the text.
        if (fault != std::errc() || (last ? next != end : next == end || *next != '.')) {
            address = {-1, -1, -1};
            break;
        }
        at = last ? next : next + 1;
    }
    const auto [house, restaurant, level] = address;
    const bool here = HouseConfig() && house == HouseConfig()->HouseNum && restaurant == _themeIndex;
    // An empty text, or one such as "2.", ends the loop without a fault and leaves the level at
    // -1, which the test for zero or more turns away.
    _piggyBankIcon->SetActive(here && level >= 0 && level == _levelIndex && !piggyBank.IsPiggyBankActive());
}

bool LevelSelectNodeLevel::HasPiggyBankIcon() const {
    return _piggyBankIcon && _piggyBankIcon->IsActive();
}

void LevelSelectNodeLevel::Setup(int themeIndex, int levelIndex, int displayNum) {
    _themeIndex = themeIndex;
    _levelIndex = levelIndex;
    _displayNum = displayNum;
    for (const Ref<Label>& text : {_levelNumText, _levelNumShadowText}) {
        if (text) {
            text->SetText(std::to_string(displayNum));
        }
    }
}

void LevelSelectNodeLevel::HandleClick() {
    if (!_waitForTutorial) {
        SanctuaryEvents::LevelNodeSelected(*this);
    }
}

void LevelSelectNodeLevel::SetStarVisibility(bool visible) {
    _starSprite->SetActive(visible);
}

void LevelSelectNodeLevel::PrepareToShowFirstAppearanceOnMap() {
    // Puts the node in its unavailable look beforehand, so that it has this look while
    // ShowFirstAppearanceOnMap waits out its delay.
    PlayAnimatorState(_animator, "LevelNode_Unavailable");
}

Routine LevelSelectNodeLevel::ShowFirstAppearanceOnMap(float delay) {
    // The routine is suspended here, so the animation and the sound start together once the delay
    // is over.
    co_await Seconds(delay);
    PlayAnimatorState(_animator, "LevelNode_FirstDisplayLocked");
    SoundPicker::PlaySound(Sounds::NewNodeAppears);
}
