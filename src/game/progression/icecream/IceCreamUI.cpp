/*
 * Runs the HUD's ice-cream widget and holds the rules of a delivery that the widget and the drones
 * share. OnUpdate turns Countdown into Ready when the due time passes and sends the event for it.
 * A hand-over is claimed with BeginHandOver and closed by EndHandOver, which starts the next wait,
 * or by AbandonHandOver, which leaves the delivery due. Landing cones reach the counter through
 * GiveIceCream, and the widget returns to Countdown once they are in and the counter has caught
 * up.
 */
#include "game/progression/icecream/IceCreamUI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Label.h"
#include "game/data/config/Config.h"
#include "game/data/config/ConfigPlugin.h"
#include "game/data/save/Profile.h"
#include "game/foundation/localization/Localize.h"
#include "game/foundation/time/TimeManager.h"
#include "game/foundation/widgets/TextValueUpdater.h"
#include "game/frontend/effects/HoverEffect.h"
#include "game/progression/icecream/DeliveryDrone.h"
#include "game/progression/icecream/IceCreamPopUpMenu.h"
#include "game/sanctuary/SanctuaryEvents.h"

#include <algorithm>

REGISTER_COMPONENT(IceCreamUI);

using PlayerData::Profile;

namespace {

/// Cones of a delivery from the widget appear this far about its spawn point, in pixels.
constexpr float ConeScatter = 50;

std::string_view NameOf(IceCreamUI::IceCreamState state) {
    switch (state) {
    case IceCreamUI::IceCreamState::Locked: return "Locked";
    case IceCreamUI::IceCreamState::Countdown: return "Countdown";
    case IceCreamUI::IceCreamState::Ready: return "Ready";
    }
    return "Unknown";
}

// Null without a config or levels, which the callers turn into a capacity and a delivery of 0.
const GameConfig::IceCreamLevel* CurrentLevel() {
    const GameConfig::IceCreamTruckData* config = IceCreamUI::Config();
    return config && !config->Upgrades.empty() ? &config->Upgrades[IceCreamUI::GetUpgradeLevel()] : nullptr;
}

int QuantityOf(std::string_view item) {
    const Ref<Profile> player = Profile::Instance();
    const InventoryItem* held = player ? player->GetInventoryItem(item) : nullptr;
    return held ? held->Quantity : 0;
}

} // namespace

void IceCreamUI::Describe(Schema<IceCreamUI>& schema) {
    schema.Required("buttonRoot", &IceCreamUI::_buttonRoot);
    schema.Required("quantityText", &IceCreamUI::_quantityText);
    schema.Required("quantityMeterFill", &IceCreamUI::_quantityMeterFill);
    schema.Required("lockedRoot", &IceCreamUI::_lockedRoot);
    schema.Required("lockText", &IceCreamUI::_lockText);
    schema.Required("countdownRoot", &IceCreamUI::_countdownRoot);
    schema.Required("countdownText", &IceCreamUI::_countdownText);
    schema.Required("hoverTimerEffect", &IceCreamUI::_hoverTimerEffect);
    schema.Required("iceCreamSpawnPoint", &IceCreamUI::_iceCreamSpawnPoint);
    schema.Required("collectableConePrefab", &IceCreamUI::_collectableConePrefab);
    schema.Handler("SelectIceCreamButton", &IceCreamUI::SelectIceCreamButton);
    schema.Handler("SelectDroneButton", &IceCreamUI::SelectDroneButton);
}

const GameConfig::IceCreamTruckData* IceCreamUI::Config() {
    const GameConfig::Config* config = ConfigPlugin::Current();
    return config ? &config->IceCreamTruck : nullptr;
}

// LevelIndex counts from zero, which is why the lock's text shows MinLevel + 1: a MinLevel of 4
// reads as level 5.
bool IceCreamUI::IsFeatureUnlocked() {
    const Ref<Profile> player = Profile::Instance();
    return Config() && player && player->LevelIndex() >= Config()->MinLevel;
}

// The level is the number of truck items held, kept inside the table: with three levels, holding
// five still gives 2. An empty table would make the top -1, so it is raised to 0 to give
// std::clamp a valid range.
int IceCreamUI::GetUpgradeLevel() {
    const GameConfig::IceCreamTruckData* config = Config();
    const int top = config ? static_cast<int>(config->Upgrades.size()) - 1 : 0;
    return std::clamp(QuantityOf(TruckItem), 0, std::max(top, 0));
}

int IceCreamUI::GetQuantity() {
    return QuantityOf(IceCreamItem);
}

int IceCreamUI::GetMaxQuantity() {
    const GameConfig::IceCreamLevel* level = CurrentLevel();
    return level ? level->MaxInventory : 0;
}

int IceCreamUI::GetDeliveryAmount() {
    const GameConfig::IceCreamLevel* level = CurrentLevel();
    return level ? level->deliveryAmount : 0;
}

// Delivers no more than fits: with a delivery of 5, room for 10 and 8 held, it is 2. Holding more
// than the limit gives 0 rather than a negative count.
int IceCreamUI::GetQuantityToAwardOnDroneDelivery() {
    return std::min(GetDeliveryAmount(), std::max(GetMaxQuantity() - GetQuantity(), 0));
}

// The running flag keeps a drone and the widget from handing over the same delivery twice, since
// the truck stays ready until EndHandOver moves the due time.
bool IceCreamUI::CanHandOver() {
    const Ref<Profile> player = Profile::Instance();
    return player && player->IsIceCreamTruckReady() && !*_handOverRunning;
}

bool IceCreamUI::BeginHandOver() {
    if (!CanHandOver()) {
        return false;
    }
    *_handOverRunning = true;
    return true;
}

// The due time is left alone, so the same delivery can be started again. There may be no widget to
// tell.
void IceCreamUI::AbandonHandOver() {
    *_handOverRunning = false;
    if (_instance) {
        _instance->ForgetDrop();
    }
}

// The new due time must be stored before the notification is planned, because the reminder is for
// that time.
void IceCreamUI::EndHandOver() {
    Profile::Instance()->SetNextIceCreamTruck(TimeManager::Instance()->GetServerUTC().AddHours(HoursBetweenDeliveries));
    *_handOverRunning = false;
    DeliveryDrone::ScheduleNotification();
}

Vec2 IceCreamUI::ConeTarget() const {
    return Vec2(_buttonRoot->Position());
}

std::string IceCreamUI::GetDisplayTime() const {
    return _countdownText->GetObject().IsActiveInTree() ? _countdownText->Text() : std::string();
}

void IceCreamUI::OnCreate() {
    _hoverTimerEffect->SetEnabled(false);
}

void IceCreamUI::OnStart() {
    _instance = this;
    SanctuaryEvents::SendIceCreamTruckEvent.Subscribe(this, &IceCreamUI::HandleIceCreamTruckEvent);
    const int minLevel = Config() ? Config()->MinLevel : 0;
    _lockText->SetText(Utils::Localize("Unlocks_At_Level", {std::to_string(minLevel + 1)}));
    // Must be saved before the first SetState below, because RefreshLook moves the countdown back
    // to this place.
    _timerDefaultPos = _countdownRoot->LocalPosition();
    if (!IsFeatureUnlocked()) {
        SetState(IceCreamState::Locked);
    } else {
        SetState(Profile::Instance()->IsIceCreamTruckReady() ? IceCreamState::Ready : IceCreamState::Countdown);
    }
    RefreshQuantity();
}

void IceCreamUI::OnDestroy() {
    // A newer widget may have put itself here already, and its entry must stay.
    if (_instance == this) {
        _instance = nullptr;
    }
}

void IceCreamUI::SetState(IceCreamState state) {
    Log::Warning("IceCreamState: {}", NameOf(state));
    _state = state;
    RefreshLook();
}

void IceCreamUI::RefreshLook() {
    const bool locked = _state == IceCreamState::Locked;
    _buttonRoot->SetActive(!locked);
    _countdownRoot->SetActive(!locked);
    _lockedRoot->SetActive(locked);
    if (_state == IceCreamState::Ready) {
        _hoverTimerEffect->SetEnabled(true);
        // This text stays until the state changes, because OnUpdate writes the time only in
        // Countdown.
        _countdownText->SetText(Utils::Localize("DailyRewards_CollectButton"));
    } else {
        _hoverTimerEffect->SetEnabled(false);
        _countdownRoot->SetLocalPosition(_timerDefaultPos);
    }
}

void IceCreamUI::RefreshQuantity() {
    const int capacity = GetMaxQuantity();
    _quantityText->SetSuffix("/" + std::to_string(capacity));
    _quantityText->SetValue(GetQuantity());
    // The cast keeps the division from dropping its fraction: 3 of 10 fills 0.3. Without a config
    // the capacity is 0 and the meter stays empty.
    _quantityMeterFill->SetFillAmount(capacity > 0 ? static_cast<float>(GetQuantity()) / capacity : 0);
}

void IceCreamUI::OnUpdate() {
    if (_state == IceCreamState::Countdown) {
        const DateTime next = Profile::Instance()->NextIceCreamTruck();
        if (TimeManager::Instance()->IsPast(next)) {
            // The state changes before the event goes out, because this widget's own handler
            // redraws from _state. Having left Countdown, it does not send Ready again on the next
            // frame.
            SetState(IceCreamState::Ready);
            SanctuaryEvents::SendIceCreamTruck(IceCreamTruckEvent::Ready);
        } else {
            _countdownText->SetText(TimeManager::FormatTime(TimeManager::Instance()->GetTimeUntil(next)));
        }
    }
    // Until the last expected cone has landed and the counter has finished, the widget keeps its
    // Ready look, although the next wait is already running. Cones that were not counted in
    // _expectedCones can take it below zero, which the test also accepts.
    if (_isGivingIceCream && _expectedCones <= 0 && _quantityText->IsCounterFull()) {
        _isGivingIceCream = false;
        SetState(IceCreamState::Countdown);
    }
}

void IceCreamUI::HandleIceCreamTruckEvent(IceCreamTruckEvent event) {
    if (event == IceCreamTruckEvent::Ready) {
        RefreshQuantity();
        RefreshLook();
    }
}

void IceCreamUI::SelectIceCreamButton() {
    if (_state != IceCreamState::Locked) {
        IceCreamPopUpMenu::Show(false);
    }
}

void IceCreamUI::SelectDroneButton() {
    switch (_state) {
    case IceCreamState::Locked: return;
    case IceCreamState::Countdown: IceCreamPopUpMenu::Show(false); return;
    case IceCreamState::Ready: break;
    }
    if (!CanHandOver()) {
        // Already handed over, by a drone or an earlier tap: the widget only waits for the next one.
        IceCreamPopUpMenu::Show(false);
    } else if (GetQuantity() >= GetMaxQuantity()) {
        // With no room left, no hand-over begins, so the truck stays ready and the delivery can be
        // collected once ice creams have been used.
        IceCreamPopUpMenu::Show(true);
    } else {
        BeginHandOver();
        DeliverFromWidget(GetQuantityToAwardOnDroneDelivery());
    }
}

// The award and the cones are separate: the profile is given one ice cream per list entry, so 3
// cones means the same item three times, while the cones are just what the player sees. The
// hand-over ends here without waiting for them to land; _isGivingIceCream puts off the change to
// Countdown instead.
void IceCreamUI::DeliverFromWidget(int cones) {
    _expectedCones = cones;
    Profile::Instance()->AwardItems(std::vector<std::string>(cones, IceCreamItem), {this, [] {}}, {this, [] {}});
    Random& random = Random::Shared();
    for (int i = 0; i < cones; ++i) {
        if (const Ref<Object> cone = _collectableConePrefab.Instantiate(*_iceCreamSpawnPoint)) {
            cone->SetLocalPosition(
                Vec3(random.Range(-ConeScatter, ConeScatter), random.Range(-ConeScatter, ConeScatter), 0));
        }
    }
    EndHandOver();
    _isGivingIceCream = true;
}

// Stops waiting for cones that will not land and sets the counter back to what the profile holds,
// undoing what earlier cones of the drop had added to the display.
void IceCreamUI::ForgetDrop() {
    _expectedCones = 0;
    _isGivingIceCream = false;
    RefreshQuantity();
}

// Changes the display alone; the inventory is not touched here. The meter is set from the
// counter's target, so it shows the final amount even while the number is still catching up.
void IceCreamUI::GiveIceCream(int cones) {
    _isGivingIceCream = true;
    _expectedCones -= cones;
    _quantityText->AddTargetValue(cones);
    const int capacity = GetMaxQuantity();
    _quantityMeterFill->SetFillAmount(capacity > 0 ? static_cast<float>(_quantityText->TargetValue()) / capacity : 0);
}
