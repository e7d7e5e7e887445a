/*
 * Takes a restaurant scene from loading to its outcome. OnCreate and OnStart only prepare; the
 * real setup waits for AllScenesLoadedEvent, which fills the shared level description, reads the
 * save, builds the runner and then initialises the scene's objects. The start menu leads to
 * StartLevel, and from then on OnUpdate moves the level's clock and the runner once a frame. The
 * runner reports a win or a failure through two events, which stop the clock and open a menu; a
 * failed level can be taken up again through RoundRedeemed.
 */
#include "game/restaurant/level/Restaurant.h"

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Schema.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/events/weekly/TimedChallengeManager.h"
#include "game/foundation/input/InputLocker.h"
#include "game/foundation/sound/SoundPicker.h"
#include "game/foundation/states/GameStateManager.h"
#include "game/foundation/states/RestaurantState.h"
#include "game/frontend/onboarding/ChooseTutorialCharMenu.h"
#include "game/restaurant/customers/CustomerQueue.h"
#include "game/restaurant/dishes/DishBank.h"
#include "game/restaurant/dishes/FoodSpriteBank.h"
#include "game/restaurant/dishes/PlateFullEffect.h"
#include "game/restaurant/level/RestaurantEventReporter.h"
#include "game/restaurant/level/RestaurantLevelRunner.h"
#include "game/restaurant/level/RestaurantObject.h"
#include "game/restaurant/level/RestaurantRoundInfo.h"
#include "game/restaurant/menus/LevelFailReasonMenu.h"
#include "game/restaurant/menus/LevelStartMenu.h"
#include "game/restaurant/menus/LevelWinMenu.h"

using PlayerData::Profile;

REGISTER_COMPONENT(Restaurant);

namespace {

constexpr float ReferenceAspect = 16.0f / 9;
constexpr float EffectDepth = -900;
constexpr float PlateFullRise = 100;
constexpr float CheatTimeScale = 5;

// Turns a lookup that may find nothing into a reference. A null record throws a runtime_error
// naming what is absent, so setup stops there instead of going on with a half-filled description.
template <class T>
T& Required(T* record, std::string_view what) {
    if (!record) {
        throw std::runtime_error(fmt::format("The level cannot be set up without its {}", what));
    }
    return *record;
}

/// A kitchen may go without the effect.
Ref<Object> ShowEffect(const Template& effect, Vec2 position) {
    if (!effect.Exists()) {
        return nullptr;
    }
    const Ref<Object> shown = effect.Instantiate();
    // The caller gives only a place on the plane; the depth is the same for each effect shown
    // through here.
    shown->SetPosition(Vec3(position, EffectDepth));
    return shown;
}

// Without a loaded profile the answer is no, so this can be asked at any time.
bool CheatsAreAllowed() {
    return Profile::Instance() && Profile::Instance()->AllowCheats();
}

/// Whether exactly so many fingers are down and the last of them is being lifted.
bool EndsTouchOf(std::size_t fingers) {
    // The count must match exactly, so in one frame a gesture of three fingers and one of four
    // cannot both be recognised.
    return Input::Touches().size() == fingers && Input::Touches().back().phase == Pointer::Phase::Released;
}

} // namespace

void Restaurant::Describe(Schema<Restaurant>& schema) {
    // The texts are the keys that the fields and handlers are registered under. They are separate
    // from the member names, so renaming a member does not rename its key.
    schema.Field("houseId", &Restaurant::_houseId);
    schema.Field("restaurantNum", &Restaurant::_restaurantNum);
    schema.Field("foodSpriteBank", &Restaurant::_foodSpriteBank);
    schema.Field("dishBank", &Restaurant::_dishBank);
    schema.Field("customerQueue", &Restaurant::_customerQueue);
    schema.Field("objectsToScaleForAspectRatio", &Restaurant::_objectsToScaleForAspectRatio);
    schema.Field("newRestaurantObjectEffectPrefab", &Restaurant::_newRestaurantObjectEffectPrefab);
    schema.Field("plateFullEffectPrefab", &Restaurant::_plateFullEffectPrefab);
    schema.Field("pet", &Restaurant::_pet);
    schema.Field("petId", &Restaurant::_petId);
    schema.Handler("HighSpeed", &Restaurant::HighSpeed);
    schema.Handler("NormalSpeed", &Restaurant::NormalSpeed);
}

Restaurant::Restaurant() = default;

// Defined here and not in the header, where RestaurantLevelRunner is only declared: the unique_ptr
// that holds the runner needs the complete type to delete it.
Restaurant::~Restaurant() = default;

void Restaurant::OnCreate() {
    // Only screens wider than 16:9 stretch the listed objects, and only sideways. A 2400 by 1080
    // screen has an aspect of 2.22, so they get a horizontal scale of 2.22 / 1.78 = 1.25. Narrower
    // screens leave them as they are.
    if (const float aspect = float(Screen::Size().x) / float(Screen::Size().y); aspect > ReferenceAspect) {
        for (const Ref<Object>& object : _objectsToScaleForAspectRatio) {
            object->SetLocalScale({aspect / ReferenceAspect, 1});
        }
    }
    // The clock is stopped before the objects receive it in PreInit, so none of them starts out on
    // a running clock.
    _timeSource.Pause();
    _restaurantObjects = Scenes::FindComponents<RestaurantObject>();
    for (const Ref<RestaurantObject>& object : _restaurantObjects) {
        object->PreInit(_timeSource);
    }
}

void Restaurant::OnStart() {
    // A preview shows the scene without the rest of the game.
    if (GameState::GameStateManager::IsNotNull()) {
        // Without this subscription nothing sets the level up: there is no runner, _hasStarted
        // stays false and OnUpdate returns at once.
        const auto state = GameState::GameStateManager::Instance()->GetGameState<RestaurantState>();
        state->AllScenesLoadedEvent.Subscribe(this, &Restaurant::HandleAllScenesLoadedEvent);
    }
}

void Restaurant::HandleAllScenesLoadedEvent() {
    // The level is set up once, however often the state says its scenes are in.
    GameState::GameStateManager::Instance()->GetGameState<RestaurantState>()->AllScenesLoadedEvent.Unsubscribe(this);
    // The player's progress has to be read first. The sprite bank's callback looks in the upgrade
    // levels gathered here, and the runner's constructor needs those levels, the last unlocked
    // level and the combo multiplier.
    ReadPlayerProgress(DescribeLevel());
    _foodSpriteBank->SetLevels(*_init.RestaurantConfig,
                               [this](const std::string& name) { return GetLevelForUpgrade(name); });
    _dishBank->SetSpriteBank(*_foodSpriteBank);
    _customerQueue->Setup(_init);

    // The runner exists before the objects are initialised, because LevelRunner and
    // GetRestaurantInit give nothing until it does.
    _levelRunner = std::make_unique<RestaurantLevelRunner>(_init, *_customerQueue, _timeSource, _comboMultiplier);
    _levelRunner->LevelCompleteEvent.Subscribe(this, &Restaurant::HandleLevelCompleteEvent);
    _levelRunner->LevelFailedEvent.Subscribe(this, &Restaurant::HandleLevelFailedEvent);
    for (const Ref<RestaurantObject>& object : _restaurantObjects) {
        Guarded(object->GetObject().Name(), [&] { object->Init(_init); });
    }
    Events::RestaurantInittedEvent.Raise(_init);

    _timeSource.Pause();
    // Whatever sequence led here may have left the input locked.
    InputLocker::Instance()->Unlock();
    // The level now waits for the menu, whose callback is what calls StartLevel.
    LevelStartMenu::Show({this, &Restaurant::StartLevel});
    // A new player meets their partner over the first level's start menu.
    if (RestaurantRoundInfo::Instance()->LevelIndex == 0 && ChooseTutorialCharMenu::IsNeeded()) {
        ChooseTutorialCharMenu::Show();
    }
}

// Fills the shared description from the scene's fields, the round and the configuration, each
// lookup going one step deeper than the last. Any gap throws. The configuration records are kept
// as plain pointers, so they must outlive the level.
const GameConfig::House& Restaurant::DescribeLevel() {
    _init.HouseId = _houseId;
    _init.RestaurantNum = _restaurantNum;
    _init.LevelNum = RestaurantRoundInfo::Instance()->LevelNum;
    _init.SublevelIndex = RestaurantRoundInfo::Instance()->SubLevelNum;
    _init.Restaurant = this;
    _init.FoodSpriteBank = _foodSpriteBank;
    _init.DishBank = _dishBank;

    _init.Config = &Required(ConfigPlugin::Current(), "configuration");
    const GameConfig::House& house = Required(_init.Config->GetHouse(_houseId), "house");
    _init.RestaurantConfig = &Required(house.GetRestaurant(_restaurantNum), "restaurant");
    const GameConfig::Level& level = Required(_init.RestaurantConfig->GetLevel(_init.LevelNum), "level");
    _init.Sublevel = &Required(level.GetSublevel(_init.SublevelIndex), "sublevel");
    _init.Target = _init.Sublevel->Target.Type;
    _init.Limit = _init.Sublevel->Limit.Type;
    return house;
}

void Restaurant::ReadPlayerProgress(const GameConfig::House& house) {
    PlayerData::HouseData& savedHouse = Required(Profile::Instance()->GetHouse(_houseId), "saved house");
    // The scene's pet is hidden when the save holds a record of it in any state but Unavailable.
    // With no record, or no pet in the scene, nothing changes.
    if (const PlayerData::PetData* pet = savedHouse.GetPet(_petId);
        _pet && pet && pet->State != PlayerData::PetData::PetState::Unavailable) {
        _pet->SetActive(false);
    }
    // A last unlocked number below 0 is read as restaurant 0, and a configured multiplier below 1
    // is raised to 1, so combo coins are never scaled down to nothing.
    const GameConfig::Restaurant* newest = house.GetRestaurant(std::max(savedHouse.GetLastRestaurantUnlocked(), 0));
    _comboMultiplier = std::max(Required(newest, "newest restaurant").ComboMultiplier, 1);

    PlayerData::RestaurantData& saved = Required(savedHouse.GetRestaurant(_restaurantNum), "saved restaurant");
    _lastLevelUnlocked = saved.LastLevelUnlocked;
    for (PlayerData::UpgradeData& upgrade : saved.Upgrades) {
        _upgradeLevels[upgrade.Name] = upgrade.Level;
        // Points into the save's own record and not to a copy, so it holds only while the profile
        // keeps that record in place. The level beside it is a copy and stays as it was at setup.
        _upgradeDatas[upgrade.Name] = &upgrade;
    }
}

void Restaurant::StartLevel() {
    SoundPicker::PlaySound(Sounds::StartingARound);
    RestaurantRoundInfo::Instance()->EventReporter().LevelStarted();
    // The life is taken when play begins, not when the level is lost.
    Profile::Instance()->SubtractLives(1);
    _hasStarted = true;
    // In this order, so that a listener can hold the level at its very beginning.
    _timeSource.Unpause();
    Events::RestaurantLevelStartedEvent.Raise(_init);
}

void Restaurant::OnUpdate() {
    if (!_hasStarted) {
        return;
    }
    // The clock moves before the runner looks at it, so timers, combo and arrivals are all judged
    // by this frame's time.
    _timeSource.Update(Time::Delta());
    _levelRunner->Update();
    if (CheatsAreAllowed()) {
        UpdateCheats();
    }
}

// Also has to work for a scene that goes before its setup is done, or whose objects are partly
// gone already, so the bank, each object and the runner are checked first.
void Restaurant::OnDestroy() {
    if (_dishBank) {
        _dishBank->SetAllowDishReparentingOnReturn(false);
    }
    for (const Ref<RestaurantObject>& object : _restaurantObjects) {
        if (object) {
            Guarded(object->GetObject().Name(), [&] { object->Terminate(); });
        }
    }
    if (_levelRunner) {
        _levelRunner->Terminate();
    }
    // The next level's machines read the boosts before its start menu sets them.
    if (const Ref<RestaurantRoundInfo> round = RestaurantRoundInfo::Instance()) {
        round->ClearBoosts();
    }
}

// The runner finds the customer; this adds the report of the category, which is raised only for a
// dish that was taken. Needs the runner, so it may be called only after setup.
bool Restaurant::ServeDish(const std::vector<std::string>& foods, MachineCategory category, Ref<Object> from) {
    const bool served = _levelRunner->ServeDish(foods, from);
    if (served && category != MachineCategory::None) {
        Events::CategoryServedEvent.Raise(category);
    }
    return served;
}

void Restaurant::HandleLevelCompleteEvent() {
    // A level is won once, so the subscription ends here. The one for failure stays, since a
    // continued level can fail again.
    _levelRunner->LevelCompleteEvent.Unsubscribe(this);
    _timeSource.Pause();
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    _premiumMoneyWon = 1;
    round.NumStarsAwarded = 1;
    round.PremiumMoneyAward = _premiumMoneyWon;
    // Worked out before the profile is handed the award: a player with 7 sees a balance of 8.
    round.PremiumMoneyBalanceAfterRound = Profile::Instance()->PremiumMoney() + _premiumMoneyWon;
    Profile::Instance()->ProcessLevelComplete(round.LevelIndex, _premiumMoneyWon);
    TimedChallengeManager::UpdateEvents(true);

    Audio::StopBus("SFX");
    SoundPicker::PlaySound(Sounds::WinningARound);
    LevelWinMenu::Show(this, {this, &Restaurant::HandleRewardDoubled});
}

void Restaurant::HandleRewardDoubled(bool) {
    if (std::exchange(_rewardsDoubled, true)) {
        return;
    }
    RestaurantRoundInfo& round = *RestaurantRoundInfo::Instance();
    // The award is added to the balance before it is doubled. With an award of 1 and a balance of
    // 8, the round shows an award of 2 and a balance of 9, and the profile below receives only the
    // additional 1.
    round.PremiumMoneyBalanceAfterRound += round.PremiumMoneyAward;
    round.PremiumMoneyAward *= 2;
    Profile::Instance()->AwardPremiumMoney(_premiumMoneyWon);
}

void Restaurant::HandleLevelFailedEvent(LevelFailType type) {
    _timeSource.Pause();
    Audio::StopBus("SFX");
    SoundPicker::PlaySound(Sounds::FailingARound);
    Log::Info("Level Fail Menu {}", EnumName(type));
    LevelFailReasonMenu::Show(this, type);
}

void Restaurant::RoundRedeemed() {
    ++_livesUsed;
    // Starts the clock directly. The runner's own answer to UnpauseEvent would leave it stopped,
    // because the failure is still on record until the next call.
    _timeSource.Unpause();
    _levelRunner->RoundRedeemed();
    // Raised last, so that listeners find the runner with its failure cleared and its added time
    // or customers in place.
    Events::RoundRedeemedEvent.Raise();
}

int Restaurant::GetLevelForUpgrade(const std::string& name) const {
    return _upgradeLevels.contains(name) ? _upgradeLevels.at(name) : -1;
}

PlayerData::UpgradeData* Restaurant::GetUpgradeData(const std::string& name) const {
    return _upgradeDatas.contains(name) ? _upgradeDatas.at(name) : nullptr;
}

Ref<RestaurantLevelRunner> Restaurant::LevelRunner() const {
    // A view only; the runner stays owned by this object and goes with it.
    return _levelRunner.get();
}

int Restaurant::ComboCoinsWon() const {
    return _levelRunner ? _levelRunner->ComboCoinsEarned() : 0;
}

void Restaurant::ShowNewRestaurantObjectEffect(Vec2 position) const {
    ShowEffect(_newRestaurantObjectEffectPrefab, position);
}

void Restaurant::ShowPlateFullEffect(Vec2 position, Ref<FoodConverter> converter) const {
    const Ref<Object> shown = ShowEffect(_plateFullEffectPrefab, position + Vec2(0, PlateFullRise));
    // An effect that lacks the marker component is still shown, just without a converter.
    if (const Ref<PlateFullEffect> marker = shown ? shown->GetComponent<PlateFullEffect>() : nullptr) {
        marker->SetConverter(converter);
    }
}

void Restaurant::UpdateCheats() {
    // Three fingers serve each active customer all that they want. This goes straight to the
    // customers and not through ServeDish, so no CategoryServedEvent is raised here.
    if (EndsTouchOf(3)) {
        for (const Ref<Customer>& customer : _customerQueue->GetActiveCustomers()) {
            for (const std::vector<std::string>& foods : customer->WantedDishes()) {
                customer->ServeDish(foods, nullptr);
            }
        }
    }
    if (EndsTouchOf(4) ||
        (Input::IsKeyHeld(Key::Control) && Input::IsKeyHeld(Key::Shift) && Input::WasKeyPressed(Key::C))) {
        // The runner ignores this when the level has its outcome or the pause menu is open.
        _levelRunner->WinNow();
    }
}

void Restaurant::HighSpeed() {
    // The handler can be reached by a player without cheats, so the permission is asked here too.
    if (CheatsAreAllowed()) {
        Time::SetScale(CheatTimeScale);
    }
}

void Restaurant::NormalSpeed() {
    if (CheatsAreAllowed()) {
        Time::SetScale(1);
    }
}
