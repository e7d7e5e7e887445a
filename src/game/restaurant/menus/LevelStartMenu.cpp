/*
 * Fills the menu before a level from the round's configured sublevel and turns a press of Play
 * into the start of that level. Show runs Setup, which looks up the sublevel through
 * RestaurantRoundInfo, so the round must name its level beforehand. Play leads to StartLevel,
 * which moves the selected boosts from the profile's inventory into the round, or makes at most
 * one ad offer when none is selected. These paths meet in CloseMenu; the stored callback runs only
 * later, in AnimMoveOutHandler. An inventory update sets the boost tiles up again while the menu
 * is open.
 */
#include "game/restaurant/menus/LevelStartMenu.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonGraphic.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/text/Label.h"
#include "game/ads/AdPopups.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/utilities/Utils.h"
#include "game/restaurant/level/RestaurantEvents.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelStartMenuBoost.h"
#include "game/restaurant/menus/Presenter.h"
#include "game/store/StoreMenu.h"

using PlayerData::Profile;

REGISTER_COMPONENT(LevelStartMenu);

namespace {

// Spacing of the goals layout for exactly two rows; one or three rows use RowSpacing.
constexpr float TwoRowSpacing = 170;
constexpr float RowSpacing = 111;
/// From this level index on, a player without popsicles may be reminded of them.
constexpr int PopsicleReminderMinLevel = 14;
constexpr Color SpicyBackground{1, 0.74f, 0.53f, 1};
constexpr Color SpicyLevelNumHolder{1, 0.56f, 0.53f, 1};

// Walks from house to restaurant to level to sublevel and gives null as soon as one step finds
// nothing. The round and the current config themselves are not checked, so both must exist before
// the menu opens.
const GameConfig::Sublevel* SublevelOfRound() {
    const RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    const GameConfig::House* house = ConfigPlugin::Current()->GetHouse(round.CurrentHouse);
    const GameConfig::Restaurant* restaurant = house ? house->GetRestaurant(round.RestaurantNumber) : nullptr;
    const GameConfig::Level* level = restaurant ? restaurant->GetLevel(round.LevelNum) : nullptr;
    return level ? level->GetSublevel(round.SubLevelNum) : nullptr;
}

// An item that the profile has no entry for counts as zero, the same as one that is used up.
int QuantityOf(std::string_view itemId) {
    const InventoryItem* item = Profile::Instance()->GetInventoryItem(itemId);
    return item ? item->Quantity : 0;
}

} // namespace

// What is bound with Field may be left out: the code tests those references for null before use,
// and the lists may be empty. References bound with Required are used without a test, so moving
// one to Field calls for a null check wherever it is used.
void LevelStartMenu::Describe(Schema<LevelStartMenu>& schema) {
    schema.Inherit<MenuBase>();
    schema.Required("headerText", &LevelStartMenu::_headerText);
    schema.Required("goalsLayoutGroup", &LevelStartMenu::_goalsLayoutGroup);
    schema.Required("goalIcon", &LevelStartMenu::_goalIcon);
    schema.Required("goalAmountText", &LevelStartMenu::_goalAmountText);
    schema.Required("limitRoot", &LevelStartMenu::_limitRoot);
    schema.Required("limitIcon", &LevelStartMenu::_limitIcon);
    schema.Required("limitText", &LevelStartMenu::_limitText);
    schema.Required("timerRoot", &LevelStartMenu::_timerRoot);
    schema.Required("timerText", &LevelStartMenu::_timerText);
    schema.Field("boosts", &LevelStartMenu::_boosts);
    schema.Field("presentationCharacter", &LevelStartMenu::_presentationCharacter);
    schema.Field("characters", &LevelStartMenu::_characters);
    schema.Field("presentationCharacterAnimator", &LevelStartMenu::_presentationCharacterAnimator);
    schema.Field("spicyRoots", &LevelStartMenu::_spicyRoots);
    schema.Required("backgroundImage", &LevelStartMenu::_backgroundImage);
    schema.Required("levelNumHolderImage", &LevelStartMenu::_levelNumHolderImage);
    schema.Field("storeButton", &LevelStartMenu::_storeButton);
    schema.Required("coinGoalIcon", &LevelStartMenu::_coinGoalIcon);
    schema.Required("dishesGoalIcon", &LevelStartMenu::_dishesGoalIcon);
    schema.Required("likesGoalIcon", &LevelStartMenu::_likesGoalIcon);
    schema.Required("noTrashLimitIcon", &LevelStartMenu::_noTrashLimitIcon);
    schema.Required("noLostCustomersLimitIcon", &LevelStartMenu::_noLostCustomersLimitIcon);
    schema.Required("noOvercookLimitIcon", &LevelStartMenu::_noOvercookLimitIcon);
    schema.Handler("PlayButtonHandler", &LevelStartMenu::PlayButtonHandler);
    schema.Handler("StoreButtonHandler", &LevelStartMenu::StoreButtonHandler);
}

void LevelStartMenu::Show(Callback<> onCloseCallback) {
    Open([onCloseCallback](LevelStartMenu& menu) { menu.Setup(onCloseCallback); });
}

// Keeps the tiles in step with the inventory, for example when stock changes while the store is
// open. The event brings no sublevel along, which is why Setup stores the time freeze decision in
// a member.
void LevelStartMenu::OnStart() {
    Profile::Instance()->InventoryUpdatedEvent.Subscribe(this, [this] { SetUpBoosts(); });
}

void LevelStartMenu::Setup(Callback<> onCloseCallback) {
    // A menu that is opened again must accept Play again, as PlayButtonHandler lets only the first
    // press through.
    _hasPlayed = false;
    const GameConfig::Sublevel* sublevel = SublevelOfRound();
    if (!sublevel) {
        // Nothing to start: the menu goes without calling anyone back.
        Log::Error("The round names no configured level");
        _onCloseCallback = {};
        Hide();
        return;
    }
    _onCloseCallback = std::move(onCloseCallback);
    // Must be set before SetUpBoosts, which passes it to the tiles. A time freeze needs both a
    // timed level and the config switch.
    _timedLevelShowTimeFreeze = sublevel->Timer > 0 && *GameConfig::Config::BoostTimeFreezeEnabled;

    ShowHeader();
    ShowGoals(*sublevel);
    SetUpBoosts();
    // This has to come after SetUpBoosts, because Init clears the recommended mark of each tile.
    // If no tile has the recommended type, none is marked.
    const BoostType recommended =
        Utils::GetRecommendedBoost(sublevel->Target.Type, sublevel->Limit.Type, sublevel->Timer > 0);
    if (recommended != BoostType::Unknown) {
        const auto found =
            std::ranges::find_if(_boosts, [&](const auto& boost) { return boost->GetBoostType() == recommended; });
        if (found != _boosts.end()) {
            (*found)->SetRecommended(true);
        }
    }
    if (_presentationCharacter) {
        if (const Asset<Rig>& rig = Presenter::ChooseRig(_characters)) {
            _presentationCharacter->GetSkeleton().SetRig(rig);
        }
        Presenter::Present(*_presentationCharacter, "", "Idle");
    }
    ShowSpicyLook(*sublevel);
    if (_storeButton) {
        _storeButton->SetActive(StoreMenu::IsAvailable());
    }
}

void LevelStartMenu::ShowHeader() {
    // The level index counts from zero, so index 0 is shown as level 1.
    _headerText->SetText(fmt::format("{} {}", Utils::Localize("Level"), Profile::Instance()->LevelIndex() + 1));
}

void LevelStartMenu::ShowGoals(const GameConfig::Sublevel& sublevel) {
    const std::string& goal = sublevel.Target.Type;
    if (goal == "money") {
        _goalIcon->SetSprite(_coinGoalIcon);
    } else if (goal == "dishes") {
        _goalIcon->SetSprite(_dishesGoalIcon);
    } else if (goal == "likes") {
        _goalIcon->SetSprite(_likesGoalIcon);
    }
    // Has to follow the choice of sprite, since the native size is that of the sprite just set.
    _goalIcon->SetNativeSize();
    _goalAmountText->SetText(std::to_string(sublevel.Target.Count));

    const std::string& limit = sublevel.Limit.Type;
    // A sublevel without a limit has an empty type, which hides the whole row; its icon and text
    // then keep their old content unseen.
    _limitRoot->SetActive(!limit.empty());
    if (limit == "not_away_visitors") {
        _limitIcon->SetSprite(_noLostCustomersLimitIcon);
        _limitText->SetText(Utils::Localize("LimitGuest"));
    } else if (limit == "not_overcook") {
        _limitIcon->SetSprite(_noOvercookLimitIcon);
        _limitText->SetText(Utils::Localize("LimitOvercook"));
    } else if (limit == "dont_use_trash") {
        _limitIcon->SetSprite(_noTrashLimitIcon);
        _limitText->SetText(Utils::Localize("LimitTrash"));
    }
    _timerRoot->SetActive(sublevel.Timer != 0);
    _timerText->SetText(std::to_string(sublevel.Timer));

    // The goal always takes one row; a limit and a timer add one each. A goal with a timer but no
    // limit gives 1 + 0 + 1 = 2 rows and a spacing of 170, while a goal alone (1) or with both (3)
    // gets 111.
    const int rows = 1 + (limit.empty() ? 0 : 1) + (sublevel.Timer != 0 ? 1 : 0);
    _goalsLayoutGroup->SetSpacing(rows == 2 ? TwoRowSpacing : RowSpacing);
}

void LevelStartMenu::SetUpBoosts() {
    for (const Ref<LevelStartMenuBoost>& boost : _boosts) {
        boost->Init(_timedLevelShowTimeFreeze);
    }
}

// Sets both states explicitly: on a level that is not spicy, white takes back the tint and the
// decorations are switched off, so nothing is left over from an earlier opening.
void LevelStartMenu::ShowSpicyLook(const GameConfig::Sublevel& sublevel) {
    const bool spicy = GameConfig::Config::GetSpicyConfig().SpicyEnabled && sublevel.Spicy;
    _backgroundImage->SetColor(spicy ? SpicyBackground : Color::White());
    _levelNumHolderImage->SetColor(spicy ? SpicyLevelNumHolder : Color::White());
    for (const Ref<Object>& decoration : _spicyRoots) {
        decoration->SetActive(spicy);
    }
}

void LevelStartMenu::PlayButtonHandler() {
    // Only the first press gets past this line. The exchange sets the flag in the same step as it
    // tests it, so a second tap or the back button cannot consume the boosts twice, even while an
    // ad offer keeps the menu open.
    if (IsHiding() || std::exchange(_hasPlayed, true)) {
        return;
    }
    Profile::Instance()->SetLastLevelPlayed(RestaurantRoundInfo::Instance()->LevelIndex);
    StartLevel();
}

/// Boosts are taken only for a level that is about to begin; opened from elsewhere, the menu only closes.
void LevelStartMenu::StartLevel() {
    if (!_onCloseCallback) {
        CloseMenu();
        return;
    }
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    // Clearing comes before the early return below, so a level started without boosts does not
    // inherit those of an earlier round.
    round.ClearBoosts();
    std::vector<Ref<LevelStartMenuBoost>> chosen;
    // The choice is copied before anything is consumed: an inventory update runs SetUpBoosts,
    // which sets the selection of the tiles anew in the middle of the loop below. Tiles that are
    // not active are passed over, such as a time freeze on a level without a timer.
    std::ranges::copy_if(_boosts, std::back_inserter(chosen),
                         [](const auto& boost) { return boost->GetObject().IsActiveInTree() && boost->IsSelected(); });
    if (chosen.empty()) {
        StartLevelWithNoBoosts();
        return;
    }
    for (const Ref<LevelStartMenuBoost>& boost : chosen) {
        if (const InventoryItem* item = boost->GetInventoryItem()) {
            Profile::Instance()->ConsumeInventoryItem(*item, 1);
        }
        round.AddBoost(boost->GetBoostType(), false);
        RestaurantEvents::ActivatedBoostEvent.Raise(boost->GetBoostType());
    }
    CloseMenu();
}

// Makes at most one offer, with the popsicle ahead of the ice cream. At level index 14 with
// neither in stock, the popsicle is offered if its placement is enabled; otherwise the ice cream
// is, provided that its own placement is enabled and the index has reached the truck's minimum
// level.
void LevelStartMenu::StartLevelWithNoBoosts() {
    const GameConfig::Config& config = *ConfigPlugin::Current();
    const int levelIndex = Profile::Instance()->LevelIndex();
    const std::string* offer = nullptr;
    if (QuantityOf("Boost_Popsicle") == 0 && config.ShouldShowAdPlacement(AdPopsicleReminderPlacement) &&
        levelIndex >= PopsicleReminderMinLevel) {
        offer = &AdPopsicleReminderPlacement;
    } else if (QuantityOf("Boost_IceCream") == 0 && config.ShouldShowAdPlacement(AdIceCreamReminderPlacement) &&
               levelIndex >= config.IceCreamTruck.MinLevel) {
        offer = &AdIceCreamReminderPlacement;
    }
    if (offer) {
        // CloseMenu is handed over instead of being called here, so the menu stays until the popup
        // calls back. The pointer refers to a member string of this menu, not to a temporary.
        AdGiftPopup::Show(*offer, {this, &LevelStartMenu::CloseMenu});
    } else {
        CloseMenu();
    }
}

// Only starts the way out. The callback that begins the level waits for AnimMoveOutHandler.
void LevelStartMenu::CloseMenu() {
    if (_presentationCharacterAnimator) {
        _presentationCharacterAnimator->SetTrigger("Leave");
    }
    Hide();
}

void LevelStartMenu::AnimMoveOutHandler() {
    // The callback is copied to the stack first, and no member is touched after Close, so the call
    // still works if Close takes the menu down with it.
    const Callback<> callback = _onCloseCallback;
    Close();
    if (callback) {
        callback();
    }
}

void LevelStartMenu::StoreButtonHandler() {
    if (!IsHiding()) {
        StoreMenu::Show(StoreMenu::Category::Premium);
    }
}
